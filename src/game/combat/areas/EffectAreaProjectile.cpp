/*
 * On contact, deals the direct hit, sets off an explosion, leaves a pooled effect area on the spot
 * and retires the projectile.
 */
#include "game/combat/areas/EffectAreaProjectile.h"

#include "engine/physics/Contact.h"
#include "game/combat/areas/EffectArea.h"
#include "game/combat/explosions/Explosion.h"
#include "game/core/pool/PoolManager.h"

namespace Game {

void EffectAreaProjectile::OnContact(const Contact& contact) {
    Strike(contact, HitDamageType, DefenceIgnorance);
    const Vec3 position = Object().Position();
    PlaceExplosion(position).Init(currentOwner, ExplosionDamage, ExplosionRange);

    PoolManager& pool = *PoolManager::Instance();
    EffectArea& area = pool.GetFromPool(AreaEffectPrefab, position, LookRotation(-position, contact.Impulse));
    area.Activate(currentOwner);
    // The delay counts from now, so the effect's own time is added: 3 s of effect and a
    // ReturnToPoolDelay of 5 make 8 s.
    pool.ReturnToPoolWithDelay(area.Object(), ReturnToPoolDelay + area.EffectDuration);
    DeInit();
}

}
