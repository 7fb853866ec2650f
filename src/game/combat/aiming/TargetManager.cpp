/*
 * Runs the crosshair with its auto-aim, and the ray casts of instant shots. A timed search stores
 * a target and its aim offset, and the frame step eases the crosshair image toward that target's
 * screen point or back home. Camera shots read the image's present position, so they go where the
 * crosshair has got to and not straight to the target. The casts end in CastWithRay, which sorts
 * what was hit.
 */
#include "game/combat/aiming/TargetManager.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/HitTargets.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/profile/BaseProfile.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

namespace {

/// A car or a two-wheeler has nothing to aim.
bool IsDrivingUnarmed() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Without a manager, or before a vehicle is known, the crosshair is not hidden on this ground.
    if (!interactions || !interactions->inVehicle || !interactions->LastDrivableVehicle) return false;
    const VehicleType kind = interactions->LastDrivableVehicle->GetVehicleType();
    return kind == VehicleType::Car || kind == VehicleType::Motorbike || kind == VehicleType::Bicycle;
}

/// A climber cannot shoot, and the camera looks over his back, where the crosshair would sit.
bool IsClimbingAWall(const Ref<Player>& player) {
    if (!player) return false;
    const Ref<AnimationController> motor = player->Object().Get<AnimationController>();
    return motor && motor->IsWallClimbing();
}

}

void TargetManager::OnStarted() {
    if (const auto interactions = PlayerInteractionsManager::Instance()) player = interactions->Player();
    if (!Camera) Camera = Engine::Camera::Main();
    if (!CrosshairImage) Log::Warning("Crosshair Image is not set!");
    // Without both widgets no search is scheduled and the saved setting is not loaded; OnFrame
    // makes the same test and does nothing.
    if (!CrosshairImage || !CrosshairStart) {
        UseAutoAim = false;
        return;
    }
    // Both points start at home, so the crosshair does not glide in from the screen's corner.
    ropeAimPosition = crosshairImagePosition = CrosshairStart->Position();
    Every(0, aimingUpdateRate, &TargetManager::SearchTarget);
    LoadAutoAim();
}

void TargetManager::SearchTarget() {
    // Cleared first, so that each early return below leaves no target behind.
    AutoAimTarget = nullptr;
    if (!IsEnabled()) return;

    // The search looks through the crosshair's home and not through its moved image, so a target
    // that has drawn the crosshair aside does not hold itself.
    const Ray ray = GetCameraScreenPointToRay();
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, Camera->FarClip, AimingLayerMask);
    const Ref<HitEntity> entity = hit ? hit->BodyObject().Get<HitEntity>() : nullptr;
    if (!entity || entity->IsDead() || entity->Faction == Faction::Player) return;
    AutoAimTarget = entity->Object();
    // Kept in the target's own axes and turned into world space when used, so it follows a target
    // that turns between searches.
    autoAimOffset = entity->NpcShootVectorOffset;
}

void TargetManager::OnFrame() {
    if (!CrosshairImage || !CrosshairStart) return;

    // Covers a share of what is left: at speed 1 and a 0.02 s frame, 2 percent of the remaining
    // way. The goal is the one that UpdateCrosshair set in the frame before.
    ropeAimPosition = Lerp(ropeAimPosition, crosshairImagePosition, autoAimPositioningSpeed * Time::Delta());
    if (UseAutoAim) CrosshairImage->Object().SetPosition(ropeAimPosition);
    UpdateCrosshair();
}

void TargetManager::UpdateCrosshair() {
    const bool isHidden = HideCrosshair || IsDrivingUnarmed() || IsClimbingAWall(player);
    CrosshairImage->SetEnabled(!isHidden);
    // While hidden, the goal is not refreshed and keeps its last value.
    if (isHidden) return;

    // A target that has been killed waits for the next search in its pool, far from where it stood.
    if (AutoAimTarget && !AutoAimTarget->IsActive()) AutoAimTarget = nullptr;
    crosshairImagePosition = AutoAimTarget && MoveCrosshair
                                 ? Camera->WorldToScreenPoint(AutoAimTarget->Position() + TargetLocalOffset())
                                 : CrosshairStart->Position();
    CrosshairImage->Tint = AutoAimTarget && ColorCrosshair && UseAutoAim ? Colors::Red : CrosshairColor;
}

Vec3 TargetManager::TargetLocalOffset() const {
    return AutoAimTarget ? AutoAimTarget->TransformDirection(autoAimOffset) : Vec3{};
}

Vec3 TargetManager::CurrCrosshairPosition() const {
    return CrosshairImage->Object().Position();
}

Ray TargetManager::GetCameraScreenPointToRay() const {
    return Camera->ScreenPointToRay(Vec2(CrosshairStart->Position()));
}

float TargetManager::RangeOf(float maxDistance) const {
    // A weapon reach of 0 thus becomes the far clip, not a shot of no length.
    return maxDistance > 0 ? maxDistance : Camera->FarClip;
}

// Where the crosshair's ray first meets something other than the shooter, or the point at the far
// clip when it meets nothing.
Vec3 TargetManager::AimPoint(const HitEntity& shooter) const {
    const Ray ray = Camera->ScreenPointToRay(Vec2(CurrCrosshairPosition()));
    const auto hit = SightPast(shooter, ray, Camera->FarClip, ShootingLayerMask);
    return hit ? hit->Point : ray.At(Camera->FarClip);
}

CastResult TargetManager::ShootFromCamera(const HitEntity& owner, Vec3 scatter, Ref<RangedWeapon> customWeapon) const {
    Vec3 direction;
    return ShootFromCamera(owner, scatter, direction, customWeapon ? customWeapon->AttackDistance : 0, customWeapon,
                           false);
}

// The camera only decides which point is aimed at; the shot itself runs from the muzzle or the
// body toward that point, so something between the two can stop it. The final direction, scatter
// included, is written to shotDirection.
CastResult TargetManager::ShootFromCamera(const HitEntity& owner, Vec3 scatter, Vec3& shotDirection,
                                          float maxShotDistance, Ref<RangedWeapon> customWeapon,
                                          bool humanoidShoot) const {
    // With no weapon given, the player must exist and hold a ranged one, as the result is
    // dereferenced unchecked.
    const RangedWeapon& weapon =
        customWeapon ? *customWeapon : *player->WeaponController()->CurrentWeapon().As<RangedWeapon>();
    Vec3 origin = weapon.Muzzle->Position();
    if (humanoidShoot) {
        const SceneObject& body = owner.Object();
        // Keeps the muzzle's sideways offset and replaces the rest: a muzzle at (0.3, 1.4, 0.8) in
        // body space becomes (0.3, 1, 0) with the default hold position.
        origin = body.TransformPoint({body.InverseTransformPoint(origin).x, HumanoidWeaponHoldPosition.y, 0});
    }

    Vec3 direction = Normalized(AimPoint(owner) - origin);
    // A negative dot product means that the aim point lies behind the muzzle, as when the
    // crosshair covers something very near. Shooting at it would send the shot backward, so the
    // camera's forward direction is taken.
    if (!weapon.IgnoreMuzzleDirection && Dot(direction, weapon.Muzzle->Forward()) < 0) {
        direction = Camera->Object().Forward();
    }
    // Scatter is added to a unit vector, so its size acts as an angle: 0.1 sideways turns the shot
    // by about 6 degrees.
    shotDirection = Normalized(direction + scatter);
    return CastWithRay(owner, {origin, shotDirection}, maxShotDistance);
}

CastResult TargetManager::ShootAt(const HitEntity& owner, Vec3 direction, float maxShootDistance) const {
    return ShootFromAt(owner, owner.Object().Position() + HumanoidWeaponHoldPosition, direction, maxShootDistance);
}

CastResult TargetManager::ShootFromAt(const HitEntity& owner, Vec3 fromPosition, Vec3 direction,
                                      float maxShootDistance) const {
    return CastWithRay(owner, {fromPosition, Normalized(direction)}, maxShootDistance);
}

// Expects a ray of unit direction. The result is filled in steps, and each early return hands back
// what is known so far: a miss keeps type None and the far end of the ray.
CastResult TargetManager::CastWithRay(const HitEntity& owner, const Ray& ray, float maxDistance) const {
    const float range = RangeOf(maxDistance);
    CastResult result{.HitPosition = ray.At(range), .HitVector = ray.Direction, .RayLength = range};
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, range, ShootingLayerMask);
    if (!hit) return result;

    result.TargetObject = hit->Object();
    result.TargetType = TargetType::Default;
    result.HitPosition = hit->Point;
    result.RayLength = hit->Distance;
    const Ref<HitEntity> entity = hit->Object().Get<HitEntity>();
    // The owner's own hit box stops the shot but is not reported as an entity.
    if (entity == &owner) return result;

    result.HitEntity = entity;
    // The dead and friends stay in HitEntity with type Default, so callers must look at the type
    // to know an enemy.
    if (!entity || entity->IsDead() || AreFriends(owner, *entity)) return result;

    result.TargetType = TargetType::Enemy;
    if (!entity.Is<VehicleStatus>()) return result;

    // A second ray goes on from the vehicle's skin and tests the character layer alone, so the
    // bodywork does not block it. An occupant found takes over the entity and the position, while
    // TargetObject and RayLength still describe the vehicle.
    const auto inside = Physics::Raycast(hit->Point, ray.Direction, VehiclePierceRange, CharacterLayerMask());
    if (const Ref<HitEntity> occupant = inside ? inside->Object().Get<HitEntity>() : nullptr) {
        result.HitPosition = inside->Point;
        result.HitEntity = occupant;
    }
    return result;
}

void TargetManager::LoadAutoAim() {
    UseAutoAim = BaseProfile::ResolveValue(AutoAimKey, true);
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
}

void TargetManager::SaveAutoAim() const {
    BaseProfile::StoreValue(UseAutoAim, AutoAimKey);
}

void TargetManager::ChangeAutoAim() {
    UseAutoAim = !UseAutoAim;
    if (AutoAimToggle) AutoAimToggle->SetOn(UseAutoAim);
    // With the setting off, OnFrame no longer moves the image, which would otherwise stay wherever
    // the last target had drawn it.
    CrosshairImage->Object().SetPosition(CrosshairStart->Position());
    SaveAutoAim();
}

}
