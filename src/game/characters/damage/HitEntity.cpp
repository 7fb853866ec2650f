/*
 * Applies damage to an entity and takes it through death and back to life. OnHit() reduces the
 * damage by defence and records it, Suffer() takes it from armour or health, and OnDie() announces
 * the death. Armour and health kits protect only the body the player has now. Initialization() and
 * Resurrect() both end the dead state through ComeAlive(), which registers the entity as living
 * again.
 */
#include "game/characters/damage/HitEntity.h"

#include "game/characters/damage/EntityManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/combat/effects/HitEffects.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/pickups/PickUpManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

namespace {

/// However little armour is left, it takes the whole hit.
bool AbsorbWithArmor(DamageType damageType, float damage) {
    if (damageType == DamageType::Instant || damageType == DamageType::Water) return false;
    const Ref<BodyArmorManager> armor = BodyArmorManager::Instance();
    if (!armor || armor->BodyArmor.Current <= 0) return false;
    armor->Change(-damage);
    return true;
}

bool SaveWithHealthKit(Player& player, DamageType damageType) {
    if (damageType != DamageType::MeleeHit && damageType != DamageType::Bullet) return false;
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Spending comes last, so a kit is used up only when it is really going to heal.
    if (!shop || !shop->SpendOne(*PickUpManager::Instance()->HealthKitGameItem)) return false;
    player.AddHealth(player.Health.Max);
    return true;
}

}

void HitEntity::OnCreated() {
    constexpr int DefenceCapacity = 10;
    Defence.Init(DefenceCapacity);
}

void HitEntity::Initialization(bool setUpHealth) {
    DiedEventClear();
    if (setUpHealth) Health.Setup();
    LastDamageType = DamageType::Instant;
    ComeAlive();
}

void HitEntity::Resurrect() {
    // Unlike Initialization(), this keeps the subscribers of DiedEvent and does nothing to the
    // living.
    if (!Dead) return;
    Health.Setup();
    ComeAlive();
    ResurrectedEvent();
}

void HitEntity::ComeAlive() {
    Dead = false;
    KilledByAbillity = WeaponNameList::None;
    EntityManager::Instance()->Register(*this);
}

void HitEntity::Die() {
    HitFatally(nullptr);
}
void HitEntity::Die(Ref<HitEntity> lastHitOwner) {
    HitFatally(lastHitOwner);
}
void HitEntity::HitFatally(Ref<HitEntity> owner) {
    // Twice the health stays fatal against a defence of up to one half: 80 health makes a hit of
    // 160, and a defence of 0.4 still lets 96 through.
    OnHit(DamageType::Instant, owner, 2 * Health.Current, {}, {}, 0);
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    if (Dead) return;
    // A reduction can cancel defence but not turn it into extra damage. Defence 0.5 less 0.2
    // leaves 0.3, so a hit of 50 takes 35.
    const float defence = std::max(Defence.GetValue(damageType) - defenceReduction, 0.f);
    const float taken = damage - defence * damage;

    // Recorded before the damage is dealt, because a death inside Suffer() reads LastHitOwner to
    // credit the killer.
    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = taken;
    LastDamageType = damageType;

    if (!Immortal) Suffer(damageType, owner, taken);
    SpecifficEffect(hitPos);
}

void HitEntity::Suffer(DamageType damageType, Ref<HitEntity> owner, float damage) {
    const Ref<Player> player = EntityManager::IsPlayerBody(this) ? Ref(this).As<Player>() : nullptr;
    // When armour takes the hit, health stays as it is, but both events below are still raised
    // with the full damage.
    if (!player || !AbsorbWithArmor(damageType, damage)) Health.Change(-damage);
    OnHitEvent(owner);
    // The kit is tried only once health has run out, and a successful one replaces the death.
    if (Health.Current <= 0 && !(player && SaveWithHealthKit(*player, damageType))) OnDie();
    DamageEvent(damage, owner);
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    Ref<BaseHitEffect> effect;
    if (HitEffect == HitEffectType::Blood) effect = BloodHitEffect::Instance();
    if (HitEffect == HitEffectType::Sparks) effect = SparksHitEffect::Instance();
    if (effect) effect->Emit(hitPos);
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::OnDie() {
    if (Dead) return;
    // Set before anyone is told, so a hit or a second death caused by a listener returns at once.
    Dead = true;
    EntityManager::Instance()->OnDeath(*this);
    DiedEvent();
    GameEventManager::Instance()->Event.NpcKilledEvent(Object().Position(), Faction, *this, LastHitOwner);
}

}
