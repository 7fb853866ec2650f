/*
 * Keeps result lines in ascending order and within a limit by bisecting for each new line's place
 * and cutting from the worse end. The best line is therefore last in a normal table and first in
 * an inverse one.
 */
#include "game/modes/ResultTable.h"

#include <algorithm>

namespace Game {

// The limit is declared before the lines and so initialised first, reading the size before the
// vector is moved from.
ResultTable::ResultTable(std::vector<ResultLine> lines, bool invers)
    : m_MaxCount(static_cast<int>(lines.size())), m_Invers(invers), m_ResultLines(std::move(lines)) {
    std::ranges::stable_sort(m_ResultLines, Instance);
}

ResultTable::ResultTable(int maxCount, std::vector<ResultLine> lines, bool invers)
    : m_MaxCount(maxCount), m_Invers(invers), m_ResultLines(std::move(lines)) {
    std::ranges::stable_sort(m_ResultLines, Instance);
    Trim();
}

// In 10, 20, 30 the value 20 gives index 1 and 25 gives 2; an empty table gives 0.
int ResultTable::InsertionIndex(float value) const {
    int low = 0;
    int high = static_cast<int>(m_ResultLines.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const float probe = m_ResultLines[middle].Result;
        if (probe == value) return middle;
        if (probe < value) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

void ResultTable::Trim() {
    // With 5 lines and a limit of 3, a normal table loses its first two and an inverse one its
    // last two.
    const int excess = static_cast<int>(m_ResultLines.size()) - m_MaxCount;
    if (excess <= 0) return;
    if (m_Invers) {
        m_ResultLines.erase(m_ResultLines.begin() + m_MaxCount, m_ResultLines.end());
    } else {
        m_ResultLines.erase(m_ResultLines.begin(), m_ResultLines.begin() + excess);
    }
}

void ResultTable::Add(ResultLine line) {
    const int index = InsertionIndex(line.Result);
    m_ResultLines.insert(m_ResultLines.begin() + index, std::move(line));
    // The line dropped may be the new one: 5 added to a full 10, 20, 30 goes straight out again.
    if (static_cast<int>(m_ResultLines.size()) > m_MaxCount) {
        if (m_Invers) {
            m_ResultLines.pop_back();
        } else {
            m_ResultLines.erase(m_ResultLines.begin());
        }
    }
    OnLinesUpdate();
}

void ResultTable::AddRange(const std::vector<ResultLine>& lines) {
    for (const ResultLine& line : lines) {
        m_ResultLines.insert(m_ResultLines.begin() + InsertionIndex(line.Result), line);
    }
    Trim();
    OnLinesUpdate();
}

bool ResultTable::CanAdd(float value) const {
    if (m_Invers) return InsertionIndex(value) < static_cast<int>(m_ResultLines.size());
    return !m_ResultLines.empty() && m_ResultLines.front().Result < value;
}

ResultTablePtr CopyOf(const ResultTable& table) {
    return std::make_shared<ResultTable>(table.ResultLines(), table.IsInvers());
}

}
