/*
 * Gives the player what each kind of pick-up is worth. The overrides share one pattern: change the
 * player's state, announce it in the game log, and call PickUp::TakePickUp last. That last call
 * records the find and gives the object back to its pool or destroys it, so whatever needs the
 * object or its pairing with a respawner has to come before it.
 */
#include "game/progression/pickups/PickUps.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/combat/ammo/AmmoManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/PlayerEquipmentItemDisplay.h"
#include "game/progression/shop/ShopManager.h"
#include "game/ui/InGameLogManager.h"

namespace Game {
namespace {

void Announce(MessageType type, const auto& what) {
    InGameLogManager::Instance()->RegisterNewMessage(type, fmt::format("{}", what));
}

void Pay(int amount) {
    // The amount is passed in once and used twice, so the log shows exactly the sum that was paid,
    // even for a random one.
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, amount, true);
    Announce(MessageType::Money, amount);
}

Player& Taker() {
    return *PlayerInteractionsManager::Instance()->Player();
}

}

void MoneyPickup::TakePickUp() {
    Pay(Random::Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1));
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    AmmoManager::Instance()->AddAmmo(BulletType);
    Announce(MessageType::Bullets, EnumName(BulletType));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Taker().stats.stamina.SetAmount(enegryCountInPickUp);
    Announce(MessageType::Enegry, enegryCountInPickUp);
    PickUp::TakePickUp();
}

void HealthPickup::TakePickUp() {
    Player& player = Taker();
    // Leaving before the base call keeps the pack where it is, with no sound, message or taken
    // mark, so that it can be used later.
    if (player.Health.Current >= player.Health.Max) return;
    // The size doubles as the index, and at() throws for a value outside the table, such as
    // Random. A small pack with a maximum of 112 gives 0.2 * 112 = 22.4, cut to 22, while the log
    // shows the share, 20.
    const float share = healthPacksValue.at(static_cast<std::size_t>(HealthPackType));
    player.AddHealth(std::trunc(share * player.Health.Max));
    Announce(MessageType::HealthPack, ToInt(share * 100));
    PickUp::TakePickUp();
}

void CollectionPickup::TakePickUp() {
    // The pairing with the respawner ends when the object returns to its pool, so the find must be
    // reported before the base call.
    CollectionPickUpsManager::Instance()->ElementWasTaken(Object());
    Pay(Reward);
    if (collectionPickupSound) {
        const Vec3 position = PlayerInteractionsManager::Instance()->GetPlayerPosition();
        PointSoundManager::Instance()->PlaySoundAtPoint(position, TypeOfSound::GetCollectionItem);
    }
    PickUp::TakePickUp();
}

void QuestPickUp::TakePickUp() {
    // The event carries the position and the task, which are read while the object still lies
    // where it was found.
    GameEventManager::Instance()->Event.PickedQwestItemEvent(Object().Position(), type, RelatedTask);
    Announce(MessageType::QuestItem, EnumName(type));
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    GameItemWeapon& WeaponItem = *ItemsManager::Instance()->GetItem(GameItemWeaponId).As<GameItemWeapon>();
    ShopManager& shop = *ShopManager::Instance();
    // Ownership is asked before anything is given; after Give a new weapon would look like an
    // owned one and bring ammunition as well.
    if (shop.BoughtAlredy(WeaponItem)) {
        AmmoManager::Instance()->AddAmmo(WeaponItem.Weapon->AmmoType);
    } else {
        shop.Give(WeaponItem, false);
    }
    shop.Equip(WeaponItem, true);

    // PickUpManager::PickupSound has no case for weapons, so the clip is played here and is not
    // heard twice.
    const AudioClipPtr& sound = PickUpManager::Instance()->WeaponItemPickupSound;
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), sound);
    Announce(MessageType::Item, WeaponItem.Weapon->Name);
    // Weapons can belong to collection respawners too; for one that does not, this call has no
    // effect.
    CollectionPickUpsManager::Instance()->ElementWasTaken(Object());
    PickUp::TakePickUp();
}

void BodyArmorPickUp::TakePickUp() {
    GameItem& armor = *PickUpManager::Instance()->BodyArmorGameItem;
    ShopManager& shop = *ShopManager::Instance();
    // The pick-up adds one unit to the stock: with 2 owned, 3 is stored and shown on the display.
    const int stock = shop.OwnedAmount(armor) + 1;
    shop.SetBIValue(armor.ID, stock, armor.ShopVariables.gemPrice);
    PlayerEquipmentItemDisplay::CallEvent(armor, stock);
    BodyArmorManager::Instance()->EnableSlider(true);
    Announce(MessageType::BodyArmor, "BodyArmor");
    PickUp::TakePickUp();
}

}
