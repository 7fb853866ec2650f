#pragma once

#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/SlowUpdateProc.h"

namespace Game {

class CharacterStatDisplay;

/// A bounded resource that can regenerate: health, stamina, armour.
class CharacterStat {
public:
    static constexpr float SlowUpdatePeriod = 1;  ///< Seconds between display refreshes while regenerating.

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Engine::Ref<CharacterStatDisplay> StatDisplay;

    explicit CharacterStat(std::string name = {}) : Name(std::move(name)) {}
    // Its refresh timer calls back into this very object.
    CharacterStat(const CharacterStat&) = delete;
    CharacterStat& operator=(const CharacterStat&) = delete;

    /// Refills.
    void Setup() { Setup(Max, Max); }
    /// `current` is not clamped, and a `max` of 0 or less keeps the old one.
    void Setup(float current, float max);
    /// Adds, clamps, and lets the display react.
    void Change(float amount);
    /// Adds and clamps quietly.
    void SetAmount(float amount) { Set(Current + amount); }
    void Set(float value);

    /// One physics step of regeneration.
    void DoFixedUpdate();
    /// What one physics step regenerates.
    float RegenModifier() const;

private:
    void RefreshDisplay();

    SlowUpdateProc slowUpdateProc{[this] { RefreshDisplay(); }, SlowUpdatePeriod};
};

}
