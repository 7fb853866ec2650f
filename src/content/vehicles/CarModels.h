#pragma once

#include "content/Content.h"
#include "content/vehicles/VehicleSounds.h"
#include "game/vehicles/VehicleType.h"

namespace Content {

/// A car's side view, in metres. Its origin is on the road under the middle of its length, and it faces +z.
struct CarOutline {
    /// A window pillar, by where it stands along the car at the waist and at the roof.
    struct Pillar {
        float Foot;
        float Head;
    };

    float Length;
    float Width;
    float FrontAxle;
    float RearAxle;
    std::vector<Vec2> Waist;      ///< (z, y) from tail to nose: boot lid, window sills, bonnet.
    float Roof;                   ///< Its height.
    std::vector<Pillar> Pillars;  ///< From the windscreen back. The door lies between the first two.

    float Nose() const { return Length / 2; }
    float WaistAt(float z) const;
    /// The corners are drawn in at both ends.
    float HalfWidthAt(float z) const;
};

enum class CarDress { Plain, Van, Sports, Taxi, Police };

struct CarModel {
    VehicleList Name;
    CarOutline Outline;
    CarDress Dress = CarDress::Plain;
    std::vector<Color> Paints;
    float Mass;          ///< Kilograms.
    float MaxSpeed;      ///< km/h.
    float Acceleration;  ///< Factor on the pull.
    float Grip;          ///< Of the front tyres in a bend, in g.
    float Health = 1000;
    EngineVoice Voice;
    bool Transforms = false;  ///< A robot's car form: never in the civil traffic.

    /// Of the driver's hips.
    Vec3 Seat() const;
    /// The centre of a wheel at rest; `side` is -1 or 1.
    Vec3 Hub(float side, bool front) const;
};

inline constexpr float CarWheelRadius = 0.35f;

const std::vector<CarModel>& CarModels();

}
