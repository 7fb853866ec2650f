#pragma once

#include "game/missions/quests/QwestPickupType.h"
#include "game/progression/pickups/CollectionPickUpsManager.h"
#include "game/progression/pickups/PickUp.h"
#include "game/progression/pickups/PickUpManager.h"

namespace Game {

class BaseTask;

class MoneyPickup : public PickUp {
public:
    void TakePickUp() override;
};

/// One stack of ammunition.
class BulletsPickup : public PickUp {
public:
    AmmoTypes BulletType = AmmoTypes::mm9;

    void TakePickUp() override;
};

class EnergyPickup : public PickUp {
public:
    float enegryCountInPickUp = 35;  ///< Stamina.

    void TakePickUp() override;
};

/// Stays lying while the player is unhurt.
class HealthPickup : public PickUp {
public:
    PickUpManager::HealthPackType HealthPackType = PickUpManager::HealthPackType::Small;

    void TakePickUp() override;

private:
    static constexpr std::array healthPacksValue{0.2f, 0.4f, 0.8f};  ///< Share of full health, by size.
};

/// An element of a collectible set.
class CollectionPickup : public PickUp {
public:
    static constexpr int Reward = 300;

    CollectionPickUpsManager::CollectionTypes CollectionType{};
    AudioClipPtr collectionPickupSound;  ///< Without one it is taken silently.

    void TakePickUp() override;
};

class QuestPickUp : public PickUp {
public:
    static constexpr float QuestItemSpawnY = 1;

    QwestPickupType type{};
    Ref<BaseTask> RelatedTask;

    void TakePickUp() override;
    void DeInit() { RelatedTask = nullptr; }
};

/// Gives a weapon, or ammunition for it when it is owned, and equips it.
class WeaponPickup : public PickUp {
public:
    int GameItemWeaponId = 0;

    void TakePickUp() override;
};

/// Is put on at once.
class BodyArmorPickUp : public PickUp {
public:
    void TakePickUp() override;
};

}
