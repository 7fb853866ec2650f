#pragma once

#include "content/modelling/Shape.h"
#include "game/missions/quests/QwestPickupType.h"
#include "game/progression/pickups/CollectionPickUpsManager.h"

// Each stands upright with its face to -z, at any size and place: the pick-up centres it and scales it to fit.
namespace Content::LootModels {

Shape Banknotes();
Shape EnergyCell();
Shape FirstAidCase();
Shape ArmourVest();
Shape Collectible(CollectionPickUpsManager::CollectionTypes set);
Shape QuestItem(QwestPickupType type);

}
