#pragma once

#include <string_view>

namespace Game {

/// Earned by dying in every way there is.
class SuicideAchievment {
public:
    enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };
};

constexpr std::string_view StoredTypeOf(SuicideAchievment::DethType) {
    return "SuicideAchievment+DethType";
}

}
