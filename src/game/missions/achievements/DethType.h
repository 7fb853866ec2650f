#pragma once

#include <string_view>

namespace Game {

/// How the player died, as the death routine tells it. Also stored, under the kind's older name below.
enum class DethType { None, Drowing, Falling, Explosion, CarAccident, Shooting };

constexpr std::string_view StoredTypeOf(DethType) {
    return "SuicideAchievment+DethType";
}

}
