#pragma once

#include "content/Content.h"
#include "content/vehicles/VehicleSounds.h"
#include "game/vehicles/VehicleType.h"

namespace Content {

/// A sports machine hides its engine under a fairing; a scrambler shows it, with a round lamp and high bars.
enum class MotorcycleStyle { Sport, Scrambler };

/// Its origin is on the road under the middle of the wheelbase, and it faces +z.
struct MotorcycleModel {
    VehicleList Name;
    MotorcycleStyle Style;
    std::vector<Color> Paints;
    float MaxSpeed;      ///< km/h.
    float Acceleration;  ///< Factor on the push.
    float Health = 600;
    EngineVoice Voice;
    float WheelRadius = 0.32f;
    float Wheelbase = 1.42f;

    Vec3 Hub(bool front) const { return {0, WheelRadius, (front ? 0.5f : -0.5f) * Wheelbase}; }
    /// Of the rider's hips.
    Vec3 Seat() const { return {0, 0.92f, -0.2f}; }
    /// Where the handlebar turns: the top of the fork.
    Vec3 Pivot() const { return {0, 1.02f, 0.43f}; }
    /// Down the fork, from the pivot to the front hub.
    Vec3 ForkAxis() const { return Normalized(Hub(true) - Pivot()); }
    /// Of the right grip; the left one is its mirror image.
    Vec3 Grip() const;
    float Length() const { return Wheelbase + 2 * WheelRadius + 0.1f; }
};

const std::vector<MotorcycleModel>& MotorcycleModels();
const MotorcycleModel& MotorcycleNamed(VehicleList name);

}
