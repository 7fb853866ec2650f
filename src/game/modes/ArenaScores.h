#pragma once

#include <string>

#include "game/Game.h"
#include "game/modes/ResultTable.h"

namespace Game {

/// The player's best result of one mode, under a plain key of the settings store, and what the last game scored.
class PlayerInfo {
public:
    PlayerInfo(std::string infoKey, float defaultValue) : m_InfoKey(std::move(infoKey)), m_DefaultValue(defaultValue) {}

    /// The default while nothing is stored.
    float Value() const;
    void Value(float value);
    void Clear();
    /// Stores `result` when it beats the best strictly (lower is better when `inverse`).
    void CheckResult(float result, bool inverse);

    static constexpr std::string_view PlayerName = "Player";
    static float LastResult() { return *m_LastResult; }
    static void LastResult(float value);
    static bool LastIsRecord() { return *lastIsRecord; }
    static ResultTablePtr CurrentTable() { return *m_CurrentTable; }
    /// Follows the table's later changes too.
    static void CurrentTable(ResultTablePtr table);

    static Event<>& OnChangeLastResult() { return *changeLastResult; }
    static Event<>& OnTableUpdate() { return *tableUpdate; }

    Event<> OnValueUpdate;

private:
    std::string m_InfoKey;
    float m_DefaultValue;

    static inline PerRun<float> m_LastResult{0};
    static inline PerRun<bool> lastIsRecord{false};
    static inline PerRun<ResultTablePtr> m_CurrentTable;
    static inline PerRun<Event<>> changeLastResult;
    static inline PerRun<Event<>> tableUpdate;
    /// Receives the current table's changes.
    static inline PerRun<Tracked> tableListener;
};

/// The wave counter of the arena-waves mode, and its best wave.
class ArenaWave {
public:
    static constexpr std::string_view WaveResultKey = "WaveKey";
    static constexpr float WaveDefaultValue = 0;
    static PlayerInfo& WavePlayerInfo() { return *playerInfo; }

    /// -1 when no wave run is going.
    static int Number() { return *m_Number; }
    /// Raises `OnNumberUpdate`, also for an unchanged number.
    static void SetNumber(int value);
    static void Next() { SetNumber(Number() + 1); }
    static void Reset() { SetNumber(-1); }
    static Event<int>& OnNumberUpdate() { return *numberUpdate; }

    static ResultTablePtr Table() { return *m_ResultTable; }
    static void Table(ResultTablePtr table);
    static Event<>& OnTableUpdate() { return *tableUpdate; }
    /// Keeps a copy of the default and adds the player's line to `defaultTable` itself, which becomes the table.
    static ResultTablePtr InitTable(ResultTablePtr defaultTable);
    static void UpdateTable();
    /// The wave reached is the game's result.
    static void SaveCurrentValue();
    static void Clear();

private:
    static inline PerRun<int> m_Number{-1};
    static inline PerRun<Event<int>> numberUpdate;
    static inline PerRun<ResultTablePtr> m_ResultTable, m_DefaultTable;
    static inline PerRun<Event<>> tableUpdate;
    static inline PerRun<PlayerInfo> playerInfo{PlayerInfo(std::string(WaveResultKey), WaveDefaultValue)};
};

/// The clock of the survival mode, in game time, and its best time in whole seconds.
class SurvivalTimer {
public:
    static constexpr std::string_view SurvivalResultKey = "SurvivalKey";
    static constexpr float SurvivalDefaultValue = 0;
    static PlayerInfo& SurvivalPlayerInfo() { return *playerInfo; }

    static bool IsStarted() { return *isStarted; }
    static float StartedTime() { return *startedTime; }
    /// Starts over when it runs already, recording nothing.
    static void Start();
    /// Records the time played, when there was any, and returns it; 0 when it was not running.
    static float Stop();
    static float CurrentTime();
    /// Whole seconds since the start; 0 when it is not running.
    static int CurrentTimeToInt();

    static ResultTablePtr Table() { return *m_ResultTable; }
    static void Table(ResultTablePtr table);
    static Event<>& OnTableUpdate() { return *tableUpdate; }
    /// Keeps a copy of the default; `defaultTable` becomes the table without the player's line.
    static ResultTablePtr InitTable(ResultTablePtr defaultTable);
    static void UpdateTable();
    static void ResultHandler(float time);
    static void Clear();

private:
    static inline PerRun<float> startedTime{0};
    static inline PerRun<bool> isStarted{false};
    static inline PerRun<ResultTablePtr> m_ResultTable, m_DefaultTable;
    static inline PerRun<Event<>> tableUpdate;
    static inline PerRun<PlayerInfo> playerInfo{PlayerInfo(std::string(SurvivalResultKey), SurvivalDefaultValue)};
};

/// The survival mode's poison: seconds of build-up, acting once full.
class ZombiePosionTimer {
public:
    /// The full level; set by the poison rule.
    static inline PerRun<float> ActivateValue{0};

    static float Value() { return *m_Value; }
    /// Clamped to 0..`ActivateValue`.
    static void Value(float value);
    static bool Activate() { return *activate; }

    static Event<>& OnActivate() { return *onActivate; }
    static Event<>& OnDeactivate() { return *onDeactivate; }

private:
    static inline PerRun<float> m_Value{0};
    static inline PerRun<bool> activate{false};
    static inline PerRun<Event<>> onActivate, onDeactivate;
};

}
