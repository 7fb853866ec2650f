#pragma once

#include "game/characters/damage/DamageType.h"

#include <cstddef>
#include <vector>

namespace Game {

/// The fraction of a hit that is taken away, by damage type. Multipliers are clamped when set and never when read.
class Defence {
public:
    struct DefencePrimitive {
        Game::DamageType DamageType = Game::DamageType::Instant;
        float DefenceMultiplier = 0;
    };

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

    void Init(std::size_t capacity) { defencePrimitives.reserve(capacity); }

    /// Of the last entry of that type; 0 without one.
    float GetValue(DamageType type) const;
    /// Into the first entry of that type.
    void SetValue(DamageType type, float defValue);

    /// Takes over the other's limits and multipliers.
    void Set(const Defence& other);
    /// Add and Sub both widen the limits by the other's, so a sum of two can reach 2.
    void Add(const Defence& other) { Combine(other, 1); }
    void Sub(const Defence& other) { Combine(other, -1); }

private:
    void Combine(Defence other, float sign);
};

Defence operator+(const Defence& a, const Defence& b);
Defence operator-(const Defence& a, const Defence& b);
Defence operator*(const Defence& a, float factor);

}
