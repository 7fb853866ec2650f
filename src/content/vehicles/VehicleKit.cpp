/*
 * Supplies the parts that vehicles share: hull and health, smoke and fire, sensor boxes, speakers,
 * wheel springs, wreck effects and driver hit boxes. The functions that take a root add children
 * to it and return the component a caller may want to adjust further. The hull, the sensors and
 * the speakers each get a child object of their own, since they need their own layer or
 * components. Effects and hit boxes that are made later, during play, are returned as templates
 * instead.
 */
#include "content/vehicles/VehicleKit.h"
#include "game/characters/sensors/CharacterSource.h"

#include "content/effects/Particles.h"
#include "content/modelling/Palette.h"
#include "content/scenes/Layers.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/vehicles/DriverStatus.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/VehicleStatus.h"

namespace Content {
namespace {

// Pairs each damage state with its effect, from pale steam through heavier smoke to open fire.
std::vector<VehicleStatus::Smoke> Smokes() {
    using enum VehicleStatus::SmokeState;
    return {{Low, Template::Shared("VehicleSteam", [](SceneObject& root) { AddSmoke(root, 0.45f, Palette::Steam); })},
            {Medium, Template::Shared("VehicleSmoke", [](SceneObject& root) { AddSmoke(root, 0.8f); })},
            {Critical, Template::Shared("VehicleFire", [](SceneObject& root) { AddFire(root, 1); })}};
}

// Makes a child that detects overlaps without blocking anything, as its box is a trigger. The
// collider is returned so that the caller can reach the child through Object() and add the sensor
// itself.
BoxCollider& AddSensorBox(SceneObject& root, std::string name, int layer, const Bounds& box) {
    SceneObject& sensor = root.AddChild(std::move(name));
    sensor.SetLayer(layer);
    BoxCollider& collider = AddBox(sensor, box);
    collider.SetTrigger(true);
    return collider;
}

}

Color BurntPaint(Vec3 point) {
    // The product of two sine waves of different frequencies gives uneven patches rather than
    // stripes. It depends on the point alone, so the same point of a mesh gets the same colour
    // each time: soot at 0, full rust at 1.
    const float rust = std::sin(point.z * 3.1f + point.x * 2) * std::sin(point.y * 7 + point.z * 1.3f);
    return Lerp(Palette::Black.Shaded(1.5f), Palette::Rust.Shaded(0.75f), rust);
}

// The spring balances the weight at a compression of `sag`, which is a length like `travel` and
// must not be 0. With gravity at -10, 300 kg and a sag of 0.1 give a spring of 300 * 10 / 0.1 =
// 30000. Critical damping is 2 * sqrt(30000 * 300) = 6000, so a ratio of 0.5 gives a damper of
// 3000.
void SetSuspension(WheelCollider& wheel, float carried, float travel, float sag, float dampingRatio) {
    wheel.SuspensionDistance = travel;
    wheel.Spring = carried * -Physics::Gravity.y / sag;
    wheel.Damper = 2 * dampingRatio * std::sqrt(wheel.Spring * carried);
}

void AddWreckBlaze(SceneObject& wreck, Vec3 at, float size, float smoke) {
    SceneObject& blaze = wreck.AddChild("Blaze", at);
    AddFire(blaze, size);
    if (smoke > 0) AddSmoke(blaze, smoke);
    // Comes after both the fire and the smoke are added, because it reaches only the particle
    // systems that are there by now.
    for (const auto& layer : blaze.GetAllInChildren<ParticleSystem>()) layer->PlayOnActivation = true;
}

BoxCollider& AddBox(SceneObject& object, const Bounds& box) {
    return object.Add<BoxCollider>(box.Size(), box.Center());
}

// The child carries no offset, so the hull's box and the point that NPCs shoot at, its centre, are
// given in the vehicle's own space. Current health is set along with the maximum, so the vehicle
// starts undamaged.
VehicleStatus& AddVehicleStatus(SceneObject& root, const Bounds& hull, float health) {
    SceneObject& object = root.AddChild("Status");
    object.SetLayer(Layer::BigDynamic);
    VehicleStatus& status = object.Add<VehicleStatus>();
    status.MainCollider = AddBox(object, hull);
    status.HitEffect = HitEffectType::Sparks;
    status.Health.Max = status.Health.Current = health;
    status.NpcShootVectorOffset = hull.Center();
    return status;
}

VehicleStatus& AddVehicleStatus(SceneObject& root, const Bounds& hull, float health, Vec3 smokePoint) {
    // The shorter overload does the common part; only the smoke's place and its effects are added
    // here.
    VehicleStatus& status = AddVehicleStatus(root, hull, health);
    status.SmokePoint = root.AddChild("SmokePoint", smokePoint);
    status.CarSmokes = Smokes();
    return status;
}

void AddVehicleSensors(SceneObject& root, const Bounds& extent) {
    AddSensorBox(root, "Source", Layer::VehicleSource, extent).Object().Add<VehicleSource>();
    // A column half a unit wide and long, but as tall as the vehicle, so that water has to reach
    // the vehicle's middle and not just a bumper. An extent of 2 x 1.5 x 4.5 gives a column of 0.5
    // x 1.5 x 0.5.
    const Bounds belly = Bounds::FromCenter(extent.Center(), {0.5f, extent.Size().y, 0.5f});
    AddSensorBox(root, "WaterSensor", Layer::WaterSensor, belly).Object().Add<WaterSensor>();
}

AudioSource& AddVehicleSpeaker(SceneObject& parent, std::string name, float volume, float reach) {
    SceneObject& speaker = parent.AddChild(std::move(name));
    AudioSource& source = speaker.Add<AudioSource>();
    source.Loop = true;
    // A reach of 0 turns positioning off, which is what makes the sound equal everywhere. A reach
    // of 140 gives a minimum distance of 14.
    source.Positional = reach > 0;
    source.MinDistance = reach / 10;
    source.MaxDistance = reach;
    BaseSoundController& control = speaker.Add<BaseSoundController>();
    control.IsInGameSound = true;
    control.VolumeEffect = volume;
    return source;
}

namespace {

void BuildDriverHitBox(SceneObject& root) {
    root.SetLayer(Layer::Character);
    DriverStatus& status = root.Add<DriverStatus>();
    // The box spans 0.2 to 0.8 above the hips, and the point that NPCs shoot at, 0.55 up, lies
    // inside it. It is a trigger, so it does not push against the vehicle round it.
    status.MainCollider = root.Add<BoxCollider>(Vec3{0.5f, 0.6f, 0.45f}, Vec3{0, 0.5f, -0.05f});
    status.MainCollider->SetTrigger(true);
    status.NpcShootVectorOffset = {0, 0.55f, 0};
}

}

Template DriverHitBoxTemplate() {
    return Template::Shared("DriverHitBox", BuildDriverHitBox);
}

Template PlayerDriverHitBoxTemplate() {
    return Template::Shared("PlayerDriverHitBox", [](SceneObject& root) {
        BuildDriverHitBox(root);
        // The body's own collider is off while he drives, so this is what drives into quest points.
        root.Add<CharacterSource>();
    });
}

Template ScrapeSparksTemplate() {
    return Template::Shared("ScrapeSparks", [](SceneObject& root) {
        AddSparks(root, 35);
        for (const auto& layer : root.GetAllInChildren<ParticleSystem>()) layer->PlayOnActivation = true;
    });
}

}
