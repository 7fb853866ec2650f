/*
 * Holds the table of cars and works out where things sit on one of them: waist height, half width,
 * the driver's hips and the wheel hubs. Outlines are measured in the car's own space, and three
 * models copy the saloon's, so a change to it moves the panels, hull and seat of each. The table
 * is built at the first call and handed out by reference after that.
 */
#include "content/vehicles/CarModels.h"

#include "content/clips/CarSeat.h"
#include "content/modelling/Palette.h"

namespace Content {

// Straight lines between the knots, which must run from tail to nose. On the hatchback z = 1.15 is
// halfway from 0.8 to 1.5, so the waist is halfway from 0.95 to 0.88, at 0.915. Past the last knot
// its height holds.
float CarOutline::WaistAt(float z) const {
    for (std::size_t i = 1; i < Waist.size(); ++i) {
        if (z <= Waist[i].x) return Lerp(Waist[i - 1].y, Waist[i].y, InverseLerp(Waist[i - 1].x, Waist[i].x, z));
    }
    return Waist.back().y;
}

float CarOutline::HalfWidthAt(float z) const {
    constexpr float CornerLength = 0.45f, CornerDepth = 0.16f;
    // Relies on InverseLerp stopping at 0, or the square would narrow the middle of the car too.
    // The saloon's half width is 0.93 amidships, 0.89 at z = 2.025 and 0.77 at the nose.
    return Width / 2 - CornerDepth * Square(InverseLerp(Nose() - CornerLength, Nose(), std::abs(z)));
}

Vec3 CarModel::Seat() const {
    constexpr float FromSide = 0.5f, AheadOfPillar = 0.26f, HighestSeat = 0.8f;
    // The driver sits on the left, at negative x: 0.5 - 0.93 = -0.43 in the saloon. Hips are
    // measured down from the roof to leave room for the head, and the cap keeps a tall roof from
    // lifting them.
    return {FromSide - Outline.Width / 2, std::min(Outline.Roof - CarSeat::HeadRoom - 0.04f, HighestSeat),
            Outline.Pillars[1].Foot + AheadOfPillar};
}

Vec3 CarModel::Hub(float side, bool front) const {
    constexpr float FromSide = 0.1f;
    // As high as the wheel's radius, so that the tyre just touches the road at y = 0.
    return {side * (Outline.Width / 2 - FromSide), CarWheelRadius, front ? Outline.FrontAxle : Outline.RearAxle};
}

// Templates keep references to these models, so the list has to outlive them and stay unchanged.
// The panels index an outline's pillars up to the third, and its waist must begin and end at half
// its length.
const std::vector<CarModel>& CarModels() {
    using namespace Palette;
    // clang-format off
    static const CarOutline saloon{
        .Length = 4.5f, .Width = 1.86f, .FrontAxle = 1.42f, .RearAxle = -1.3f,
        .Waist = {{-2.25f, 0.84f}, {-2.15f, 0.95f}, {-1.5f, 0.98f}, {0.92f, 0.94f}, {1.8f, 0.87f}, {2.14f, 0.79f}, {2.25f, 0.68f}},
        .Roof = 1.46f, .Pillars = {{0.92f, 0.34f}, {-0.3f, -0.34f}, {-1.55f, -1.02f}}};
    static const CarOutline hatchback{
        .Length = 3.8f, .Width = 1.78f, .FrontAxle = 1.24f, .RearAxle = -1.2f,
        .Waist = {{-1.9f, 0.86f}, {-1.84f, 1.0f}, {0.8f, 0.95f}, {1.5f, 0.88f}, {1.8f, 0.78f}, {1.9f, 0.66f}},
        .Roof = 1.52f, .Pillars = {{0.8f, 0.24f}, {-0.45f, -0.48f}, {-1.78f, -1.42f}}};
    static const CarOutline van{
        .Length = 4.9f, .Width = 2.0f, .FrontAxle = 1.72f, .RearAxle = -1.4f,
        .Waist = {{-2.45f, 1.2f}, {1.4f, 1.2f}, {2.1f, 1.05f}, {2.37f, 0.94f}, {2.45f, 0.8f}},
        .Roof = 2.02f, .Pillars = {{1.4f, 0.92f}, {0.12f, 0.12f}, {-2.44f, -2.36f}}};
    static const CarOutline coupe{
        .Length = 4.4f, .Width = 1.96f, .FrontAxle = 1.36f, .RearAxle = -1.32f,
        .Waist = {{-2.2f, 0.8f}, {-2.12f, 0.9f}, {-1.3f, 0.93f}, {-0.3f, 0.84f}, {0.78f, 0.83f}, {1.4f, 0.85f}, {1.85f, 0.74f}, {2.2f, 0.55f}},
        .Roof = 1.25f, .Pillars = {{0.78f, 0.04f}, {-0.58f, -0.54f}, {-1.75f, -0.78f}}};

    static const std::vector<CarModel> models{
        {.Name = VehicleList::Burgess, .Outline = saloon, .Paints = {Blue, Red, Chrome, Teal, Terracotta, Color::Hex(0xB23A58)},
         .Mass = 1300, .MaxSpeed = 125, .Acceleration = 1.3f, .Grip = 1.9f, .Voice = EngineVoice::Smooth},
        {.Name = VehicleList::Pipit, .Outline = hatchback, .Paints = {Orange, Green, Stamina, Pink, Purple},
         .Mass = 1200, .MaxSpeed = 110, .Acceleration = 1.15f, .Grip = 2, .Health = 850, .Voice = EngineVoice::Buzzy},
        {.Name = VehicleList::Drayman, .Outline = van, .Dress = CarDress::Van, .Paints = {White, Teal, Terracotta, Blue},
         .Mass = 1500, .MaxSpeed = 100, .Acceleration = 1.2f, .Grip = 1.6f, .Health = 1400, .Voice = EngineVoice::Diesel},
        {.Name = VehicleList::Falchion, .Outline = coupe, .Dress = CarDress::Sports, .Paints = {Red, Amber, Color::Hex(0x8BD03A), White},
         .Mass = 1200, .MaxSpeed = 150, .Acceleration = 1.6f, .Grip = 2.3f, .Health = 900, .Voice = EngineVoice::Snarling},
        {.Name = VehicleList::Taxi, .Outline = saloon, .Dress = CarDress::Taxi, .Paints = {Yellow, Amber, Color::Hex(0xFFE27A), Color::Hex(0xF2E3B8)},
         .Mass = 1300, .MaxSpeed = 120, .Acceleration = 1.3f, .Grip = 1.9f, .Voice = EngineVoice::Smooth},
        {.Name = VehicleList::Police, .Outline = saloon, .Dress = CarDress::Police, .Paints = {White, Chrome, Color::Hex(0xC9DFF5), Color::Hex(0xF3EDDC)},
         .Mass = 1400, .MaxSpeed = 140, .Acceleration = 1.6f, .Grip = 2.1f, .Health = 1200, .Voice = EngineVoice::Snarling},
        // The hero's robot in blue, the traffic's in red.
        {.Name = VehicleList::Shrike, .Outline = coupe, .Dress = CarDress::Sports, .Paints = {Blue, Red},
         .Mass = 1300, .MaxSpeed = 145, .Acceleration = 1.6f, .Grip = 2.2f, .Voice = EngineVoice::Snarling, .Transforms = true},
    };
    // clang-format on
    return models;
}

}
