/*
 * Builds the templates used once a character has gone limp: the helper that gets a ragdoll back on
 * its feet, with its water probe and status, and the charred ragdoll.
 */
#include "content/characters/Looks.h"
#include "content/characters/Ragdoll.h"
#include "content/clips/Graphs.h"
#include "content/hero/Hero.h"
#include "content/hero/HeroEffects.h"
#include "content/scenes/Layers.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/characters/sensors/CharacterWaterSensor.h"

namespace Content {
namespace {

// A trigger, so it registers overlaps without pushing the bodies it touches.
void BuildBoneSource(SceneObject& root) {
    root.SetLayer(Layer::Character);
    root.Add<SphereCollider>(0.2f).SetTrigger(true);
}

void BuildWakeUp(SceneObject& root) {
    root.Tag = "Untweakable";
    auto& wakeUper = root.Add<RagdollWakeUper>();
    wakeUper.RayLayerMask = Masks::Scenery | LayerMask::Of(Layer::BigDynamic);
    wakeUper.WakeUpAnimController = Graphs::GetUp();
    // Both times come from Graphs along with the controller, so they stay in step with the clips.
    wakeUper.WakeUpFromBackAnimationLength = Graphs::GetUpFromBackTime;
    wakeUper.WakeUpFromChestAnimLength = Graphs::GetUpFromChestTime;

    SceneObject& probe = root.AddChild("WaterSensor");
    probe.SetLayer(Layer::WaterSensor);
    probe.Add<SphereCollider>(0.2f).SetTrigger(true);
    auto& sensor = probe.Add<CharacterWaterSensor>();
    // Hung from the probe, so the splash appears where the probe is.
    sensor.WaterEffect = AddWaterEffect(probe);

    auto& status = root.Add<RagdollStatus>();
    // A template, not a finished object: copies can be made as they are needed.
    status.BoneSource = Template::Shared("BoneSource", BuildBoneSource);
    status.WaterSensor = sensor;
}

}

Template WakeUpTemplate() {
    return Template::Shared("RagdollWakeUper", BuildWakeUp);
}

Template CharredRagdollTemplate() {
    return RagdollTemplate(Looks::Charred());
}

}
