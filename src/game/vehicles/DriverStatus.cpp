/*
 * Puts a target where a vehicle's driver sits. Init ties the pooled box to a puppet or to the
 * player and copies that driver's health, defence and faction. Hits on a puppet wear down the
 * box's own health, while the player's are handed to the player. OnDie tells whichever of the two
 * sits there.
 */
#include "game/vehicles/DriverStatus.h"

#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/vehicles/DummyDriver.h"

namespace Game {

void DriverStatus::Init(SceneObject& originalDriverGO, bool Vulnerable) {
    HitEntity::Initialization(true);
    inArmoredVehicle = !Vulnerable;
    dummyDriver = originalDriverGO.Get<DummyDriver>();
    playerScript = dummyDriver ? nullptr : originalDriverGO.Get<Player>();
    // The numbers come from the NPC template, so a reused box starts each ride with the template's
    // health, not what the last driver had left.
    if (dummyDriver) TakeAfter(*dummyDriver->DriverNPC.Prototype().Get<HitEntity>());
    if (playerScript) TakeAfter(*playerScript);
}

void DriverStatus::TakeAfter(const HitEntity& driver) {
    Health.Setup(driver.Health.Current, driver.Health.Max);
    Defence = driver.Defence;
    Faction = driver.Faction;
}

void DriverStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                         float defenceReduction) {
    const bool isTheVehicle = playerScript && playerScript->IsTransformer;
    // Armour stops all but Instant damage, so a bullet does nothing here while a burning vehicle
    // still hurts its driver.
    if (damageType != DamageType::Instant && inArmoredVehicle && !isTheVehicle) return;
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    if (playerScript) {
        playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    } else {
        HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    }
}

// The seated body takes no steps of its own, so nothing else would let the water reach it.
void DriverStatus::Drowning(float waterHeight, float drowningDamageCounter) {
    if (playerScript) playerScript->Drowning(waterHeight, drowningDamageCounter);
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    if (playerScript) PlayerInteractionsManager::Instance()->DieInCar();
    if (dummyDriver) dummyDriver->DriverDie();
    // Goes last: the return runs the puppet's handler, which takes this box off the vehicle as its
    // current driver.
    PoolManager::Instance()->ReturnToPool(Object());
}

}
