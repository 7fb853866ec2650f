#pragma once

#include <span>

#include "game/vehicles/DrivableVehicle.h"

namespace Engine {
class AudioSource;
class WheelCollider;
}

// What traffic drivers, autopilots and those who seat them have in common.
namespace Game {

class DummyDriver;

/// Times the time step, for a vehicle's anti-roll torque.
inline constexpr float StabilizationForce = 1'000'000;

/// Takes a traffic driver or an autopilot from the pool and puts it at the vehicle's seat point. It goes back when the
/// vehicle does, unless it has gone before.
SceneObject& SeatDriver(DrivableVehicle& vehicle, const Template& driver);
/// The same for a puppet, whose faction the vehicle takes.
void SeatPuppet(DrivableVehicle& vehicle, const TemplateOf<DummyDriver>& puppet);

/// −1..1: how far to the right of the body a direction points.
float SteerFor(const SceneObject& body, Vec3 direction);
/// The share of the steering lock that is left at a speed in m/s: none at 1.2 times the top speed.
float SteerFade(const DrivableVehicle& vehicle, float speed);
void SetTorques(std::span<const Ref<WheelCollider>> wheels, float motor, float brake);
/// Makes a sensor reach this far ahead of its object.
void SetReach(BoxCollider& sensor, float length);

/// Plays a car's lowest gear. Both do nothing without a source.
void StartEngineSound(Ref<AudioSource> source, const DrivableVehicle& vehicle);
void StopEngineSound(Ref<AudioSource> source);

}
