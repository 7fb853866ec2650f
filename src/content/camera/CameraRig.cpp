/*
 * Assembles the camera rig under one root: the camera, a child for each mode, one for the effects
 * and one for input. AddCameraRig only looks up the player, who must exist by then, and
 * AddCameraRigFor does the work for any target. The same AddMode helper also builds the cutscene
 * mode, which is a template of its own and not part of the rig.
 */
#include "content/camera/CameraRig.h"

#include "content/scenes/Layers.h"
#include "engine/audio/AudioSource.h"
#include "game/camera/CameraInstance.h"
#include "game/camera/CameraManager.h"
#include "game/camera/UnderwaterEffect.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/DefaultConfigs.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/modes/StillCameraModes.h"
#include "game/camera/modes/ThirdPersonCameraModeBIG.h"
#include "game/camera/modes/TravelCameraModes.h"
#include "game/characters/player/Player.h"
#include "game/input/GameInput.h"
#include "game/input/InputManager.h"

namespace Content {

namespace {

// The settings are added first, in the order written, so they are already on the object when the
// mode arrives. The list may be empty, as for ShopCameraMode.
template <class Mode, class... Sets>
Mode& AddMode(SceneObject& object) {
    (object.Add<Sets>(), ...);
    return object.Add<Mode>();
}

template <class Effect>
Effect& AddEffect(SceneObject& effects, float length, float fadeIn, float fadeOut) {
    Effect& effect = effects.Add<Effect>();
    effect.Length = length;
    effect.FadeIn = fadeIn;
    effect.FadeOut = fadeOut;
    return effect;
}

// The spring effects share their timing and stiffness and differ in how far they start drawn out:
// -0.3 for Stomp, -0.5 for the blast. Fall starts at 0 and sets a force instead.
template <class Effect>
Effect& AddSpringEffect(SceneObject& effects, float drawnOut) {
    Effect& effect = AddEffect<Effect>(effects, 0.7f, 0, 0.2f);
    effect.Mass = 1;
    effect.Distance = drawnOut;
    effect.Strength = 80;
    effect.Damping = 10;
    return effect;
}

void AddEffects(SceneObject& effects) {
    effects.Add<EffectManager>();
    AddEffect<FireKick>(effects, 0.25f, 0, 0).KickTime = 0.05f;
    AddSpringEffect<Stomp>(effects, -0.3f);

    Fall& fall = AddSpringEffect<Fall>(effects, 0);
    fall.Force = 1.5f;
    fall.ForceFrames = 3;

    ExplosionCFX& blast = AddSpringEffect<ExplosionCFX>(effects, -0.5f);
    blast.Size = 5;
    blast.Speed = 1200;

    SprintShake& shake = AddEffect<SprintShake>(effects, 1, 0.2f, 0.2f);
    shake.Size = 2;
    shake.Speed = 200;
}

CameraManager& AddCamera(SceneObject& object) {
    object.Tag = "MainCamera";
    object.Add<AudioListener>();
    object.Add<CollisionConfig>();
    object.Add<CameraCollision>();

    UnderwaterEffect& underwater = object.Add<UnderwaterEffect>();
    underwater.FogColor = Color::Hex(0x14707F);
    underwater.FogStartDistance = 25;

    CameraManager& manager = object.Add<CameraManager>();
    manager.RenderCamera = object.Add<Camera>();
    // The mask is inverted, so a layer added later is drawn by this camera unless it is listed
    // here too.
    manager.RenderCamera->CullingMask = ~LayerMask::Of(Layer::MiniMap, Layer::UI);
    return manager;
}

}

void AddCameraRig(Scene& scene) {
    AddCameraRigFor(scene, scene.Get<Player>()->Object());
}

void AddCameraRigFor(Scene& scene, SceneObject& target) {
    // The offset is in the target's own space. A target of normal scale at (10, 0, 0) that faces
    // along +x gets its camera at (6.5, 2.4, 0).
    constexpr Vec3 BehindTarget{0, 2.4f, -3.5f};
    SceneObject& rig = scene.Add(CameraInstance::RootName);
    // The camera is a child of the rig, not of the target, so it inherits none of the target's
    // movement. It knows whom to follow only through CameraTarget.
    CameraManager& manager = AddCamera(rig.AddChild("Camera", target.TransformPoint(BehindTarget), target.Rotation()));
    manager.CameraTarget = target;
    auto& onFoot = AddMode<ThirdPersonCameraModeBIG, ThirdPersonConfigBIG>(rig.AddChild("OnFootMode"));
    onFoot.SteeringSets = {"Aim", "SuperFly", "SuperFlySprint", "SuperFlyNearWalls"};
    // The view stays where the player left it; running sideways still draws it gently round.
    onFoot.AutoReset = false;
    // Of the six modes on the rig, this is the one that the manager is told to start with.
    manager.ActivateModeOnStart = onFoot;
    AddMode<VehicleCameraMode, CarConfig>(rig.AddChild("VehicleMode"));
    AddMode<FlyCameraMode, FlyConfig>(rig.AddChild("FlyMode"));
    AddMode<DeadCameraMode, DeadConfig>(rig.AddChild("DeadMode"));
    AddMode<ShopCameraMode>(rig.AddChild("ShopMode"));
    AddMode<EmptyCameraMode, EmptyConfig>(rig.AddChild("EmptyMode"));
    AddEffects(rig.AddChild("Effects"));

    SceneObject& input = rig.AddChild("CameraInput");
    input.Add<InputManager>();
    input.Add<ThirdPersonInput>();
}

Template CutsceneCameraModeTemplate() {
    return Template::Shared("CutsceneCameraMode", AddMode<LookAtCameraMode, EmptyConfig>);
}

}
