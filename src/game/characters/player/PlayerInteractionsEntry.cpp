/*
 * Takes the player from standing beside a vehicle to sitting in it. GetIntoVehicle checks that an
 * entry may start and picks a routine by vehicle kind, which either sends the player walking to a
 * door or goes straight to InteractionWithVehicle. That call attaches the body to the vehicle and
 * starts the glide that OnFrame runs; while the motor's TweakStart is set, OnLateFrame bends the
 * bones into the seat's pose. LastDrivableVehicle, the noted skeletons and the tweak timer are
 * shared by these steps, so Drive must come before the seat bones are looked up.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/SuperKick.h"
#include "game/characters/sensors/WaterSensor.h"
#include "game/core/music/RadioManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/DummyDriver.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/bike/DrivableBike.h"
#include "game/vehicles/motorcycle/MotorcycleSpecific.h"

namespace Game {
namespace {

using Door = DrivableVehicle::VehiclePointsContainer::Door;

// Seconds for which OnLateFrame goes on blending the bones before the seated pose counts as
// settled.
constexpr float SeatTweenTime = 3;
constexpr float GetInMotorcycleAnimationLength = 2;
// Compared with a squared length, so the glide ends at about 0.32 units from the door.
constexpr float AtTheDoorSquared = 0.1f;
/// A motorbike whose up axis rises less than this is lying on its side.
constexpr float LeastUprightness = 0.2f;

AnimationController& Motor() {
    return *PlayerManager::Instance()->AnimationController;
}

// HandBackVehicle tests the same HasRadio flag when it switches the radio off, so the two must
// change together.
void TurnOnRadio(const DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab->HasRadio) RadioManager::Instance()->EnableRadio();
}

// Main is the left side of a motorbike. The side is worked out afresh from the given position on
// each call.
SceneObject& NearerSide(DrivableVehicle& motorbike, Vec3 position) {
    return motorbike.VehiclePoints.At(motorbike.PointOnTheLeft(position) ? Door::Main : Door::OtherSide);
}

}

void PlayerInteractionsManager::GetIntoVehicle() {
    // Covers every stage of an entry already under way: the seat blend, the finished entry and the
    // glide to the door.
    const bool busy = Motor().TweakStart || inVehicle || MovePlayerToVehicle || *SuperKick::isInKickState;
    // A robot only ever drives its own car form: in any other vehicle nothing would carry its body.
    const bool robot = Player()->IsTransformer;
    // The vehicle is tested first because IsAbleToInteractWithVehicle and the switch below both
    // dereference it.
    if (!LastDrivableVehicle || busy || robot || !IsAbleToInteractWithVehicle() || !Motor().AnimOnGround ||
        !Player()->IsLive())
        return;
    switch (LastDrivableVehicle->GetVehicleType()) {
        case VehicleType::Car: return GetInCar();
        case VehicleType::Motorbike: return GetInMoto();
        case VehicleType::Bicycle: return GetInBike();
        case VehicleType::Copter: return GetInHelicopter();
        case VehicleType::Tank:
        case VehicleType::Mech: return GetInClosedCabin();
        default: return;
    }
}

void PlayerInteractionsManager::GetInCar() {
    tweakTimeOut = SeatTweenTime;
    Vec3 offset;
    // A blocked main door cannot be walked to, so the entry starts from where the player stands.
    // The offset is only there to satisfy the call.
    if (LastDrivableVehicle->IsDoorBlockedOffset(Player()->BlockedLayerMask, Player()->Object(), offset, true)) {
        InteractionWithVehicle();
    } else {
        WalkTo(LastDrivableVehicle->VehiclePoints.At(Door::Main));
    }
}

void PlayerInteractionsManager::GetInMoto() {
    SceneObject& bike = LastDrivableVehicle->Object();
    // Up().y is the cosine of the tilt, so 0.2 means about 78 degrees from upright. A bike leaning
    // further is lifted by one unit first, to leave room for it to be righted.
    if (bike.Up().y <= LeastUprightness) bike.Translate(Axis::Up, Space::World);
    for (const auto& wheel : bike.GetAllInChildren<SimpleWheelController>()) wheel->ResetWheelCollider();
    bike.SetForward(bike.Forward());
    // The lock holds while the player walks over and rides. GetOutOfMoto releases it when the
    // rider jumps off at speed.
    LastDrivableVehicle->MainRigidbody()->SetLocks({.Z = true});
    LastDrivableVehicle->MainRigidbody()->SetVelocity({});
    tweakTimeOut = SeatTweenTime;
    // Chosen after the bike has been lifted and turned, so that the side matches its final pose.
    WalkTo(NearerSide(*LastDrivableVehicle, Player()->Object().Position()));
}

void PlayerInteractionsManager::GetInBike() {
    SceneObject& bike = LastDrivableVehicle->Object();
    const Vec3 angles = bike.EulerAngles();
    // Pitch and heading stay and only the roll goes: angles of (10, 90, 60) become (10, 90, 0).
    bike.SetRotation(Euler(angles.x, angles.y, 0));
    LastDrivableVehicle->MainRigidbody()->SetLocks({.Z = true});
    tweakTimeOut = SeatTweenTime;
    WalkTo(LastDrivableVehicle->VehiclePoints.At(Door::Main));
}

void PlayerInteractionsManager::GetInHelicopter() {
    // Refused before anything is changed, so a helicopter in the water keeps its pose.
    if (LastDrivableVehicle->WaterSensor->InWater()) return;
    SceneObject& helicopter = LastDrivableVehicle->Object();
    const Vec3 angles = helicopter.EulerAngles();
    helicopter.SetRotation(Euler(angles.x, angles.y, 0));
    tweakTimeOut = SeatTweenTime;
    WalkTo(LastDrivableVehicle->VehiclePoints.At(Door::Main));
}

void PlayerInteractionsManager::GetInClosedCabin() {
    // InteractionWithVehicle makes the same test, but by then the model would be hidden and an
    // early return would leave the player invisible. LeaveByKind shows the model again on the way
    // out.
    if (!InteractionsAllowed()) return;
    Player()->rootModel->SetActive(false);
    InteractionWithVehicle();
}

// Only sets the goal of the walk. The obstacle is listed so that RemoveObstacles can take it away
// once the entry begins.
void PlayerInteractionsManager::WalkTo(SceneObject& door) {
    Player()->MoveToCar = true;
    Player()->CarToMove = door;
    AddObstacle(*LastDrivableVehicle);
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    if (!InteractionsAllowed()) return;
    RemoveObstacles();
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    const Ref<DummyDriver> puppet = vehicle.Object().GetInChildren<DummyDriver>();
    // True only when a living driver sits in the vehicle. GlideTarget then leads the player to the
    // point for dragging the driver out instead of the main door.
    forceEnter = puppet && !puppet->DriverDead && puppet->HaveDriver();
    TurnOnRadio(vehicle);
    // Starts the glide in OnFrame; until it ends, IsPossibleGetOut refuses an exit.
    MovePlayerToVehicle = true;
    vehicle.Drive(*Player());

    NoteSkeleton();
    // Reads the seat through the vehicle's controller, so it has to follow Drive.
    driverHips = GetDriverHips(vehicle);
    // As a child of the vehicle the body keeps up with it if it moves during the glide.
    Player()->Object().SetParent(vehicle.Object());
    Player()->GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.controller->Animate(vehicle);
    // Depends on the puppet being there, not on its being alive: a motorbike with one gives a
    // delay of 2, everything else 0.
    const bool riderInTheWay = puppet && vehicle.GetVehicleType() == VehicleType::Motorbike;
    Player()->ProceedDriverStatus(vehicle, true, riderInTheWay ? GetInMotorcycleAnimationLength : 0);
    if (puppet) puppet->InitOutOfVehicle(forceEnter, Player(), IsReplaceOnRagdollAfterAnimation());
    AnnounceEntry();
}

// Seats the player without the walk or the gradual blend. A transformer gets no seat pose and no
// glide, since its body is not placed on a seat.
void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    LastDrivableVehicle = vehicle;
    TurnOnRadio(vehicle);
    NoteSkeleton();
    if (!isTransformer) {
        // The seat comes with the drive controller.
        vehicle.Drive(*Player());
        driverHips = GetDriverHips(vehicle);
        Player()->Object().SetParent(vehicle.Object());
        // A factor of 1 puts the hips exactly on the seat in a single call.
        MoveCharacterToSitPosition(*characterHips, *driverHips, 1);
        MovePlayerToVehicle = true;
    }
    Player()->GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.Drive(*Player());
    Player()->ProceedDriverStatus(vehicle, true, 0);
    AnnounceEntry();
}

// Keeps the bones that the exit code later puts back under the player, and restarts the timer so
// that each entry gets its full blending time.
void PlayerInteractionsManager::NoteSkeleton() {
    skeletonOfCharacter = Player()->GetMetarig();
    characterHips = Player()->GetHips();
    tweakTimer = 0;
}

// Besides returning the hips it stores skeletonInVehicle, which SwitchSkeletons needs later. The
// vehicle's skeleton must use the bone names "metarig" and "hips".
Ref<SceneObject> PlayerInteractionsManager::GetDriverHips(const DrivableVehicle& vehicle) {
    // A bicycle carries its own rider skeleton, which its animator poses.
    const Ref<DrivableBike> bike = vehicle.Object().Get<DrivableBike>();
    skeletonInVehicle = bike ? bike->metarig : vehicle.controller->VehicleSpecific->PlayerSkeleton()->Find("metarig");
    return skeletonInVehicle->Find("hips");
}

void PlayerInteractionsManager::AnnounceEntry() {
    ClearNearestVehicle();
    // The wait flag holds the get-out button back until the delay in OutVehicleButton has passed.
    SwitchInOutVehicleButtons(false, true, true);
    const std::string model = EnumName(LastDrivableVehicle->VehicleSpecificPrefab->Name);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::SitInCar, model);
    MiniMap::Instance()->Target = LastDrivableVehicle->Object();
    // Set before the quest arrow is refreshed, so that the refresh already sees the player as
    // seated.
    inVehicle = true;
    if (GameEventManager::HasInstance()) GameEventManager::Instance()->RefreshQwestArrow();
}

void PlayerInteractionsManager::OnFrame() {
    // A vehicle that vanishes during the glide ends it here, before GlideTarget would dereference
    // it.
    if (!LastDrivableVehicle) MovePlayerToVehicle = false;
    if (!MovePlayerToVehicle) return;
    SceneObject& body = Player()->Object();
    const SceneObject& door = GlideTarget();
    // Covers a share of the remaining distance each frame: at speed 5 and a frame of 0.02 s, a
    // tenth of it. The approach slows down and never quite arrives, hence the threshold and the
    // final snap below.
    body.SetPositionAndRotation(Lerp(body.Position(), door.Position(), Time::Delta() * MovePlayerToVehicleSpeed),
                                Slerp(body.Rotation(), door.Rotation(), RotatePlayerToVehicleSpeed));
    if (LengthSquared(door.Position() - body.Position()) >= AtTheDoorSquared) return;
    MovePlayerToVehicle = false;
    body.SetPositionAndRotation(door.Position(), door.Rotation());
    // The body now rides with the vehicle, so navigation must not go on steering it.
    if (Player()->agent) Player()->agent->SetEnabled(false);
}

// Motorbikes use the nearer side even when a driver has to be thrown off; other kinds choose by
// forceEnter.
SceneObject& PlayerInteractionsManager::GlideTarget() const {
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (vehicle.GetVehicleType() == VehicleType::Motorbike) return NearerSide(vehicle, Player()->Object().Position());
    return vehicle.VehiclePoints.At(forceEnter ? Door::DraggingOut : Door::Main);
}

void PlayerInteractionsManager::OnLateFrame() {
    if (!Motor().TweakStart) return;
    // A get-in clip that plays on after the player has left must not pull the body back onto the seat.
    if (!inVehicle) return StopTweakingSkeleton();
    // A running animator would overwrite the bones that are posed by hand below.
    Motor().MainAnimator->SetEnabled(false);
    // On the frame when the time runs out the flag is cleared, yet the blend below is still
    // applied once more; from the next frame the method returns at the top.
    if (tweakTimer > tweakTimeOut) {
        StopTweakingSkeleton();
        sitInVehicle = true;
        SetHandsOnHandlebar(true);
    } else {
        tweakTimer += Time::Delta();
    }
    const float TweakingTic = LastDrivableVehicle->ToSitPositionLerpTic;
    MoveCharacterToSitPosition(*characterHips, *driverHips, TweakingTic);
    TweakingSkeleton(*characterHips, *driverHips, TweakingTic);
}

// Moves the hips under the seat's own parent, so they belong to the vehicle until
// ResetCharacterHipsParent brings them back. The poses are blended in world space, and a tic of 1
// copies the sample.
void PlayerInteractionsManager::MoveCharacterToSitPosition(SceneObject& character, const SceneObject& sample,
                                                           float tic) {
    character.SetParent(sample.Parent());
    character.SetPositionAndRotation(Lerp(character.Position(), sample.Position(), tic),
                                     Slerp(character.Rotation(), sample.Rotation(), tic));
}

// Walks both skeletons together and pairs bones by name; a bone without a namesake is skipped with
// its whole subtree. Only rotations are copied, so the player keeps his own proportions. A parent
// turns before its children because it carries them along.
void PlayerInteractionsManager::TweakingSkeleton(SceneObject& character, const SceneObject& sample, float tic) {
    character.SetRotation(Slerp(character.Rotation(), sample.Rotation(), tic));
    for (SceneObject* child : character.Children()) {
        if (const Ref<SceneObject> namesake = sample.Find(child->Name)) TweakingSkeleton(*child, *namesake, tic);
    }
    const VehicleType kind = LastDrivableVehicle->GetVehicleType();
    // Kinds without a handlebar count as seated from the first blending step; bicycles and
    // motorbikes wait for the timer in OnLateFrame.
    if (kind != VehicleType::Bicycle && kind != VehicleType::Motorbike) sitInVehicle = true;
}

// With `on`, the player's skeleton takes its place beside the seat's; without it, the skeleton
// returns to the player's model. Nothing happens until an entry has noted both skeletons.
void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (!skeletonOfCharacter || !skeletonInVehicle) return;
    if (on) {
        // The seat skeleton goes last among its siblings, so that the bicycle's animator binds the player's bones.
        const Ref<SceneObject> place = skeletonInVehicle->Parent();
        skeletonOfCharacter->SetParent(place);
        // The animator poses the bones below the root, so the root itself must stand where the seat's does.
        skeletonOfCharacter->SetLocalPose({.Position = skeletonInVehicle->LocalPosition(),
                                           .Rotation = skeletonInVehicle->LocalRotation(),
                                           .Scale = skeletonOfCharacter->LocalScale()});
        skeletonInVehicle->SetParent(Object());
        skeletonInVehicle->SetParent(place);
        const Ref<DrivableBike> bike = LastDrivableVehicle ? LastDrivableVehicle.As<DrivableBike>() : nullptr;
        if (isAnimatorRebind && bike && bike->animator()) bike->animator()->Rebind();
        return;
    }
    skeletonOfCharacter->SetParent(Player()->rootModel);
    if (!isAnimatorRebind) return;
    Motor().MainAnimator->Rebind();
    // Zeroed after the rebind, so that the root ends at the model's origin whatever pose it
    // brought from the vehicle.
    skeletonOfCharacter->SetLocalPosition({});
    skeletonOfCharacter->SetLocalRotation({});
}

void PlayerInteractionsManager::StopTweakingSkeleton() {
    Motor().TweakStart = false;
    tweakTimer = 0;
}

// Does nothing for a vehicle without motorcycle hand controls, so callers need not check the kind
// first.
void PlayerInteractionsManager::SetHandsOnHandlebar(bool on) {
    const Ref<VehicleController> controller = LastDrivableVehicle ? LastDrivableVehicle->controller : nullptr;
    const Ref<MotorcycleSpecific> motorcycle =
        controller ? controller->VehicleSpecific.As<MotorcycleSpecific>() : nullptr;
    if (!motorcycle || !motorcycle->HandsIKController) return;
    std::vector<MyCustomIK::Limb>& limbs = motorcycle->HandsIKController->Limbs;
    // The hands must be the first two entries of Limbs; later limbs are left as they are.
    constexpr std::size_t Hands = 2;
    for (std::size_t limb = 0; limb < std::min(Hands, limbs.size()); ++limb) {
        // The seated pose is the one that the arms bend from.
        if (on) limbs[limb].Initialialization();
        limbs[limb].IsEnabled = on;
    }
}

}
