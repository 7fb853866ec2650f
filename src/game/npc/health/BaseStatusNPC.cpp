/*
 * Takes an NPC through being hit, being struck or carried too fast, and dying. Hits and hard
 * contacts end in HitEntity::OnHit, contacts and excess speed also in the OnContactSpecific hook,
 * and death drops loot before the body is pooled.
 */
#include "game/npc/health/BaseStatusNPC.h"

#include "engine/physics/Physics.h"
#include "game/characters/damage/EntityManager.h"
#include "game/core/GameManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/progression/stats/StatsManager.h"

namespace Game {
namespace {

bool IsLucky(StatsList chance) {
    constexpr float Certain = 50;
    // The stat is a chance out of 50: a value of 10 gives 0.2, so the draw must exceed 0.8, which
    // happens about one time in five. At 0 the draw would have to exceed 1.
    return Random::Value() > 1 - StatsManager::Instance()->GetPlayerStat(chance) / Certain;
}

}

void BaseStatusNPC::OnCreated() {
    BaseNPC = Object().Get<Game::BaseNPC>();
}

void BaseStatusNPC::Init() {
    Initialization(true);
    // The last hit of an earlier life must neither throw this one's ragdoll nor take the blame for its death.
    LastHitOwner = nullptr;
    LastDamage = 0;
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (Dead) return;
    // The alarm goes out before the damage, because a fatal hit sends the NPC to its pool. Damage
    // without an owner, such as drowning, alarms nobody.
    if (owner) EntityManager::Instance()->OverallAlarm(owner, this, Object().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnStatusAlarm(HitEntity& disturber) {
    BaseNPC->OnAlarm(disturber);
}

void BaseStatusNPC::OnContact(const Contact& contact) {
    const float impact =
        Knockdown::Impact(Object(), contact, OnBigDynamicCollisionForceCounter, OnBackCollisionRelativeForceCouter);
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;
    OnHit(DamageType::Collision, Knockdown::FindCollisionDriver(contact), impact, contact.Point,
          Normalized(contact.Normal));
    // The hook runs even if the hit has just killed the NPC, so overrides must cope with Dead.
    OnContactSpecific();
}

void BaseStatusNPC::VelocityCheck() {
    // A speed of exactly 8 is still tolerated.
    if (speedGauge.Read(Object().Position(), slowUpdateProc.DeltaTime()) > MinVelocityToFall) OnContactSpecific();
}

void BaseStatusNPC::OnDie() {
    if (Dead) return;
    HitEntity::OnDie();
    // The loot is placed around the body, so it must be dropped while the body is still where it
    // died.
    DropPickup();
    PoolManager::Instance()->ReturnToPool(Object());
}

bool BaseStatusNPC::DropsEnergy() const {
    return isTransformer && GameManager::Instance()->IsTransformersGame;
}

void BaseStatusNPC::DropPickup() {
    // The two draws are independent, so one death can leave up to three pickups; they land to the
    // right, in front and behind to keep apart.
    const bool dropsHealth = IsLucky(StatsList::HealthPickupChance);
    const bool dropsArmor = IsLucky(StatsList::BodyArmorPickupChance);
    PickUpManager& loot = *PickUpManager::Instance();
    const SceneObject& body = Object();

    if (DropsEnergy()) {
        loot.GenerateEnergyOnPoint(body.Position() + body.Right());
    } else {
        loot.GenerateMoneyOnPoint(body.Position() + body.Right());
    }
    if (dropsHealth) {
        loot.GenerateHealthPackOnPoint(body.Position() + body.Forward(), PickUpManager::HealthPackType::Large);
    }
    if (dropsArmor) loot.GenerateBodyArmorOnPoint(body.Position() - body.Forward());
}

}
