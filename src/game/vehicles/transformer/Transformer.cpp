/*
 * Turns a robot into a car and back with two coroutines that wait on timed clips. Transform is the
 * gate: it tests the cooldown and the room, then starts the coroutine that fits currentForm. While
 * transformating is set, no other attempt starts and root motion is off. Folding takes a car from
 * the pool, links its health to the robot's and makes the robot its child; unfolding detaches the
 * robot and returns the car before the clip plays out. DeInit cuts a change short and lets the
 * next Init run in full.
 */
#include "game/vehicles/transformer/Transformer.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/camera/effects/EffectManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/GameManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/input/InputManager.h"
#include "game/npc/BaseControllerNPC.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleLayers.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {
namespace {

constexpr ParameterId SpeedMultipler = "SpeedMultipler";
constexpr ParameterId Transformating = "Transformating";

constexpr float RobotRoomRayStart = 0.2f;  ///< Above the robot's standing point.
constexpr float RobotRoomHeight = 4;
constexpr float LightPropMass = 5;

void PlaySound(Vec3 position, TypeOfSound sound) {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) sounds->PlaySoundAtPoint(position, sound);
}

}

void Transformer::OnStarted() {
    // The bit comes from the terrain layer number. EnoughSpaceForCar takes it out of its mask, so
    // that what lies on that layer does not block the folding. The & 31 keeps the shift within 32
    // bits.
    bigDynamicLayer = 1 << (VehicleLayers::Get().terrainLayerNumber & 31);
    Init(TransformerForm::Robot);
}

void Transformer::Init(TransformerForm form) {
    // The unfolding coroutine may have called Init before OnStarted does; this test keeps the
    // later call from resetting the form in the middle of the change.
    if (inited) return;
    if (DebugLog) GameManager::DebugLog("Заинициэйтился");
    robotModel->SetActive(true);
    currentForm = form;
    if (!mainAnimator) mainAnimator = Object().Get<Animator>();
    if (!transformAnimator) transformAnimator = transformationModel->GetInChildren<Animator>(Inactive::Include);
    if (!mainController) mainController = Object().Get<AnimationController>();
    if (!baseNpc) baseNpc = Object().Get<BaseNPC>();
    transformationModel->SetActive(false);

    // Remembered once: an Init after a death, or in the middle of a change, would find it shrunk.
    if (!trColRemembered) {
        trColSize = transformationCollider->Size();
        trColCenter = transformationCollider->Center();
        trColRemembered = true;
    }
    transformationCollider->SetSize({});
    transformationCollider->Object().SetActive(false);

    owner = Object().Get<HitEntity>();
    dontGoThroughThings = Object().Get<DontGoThroughThings>();
    rb = Object().Get<RigidBody>();
    inited = true;
}

void Transformer::DeInit() {
    running.Stop();
    if (car) ReleaseCarHealth(*std::exchange(car, nullptr));
    transformationCollider->SetSize({});
    transformationCollider->Object().SetActive(false);
    transformationModel->SetActive(false);
    // Whatever the change had switched off comes back, so that the next life can move and change again.
    transformating = false;
    if (rb) rb->SetKinematic(false);
    if (mainAnimator) mainAnimator->SetEnabled(true);
    inited = false;
}

void Transformer::OnFrame() {
    if (isPlayer && inited && !transformating && InputManager::Instance()->GetInput(InputType::Action, false))
        Transform(nullptr, nullptr);
    if (mainAnimator) mainAnimator->ApplyRootMotion = !transformating;
}

void Transformer::OnPhysicsStep() {
    if (transformating && currentForm == TransformerForm::Robot) {
        // With 3.54 s for the clip, 1.77 s after the start gives t = 0.5: half the remembered size
        // at half the remembered centre. Clamping holds the full size once the time is over.
        const float t = Clamp01((Time::Now() - transformationStartTime) / timeToTransformation);
        transformationCollider->SetSize(trColSize * t);
        transformationCollider->SetCenter(trColCenter * t);
    }
    // Falls by 2 a second and stops at about -1. Effects sets it to 1 for a light prop, so the
    // next such sound waits about half a second.
    if (hitTimer > -1) hitTimer -= 2 * Time::Step;
}

void Transformer::Transform(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    // A refused attempt costs the cooldown too: with transformationTryCD at 1, a failure at 10 s
    // blocks further tries until 11 s.
    if (transformating || Time::Now() < transformationTryTime + transformationTryCD) return;
    transformationTryTime = Time::Now();
    if (currentForm == TransformerForm::Car) {
        if (EnoughSpaceForRobot()) running = Start(TransformToRobotCorutine(existingCar, target));
    } else if (EnoughSpaceForCar()) {
        running = Start(TransformToCarCorutine());
    }
    // Relies on Start running the coroutine up to its first wait: transformating is then set if a
    // change began, and still false if there was no room.
    PlaySound(Object().Position(), transformating ? TypeOfSound::TransformationMain : TypeOfSound::Fail);
}

bool Transformer::EnoughSpaceForCar() const {
    if (currentForm == TransformerForm::Car) return true;
    const SceneObject& box = transformationCollider->Object();
    // The collider itself is shrunk to zero by Init, so the remembered size is used. OverlapBox
    // takes half extents: a size of 4 at scale 1 gives 2.
    const Vec3 halfSize = box.LocalScale() * trColSize / 2.f;
    const LayerMask mask{SpaceCheckMask.Bits & ~static_cast<std::uint32_t>(bigDynamicLayer)};
    return Physics::OverlapBox(box.Position() + trColCenter, halfSize, box.Rotation(), mask).empty();
}

bool Transformer::EnoughSpaceForRobot() const {
    if (currentForm == TransformerForm::Robot || !Object().Parent()) return true;
    // The ray covers the stretch from 0.2 to 4.2 above the place where the robot would stand; a
    // hit in SpaceCheckMask refuses the change.
    const Vec3 origin = Object().Parent()->Position() - CarPlaceOffset() + Axis::Up * RobotRoomRayStart;
    return !Physics::Raycast(origin, Axis::Up, RobotRoomHeight, SpaceCheckMask);
}

Vec3 Transformer::CarPlaceOffset() const {
    const SceneObject& body = Object();
    return body.Right() * carOffset.x + body.Up() * carOffset.y + body.Forward() * carOffset.z;
}

Routine Transformer::TransformToCarCorutine() {
    transformating = true;
    if (isPlayer) {
        EnableLookIk(false);
        CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode("Default");
        EffectManager::Instance()->Create(CameraEffects::Type::SprintShake)->Stop();
    }
    co_await Seconds(timeToTPose);

    mainAnimator->SetEnabled(false);
    transformationStartTime = Time::Now();
    // Physics steps during the first wait have already scaled the collider by the old start time,
    // so it is emptied again before it is switched on and grows from nothing.
    transformationCollider->SetSize({});
    transformationCollider->Object().SetActive(true);
    rb->SetVelocity({});
    rb->SetKinematic(true);
    // The clip runs from car to robot, so folding plays it backwards: an animationDirection of 1
    // gives a speed of -1.
    ShowTransformation(true, -animationDirection);
    co_await Seconds(timeToTransformation);

    transformAnimator->SetBool(Transformating, false);
    transformationModel->SetActive(false);
    currentForm = TransformerForm::Car;
    transformationCollider->Object().SetActive(false);
    if (isPlayer) mainController->ExitAnimEnd();

    // Set up while inactive, so that it wakes with the robot's health and place.
    SceneObject& form = PoolManager::Instance()->GetFromPool(
        static_cast<const Template&>(carPrefab), Object().Position() + CarPlaceOffset(), Object().Rotation());
    form.SetActive(false);
    car = form;
    VehicleStatus& status = *form.Get<DrivableVehicle>()->GetVehicleStatus();
    status.Health.Setup(owner->Health.Current, owner->Health.Max);
    status.HealthPartner = owner;
    status.Defence.Set(owner->Defence);
    status.Faction = owner->Faction;
    // If the car goes back to the pool by a route other than ReturnCar, this event still breaks
    // the health link before the car is used again.
    PoolManager::Instance()->AddBeforeReturnEvent(form, {this, &Transformer::ReleaseCarHealth});

    form.SetActive(true);
    form.Get<RigidBody>()->SetVelocity(rb->Velocity());
    // From here EnoughSpaceForRobot finds the car as the robot's parent. The robot model has been
    // off since ShowTransformation, so the rider stays unseen.
    Object().SetParent(form);

    if (isPlayer) {
        PlayerInteractionsManager::Instance()->InstantEnterVehicle(*form.Get<DrivableVehicle>(), true);
        transformating = false;
        mainController->ExitAnimStart();
    } else {
        transformating = false;
        SetCurrentControllerEnabled(false);
    }
}

Routine Transformer::TransformToRobotCorutine(Ref<SceneObject> existingCar, Ref<HitEntity> target) {
    transformating = true;
    if (existingCar) {
        // A robot just taken from the pool may not have started yet, and the steps below need the
        // body and animators that Init finds. For one already set up this does nothing.
        Init(TransformerForm::Robot);
        car = existingCar;
    }
    rb->SetKinematic(true);
    if (isPlayer) {
        EnableLookIk(false);
    } else {
        SetCurrentControllerEnabled(false);
    }
    robotModel->SetActive(false);
    ShowTransformation(true, animationDirection);

    // The order matters: an NPC robot must stop being the car's child before the car goes to the
    // pool, and the car's place is read before it is given up. All this precedes the wait, so a
    // DeInit during the clip has no car left to release.
    LeaveCar();
    PlaceBesideCar(*car);
    ReturnCar();
    if (DebugLog) GameManager::DebugLog("Начал проигрывать трансформацию");
    co_await Seconds(timeToTransformation);

    if (DebugLog) GameManager::DebugLog("Закончил проигрывать трансформацию");
    transformAnimator->SetBool(Transformating, false);
    robotModel->SetActive(true);
    transformationModel->SetActive(false);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    rb->SetKinematic(false);
    if (isPlayer) {
        EnableLookIk(true);
        mainController->ExitAnimEnd();
    } else {
        SetCurrentControllerEnabled(true);
        if (target) {
            baseNpc->ChangeController(BaseNPC::NPCControllerType::Smart);
            if (const Ref<SmartHumanoidController> brain = baseNpc->Brain()) {
                brain->AddTarget(target, false);
                brain->InitBackToDummyLogic();
            }
        }
    }
    // Cleared last, so that no new change can start while the body and its controllers are being
    // handed back.
    transformating = false;
}

void Transformer::ResetToRobotForm() {
    LeaveCar();
    if (car) {
        PlaceBesideCar(*car);
        ReturnCar();
    }
    // In car form the robot is hidden and kinematic; nothing else would bring it back.
    robotModel->SetActive(true);
    mainAnimator->SetEnabled(true);
    currentForm = TransformerForm::Robot;
    rb->SetKinematic(false);
    if (isPlayer) {
        mainController->ExitAnimEnd();
    } else {
        SetCurrentControllerEnabled(true);
    }
}

void Transformer::LeaveCar() {
    if (isPlayer) {
        mainController->ExitAnimStart();
        if (dontGoThroughThings) dontGoThroughThings->previousPosition = Object().Position();
        PlayerInteractionsManager::Instance()->InstantExitVehicle();
    } else {
        Object().SetParent(nullptr);
    }
}

void Transformer::PlaceBesideCar(const SceneObject& form) {
    Object().SetPosition(form.Position() - CarPlaceOffset());
    // Only the level part of the car's heading is used, so the robot stands upright even when the
    // car is tilted.
    Object().SetRotation(LookRotation(Flat(form.Forward()), Axis::Up));
}

void Transformer::ReturnCar() {
    // A car must be set, since the result is dereferenced. The field is emptied before the pool
    // raises its return event.
    SceneObject& form = *std::exchange(car, nullptr);
    ReleaseCarHealth(form);
    PoolManager::Instance()->ReturnToPool(form);
}

void Transformer::ReleaseCarHealth(SceneObject& form) {
    const Ref<DrivableVehicle> vehicle = form.Get<DrivableVehicle>();
    const Ref<VehicleStatus> status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    // ReturnCar releases first, and the pool's return event may then call here again; the second
    // call finds no partner and does nothing. The test also spares a car that carries another
    // robot's health.
    if (!status || status->HealthPartner != owner) return;
    status->HealthPartner = nullptr;
    status->Health.Setup();
}

void Transformer::ShowTransformation(bool shown, float speed) {
    robotModel->SetActive(!shown);
    transformationModel->SetActive(shown);
    // From the first state, so that the clip starts from its right end whichever way it last ran.
    transformAnimator->Rebind();
    transformAnimator->SetFloat(SpeedMultipler, speed);
    transformAnimator->SetBool(Transformating, shown);
}

void Transformer::SetCurrentControllerEnabled(bool enabled) {
    if (!baseNpc) return;
    if (const Ref<BaseControllerNPC> controller = baseNpc->CurrentController()) controller->SetEnabled(enabled);
}

void Transformer::EnableLookIk(bool enabled) {
    if (mainController) mainController->UseIkLook = enabled;
}

void Transformer::OnContact(const Contact& collision) {
    Effects(collision);
}

// Speeds up to 7 are silent. Above that, a character gives CarHitHuman; a small prop with no rigid
// body gives CarHit at 12 and StrongCarHit from 30; one with a body sounds only if it is under 5
// kg and hitTimer has run down below zero.
void Transformer::Effects(const Contact& collision) {
    const VehicleLayers& layers = VehicleLayers::Get();
    const SceneObject& other = *collision.OtherObject;
    if (other.Layer() == layers.terrainLayerNumber) return;
    const float v = std::abs(collision.ClosingSpeed());
    if (other.Layer() == layers.chatacterLayerNumber) {
        if (v > relativeSpeedForHitSmallDynamic) PlaySound(collision.Point, TypeOfSound::CarHitHuman);
        return;
    }
    if (other.Layer() != layers.smallDynamicLayerNumber || v <= relativeSpeedForHitSmallDynamic) return;
    if (!collision.OtherBody) {
        PlaySound(collision.Point, v < relativeSpeedForStrongHit ? TypeOfSound::CarHit : TypeOfSound::StrongCarHit);
    } else if (collision.OtherBody->Mass() < LightPropMass && hitTimer < 0) {
        hitTimer = 1;
        PlaySound(collision.Point, TypeOfSound::CarHitHuman);
    }
}

}
