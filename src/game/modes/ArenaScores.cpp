/*
 * Keeps the player's best results for arena waves and survival time, and the tables that show
 * them. A finished run goes through CheckResult, which stores a new best in the settings;
 * UpdateTable then rebuilds the table from the default, and the result becomes the current table
 * of PlayerInfo. The order matters, because the rebuilt line reads the stored best.
 */
#include "game/modes/ArenaScores.h"

#include <cmath>

#include "engine/platform/Settings.h"

namespace Game {

namespace {

/// A fresh copy of the default with the player's best among its lines.
ResultTablePtr TableWithPlayer(const ResultTablePtr& defaultTable, const PlayerInfo& info) {
    if (!defaultTable) return nullptr;
    // Adding to the default itself would leave one more player line in it after each update.
    ResultTablePtr table = CopyOf(*defaultTable);
    table->Add({std::string(PlayerInfo::PlayerName), info.Value()});
    return table;
}

}

float PlayerInfo::Value() const {
    if (m_InfoKey.empty() || !Settings::Has(m_InfoKey)) return m_DefaultValue;
    return Settings::GetFloat(m_InfoKey, m_DefaultValue);
}

void PlayerInfo::Value(float value) {
    if (m_InfoKey.empty()) return;
    Settings::SetFloat(m_InfoKey, value);
    OnValueUpdate();
}

void PlayerInfo::Clear() {
    if (!m_InfoKey.empty() && Settings::Has(m_InfoKey)) Settings::Delete(m_InfoKey);
}

void PlayerInfo::CheckResult(float result, bool inverse) {
    const float best = Value();
    // The comparison is strict, so equalling the best is no record. With inverse the lower result
    // wins: 35 beats a best of 40. The flag is set before LastResult raises its event, so
    // listeners can already read it.
    lastIsRecord = inverse ? result < best : result > best;
    if (*lastIsRecord) Value(result);
    LastResult(result);
}

void PlayerInfo::LastResult(float value) {
    m_LastResult = value;
    OnChangeLastResult()();
}

void PlayerInfo::CurrentTable(ResultTablePtr table) {
    ResultTablePtr& current = *m_CurrentTable;
    if (table == current) return;
    // The listener moves from the old table to the new one, so that changes in a replaced table no
    // longer raise OnTableUpdate. A null table just detaches it.
    if (current) current->OnLinesUpdate.UnsubscribeAll(&*tableListener);
    current = std::move(table);
    if (current) current->OnLinesUpdate.Subscribe(&*tableListener, [] { OnTableUpdate()(); });
    OnTableUpdate()();
}

void ArenaWave::SetNumber(int value) {
    m_Number = value;
    OnNumberUpdate()(value);
}

void ArenaWave::Table(ResultTablePtr table) {
    if (table == *m_ResultTable) return;
    m_ResultTable = std::move(table);
    OnTableUpdate()();
}

ResultTablePtr ArenaWave::InitTable(ResultTablePtr defaultTable) {
    if (!defaultTable) return nullptr;
    // The copy has to come before the player's line is added, since that line goes into the
    // caller's own table, which then becomes the one shown.
    m_DefaultTable = CopyOf(*defaultTable);
    defaultTable->Add({std::string(PlayerInfo::PlayerName), WavePlayerInfo().Value()});
    Table(defaultTable);
    return defaultTable;
}

void ArenaWave::UpdateTable() {
    // Assigned directly, because Table would raise OnTableUpdate as well and listeners would hear
    // it twice.
    if (*m_DefaultTable) m_ResultTable = TableWithPlayer(*m_DefaultTable, WavePlayerInfo());
    OnTableUpdate()();
}

void ArenaWave::SaveCurrentValue() {
    WavePlayerInfo().CheckResult(static_cast<float>(Number()), false);
    UpdateTable();
    PlayerInfo::CurrentTable(*m_ResultTable);
}

void ArenaWave::Clear() {
    WavePlayerInfo().Clear();
    // The table shown goes back to a copy of the default, without a player line.
    if (*m_DefaultTable) Table(CopyOf(**m_DefaultTable));
}

void SurvivalTimer::Start() {
    startedTime = Time::Now();
    isStarted = true;
}

float SurvivalTimer::Stop() {
    if (!IsStarted()) return 0;
    // Cleared before the result is handled, so a further Stop returns 0 and records nothing.
    isStarted = false;
    const float time = Time::Now() - StartedTime();
    if (time > 0) ResultHandler(time);
    return time;
}

float SurvivalTimer::CurrentTime() {
    return IsStarted() ? Time::Now() - StartedTime() : 0.0f;
}

int SurvivalTimer::CurrentTimeToInt() {
    if (!IsStarted() || Time::Now() <= StartedTime()) return 0;
    return static_cast<int>(std::floor(Time::Now() - StartedTime()));
}

void SurvivalTimer::Table(ResultTablePtr table) {
    if (table == *m_ResultTable) return;
    m_ResultTable = std::move(table);
    OnTableUpdate()();
}

ResultTablePtr SurvivalTimer::InitTable(ResultTablePtr defaultTable) {
    if (!defaultTable) return nullptr;
    m_DefaultTable = CopyOf(*defaultTable);
    // No player line is added here; it first appears with UpdateTable.
    Table(defaultTable);
    return defaultTable;
}

void SurvivalTimer::UpdateTable() {
    if (*m_DefaultTable) m_ResultTable = TableWithPlayer(*m_DefaultTable, SurvivalPlayerInfo());
    OnTableUpdate()();
}

void SurvivalTimer::ResultHandler(float time) {
    // Records are kept in whole seconds: 61.8 counts as 61, so a later 61.2 is no new record.
    SurvivalPlayerInfo().CheckResult(std::floor(time), false);
    UpdateTable();
    PlayerInfo::CurrentTable(*m_ResultTable);
}

void SurvivalTimer::Clear() {
    SurvivalPlayerInfo().Clear();
    if (*m_DefaultTable) Table(CopyOf(**m_DefaultTable));
}

void ZombiePosionTimer::Value(float value) {
    const float full = *ActivateValue;
    // Clamping makes the exact comparison below work: with a full value of 10, 12 is stored as 10
    // and counts as full. The events fire only when fullness changes, so staying at 10 does not
    // repeat OnActivate, and dropping to 9 raises OnDeactivate once.
    m_Value = value < 0 ? 0 : value > full ? full : value;
    const bool isFull = *m_Value == full;
    if (isFull == *activate) return;
    activate = isFull;
    isFull ? OnActivate()() : OnDeactivate()();
}

}
