#pragma once

#include "content/Content.h"
#include "game/progression/items/WeaponNameList.h"
#include "game/progression/pickups/PickUps.h"

// The pick-up templates. Each stands on its origin, with its model floating above.
namespace Content::Loot {

Template Money();
Template Bullets(AmmoTypes type);
Template Energy();
Template HealthPack(PickUpManager::HealthPackType size);
Template BodyArmor();
Template WeaponItem(WeaponNameList name);
Template QuestItem(QwestPickupType type);
Template Collectible(CollectionPickUpsManager::CollectionTypes set);

/// Adds the pick-up manager. The catalogue must stand already.
void AddManager(Scene& scene);

}
