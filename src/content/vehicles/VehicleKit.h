#pragma once

#include "content/Content.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class WheelCollider;
}

namespace Game {
class DrivableVehicle;
class VehicleStatus;
}

// What every kind of vehicle is put together from.
namespace Content {

/// The solid hull with the vehicle's health, and its smoke. `smokePoint` is in the vehicle's space.
VehicleStatus& AddVehicleStatus(SceneObject& root, const Bounds& hull, float health, Vec3 smokePoint);
/// The same for a vehicle without an engine, which neither smokes nor burns as it is damaged.
VehicleStatus& AddVehicleStatus(SceneObject& root, const Bounds& hull, float health);
/// The source box and the water sensor, both from the box round the whole vehicle.
void AddVehicleSensors(SceneObject& root, const Bounds& extent);
/// A looping source that follows the game's sound volume. It is heard everywhere when `reach` is 0.
AudioSource& AddVehicleSpeaker(SceneObject& parent, std::string name, float volume, float reach = 0);
/// `lamp` is the red one; the blue one is its mirror image. (Siren.cpp)
void AddSiren(SceneObject& root, const Bounds& lamp);
BoxCollider& AddBox(SceneObject& object, const Bounds& box);
/// Springs a wheel so that the weight it carries, in kg, sinks it by `sag` of its `travel`, damped at `dampingRatio`
/// of critical.
void SetSuspension(WheelCollider& wheel, float carried, float travel, float sag, float dampingRatio);
/// The colour of a burnt-out body at `point` of its mesh: soot over patches of rust.
Color BurntPaint(Vec3 point);

/// A wreck's fire of `size` at `at`, with smoke of `smoke` above it unless that is 0, burning from the moment the wreck
/// appears.
void AddWreckBlaze(SceneObject& wreck, Vec3 at, float size, float smoke = 0);

/// Centred on a seated driver's hips. For the player and for puppets.
Template DriverHitBoxTemplate();
/// The same, for the player, whom quest points know by it.
Template PlayerDriverHitBoxTemplate();
Template ScrapeSparksTemplate();

}
