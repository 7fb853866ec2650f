#pragma once

#include "support/GameDriver.h"

namespace Engine {
class SceneObject;
}

/// Drives the player's race car by touch as a steady player would: a finger on the pedals and one turning the wheel
/// (or pushing the handlebar's stick aside, on two wheels and on tracks) towards a point a little way along the road to
/// the next checkpoint, lifting off and braking before the corners and passing the cars ahead.
class RaceDriver {
public:
    RaceDriver(GameDriver& game, float topSpeed) : game(game), topSpeed(topSpeed) {}

    /// Until the race is no longer running, or `limit` seconds of game time have gone. False for the latter.
    bool Drive(float limit);

private:
    struct Overtaking {
        float Aside = 0;  ///< Metres to the right of the way.
        bool Blocked = false;
        float TheirSpeed = 0;
    };

    /// Turns the wheel or the stick: 1 is as far to the right as it goes.
    void Steer(float steer);
    static Overtaking Overtake(const Engine::SceneObject& car);

    GameDriver& game;
    float topSpeed;  ///< m/s.
    std::optional<GameDriver::Finger> wheel;
    Engine::Vec2 hub{};
    bool onStick = false;
};
