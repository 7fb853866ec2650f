#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace Game {

struct ResultLine {
    std::string Name;
    float Result = 0;
};

/// A bounded table of named results, always sorted by result from the lowest up. A normal table keeps the highest
/// results, an inverse one the lowest.
class ResultTable : public Engine::Tracked {
public:
    /// Orders by result alone; equal results have no order among themselves.
    struct ResultLineComparer {
        bool operator()(const ResultLine& a, const ResultLine& b) const { return a.Result < b.Result; }
    };
    static constexpr ResultLineComparer Instance{};

    /// Holds as many lines as it is given.
    ResultTable(std::vector<ResultLine> lines, bool invers);
    ResultTable(int maxCount, bool invers) : m_MaxCount(maxCount), m_Invers(invers) {}
    ResultTable(int maxCount, std::vector<ResultLine> lines, bool invers);

    std::vector<ResultLine> ResultLines() const { return m_ResultLines; }
    bool IsInvers() const { return m_Invers; }
    int MaxCount() const { return m_MaxCount; }

    /// Drops the worst line when full.
    void Add(ResultLine line);
    void AddRange(const std::vector<ResultLine>& lines);
    bool CanAdd(float value) const;

    Engine::Event<> OnLinesUpdate;

private:
    /// Before an equal line when the bisection meets one.
    int InsertionIndex(float value) const;
    void Trim();

    int m_MaxCount;
    bool m_Invers;
    std::vector<ResultLine> m_ResultLines;
};

using ResultTablePtr = std::shared_ptr<ResultTable>;

/// A designer's default table of named results.
struct ResultTableObject {
    bool m_Invers = false;
    std::vector<ResultLine> m_ResultLines;

    ResultTablePtr GetResultTable() const { return std::make_shared<ResultTable>(m_ResultLines, m_Invers); }
};

/// A copy with the same lines and direction.
ResultTablePtr CopyOf(const ResultTable& table);

}
