/*
 * Keeps one multiplier per damage type in a small list and does arithmetic on whole defences.
 * Every change goes through SetValue(), which clamps to the current limits, so the limits have to
 * be in place before the values. The operators work on a rebuilt copy and leave their operands
 * alone.
 */
#include "game/characters/damage/Defence.h"

#include <algorithm>

namespace Game {

namespace {

/// Unlike a plain copy this clamps the multipliers and merges duplicate entries.
Defence Rebuilt(const Defence& source) {
    Defence result;
    result.Set(source);
    return result;
}

}

float Defence::GetValue(DamageType type) const {
    const auto last =
        std::ranges::find(defencePrimitives.rbegin(), defencePrimitives.rend(), type, &DefencePrimitive::DamageType);
    return last == defencePrimitives.rend() ? 0 : last->DefenceMultiplier;
}

void Defence::SetValue(DamageType type, float defValue) {
    const float multiplier = std::min(std::max(defValue, MinLimit), MaxLimit);
    const auto first = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    if (first == defencePrimitives.end())
        defencePrimitives.push_back({type, multiplier});
    else
        first->DefenceMultiplier = multiplier;
}

void Defence::Set(const Defence& other) {
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    // With duplicates in the source the last one wins, which is also the one GetValue() reads.
    for (const auto [type, multiplier] : other.defencePrimitives) SetValue(type, multiplier);
}

void Defence::Combine(Defence other, float sign) {
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto [type, multiplier] : other.defencePrimitives) SetValue(type, GetValue(type) + sign * multiplier);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum = Rebuilt(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence difference = Rebuilt(a);
    difference.Sub(b);
    return difference;
}

Defence operator*(const Defence& a, float factor) {
    Defence product = Rebuilt(a);
    // Each type is already in the list, so SetValue() overwrites in place and never grows the
    // vector under this loop.
    for (const auto [type, multiplier] : product.defencePrimitives) product.SetValue(type, multiplier * factor);
    return product;
}

}
