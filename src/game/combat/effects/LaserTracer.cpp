/*
 * Draws beams after each attack of the weapon on the same object. ShootLaser asks Muzzles where
 * they start, and LineFromMuzzle takes a beam from the pool on first use and rewrites its points
 * at every shot. OnFrame empties the points once LifeTime has passed, but the beams stay taken
 * until deactivation returns them.
 */
#include "game/combat/effects/LaserTracer.h"

#include "engine/render/sprites/LineRenderer.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/pool/PoolManager.h"

namespace Game {
namespace {

constexpr float LengthWithoutHit = 100;

}

void LaserTracer::OnCreated() {
    currentRangedWeapon = Object().Get<RangedWeapon>();
    currentRangedWeapon->AfterAttackEvent.Subscribe(this, [this](Weapon&) { ShootLaser(); });
}

std::vector<Ref<SceneObject>> LaserTracer::Muzzles() const {
    return {currentRangedWeapon->Muzzle};
}

std::vector<Ref<SceneObject>> FireEyesTracer::Muzzles() const {
    // Needs the weapon to be a FireEyes, since the result of the cast is used unchecked.
    return {currentRangedWeapon->Muzzle, currentRangedWeapon.As<FireEyes>()->SecondMuzzle};
}

void LaserTracer::ShootLaser() {
    lastLaserTime = Time::Now();
    if (!IsLive()) return;

    const auto muzzles = Muzzles();
    // Keeps the beams of earlier shots; new slots are null until LineFromMuzzle fills them.
    beams.resize(muzzles.size());
    for (std::size_t i = 0; i < muzzles.size(); ++i) LineFromMuzzle(*muzzles[i], beams[i]);
}

void LaserTracer::LineFromMuzzle(const SceneObject& muzzle, Ref<LineRenderer>& beam) const {
    const Ray path{muzzle.Position(), Normalized(currentRangedWeapon->LastHitDirectionVector)};
    const Vec3 end = currentRangedWeapon->LastHitPosition;
    // A last hit position of zero counts as no hit.
    const float length = Approximately(end, Vec3{}) ? LengthWithoutHit : Distance(path.Origin, end);

    if (!beam) beam = PoolManager::Instance()->GetFromPool(LaserPrefab);
    beam->Points = {path.Origin};
    // Kinks lie strictly between the ends: a length of 12 with segments of 5 gives kinks at 5 and
    // 10, and a length of 10 gives just the one at 5. The end point is added without scatter.
    for (float kink = 1; kink < length / SegmentLength; ++kink) {
        const float right = Random::Range(-LaserScatter, LaserScatter);
        const float up = Random::Range(-LaserScatter, LaserScatter);
        beam->Points.push_back(path.At(kink * SegmentLength) + muzzle.Right() * right + muzzle.Up() * up);
    }
    beam->Points.push_back(path.At(length));
}

void LaserTracer::OnFrame() {
    if (Time::Now() > lastLaserTime + LifeTime) HideBeams();
}

void LaserTracer::HideBeams() {
    for (const Ref<LineRenderer>& beam : beams) {
        if (beam) beam->Points.clear();
    }
}

void LaserTracer::OnDeactivated() {
    HideBeams();
    // Emptying the member first makes the next shot take new beams, and not write to ones that are
    // back in the pool.
    for (const Ref<Component> beam : std::exchange(beams, {})) {
        if (PoolManager::HasInstance()) PoolManager::Instance()->ReturnToPool(beam);
    }
}

}
