/*
 * Mirrors the collections manager's counts for one set and completes on the event that names the
 * set. The counts serve as progress; reaching the target does not complete it by itself.
 */
#include "game/missions/achievements/CollectionAchievements.h"

namespace Game {

void CollectionAchievement::Init() {
    achiveParams = {};
    const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::Instance();
    // Without a manager the target stays 0, and no progress bar shows.
    if (!collections) return;
    collections->OnManagerInitAction.Subscribe(this, &CollectionAchievement::TakeTotals);
    collections->OnElementTakenEvent.Subscribe(this, &CollectionAchievement::CountElement);
}

void CollectionAchievement::TakeTotals() {
    const CollectionPickUpsManager& collections = *CollectionPickUpsManager::Instance();
    // Overwrites the record's numbers, so the manager's totals win over stored ones.
    achiveParams.achiveTarget = collections.totalAmmount.at(collectionType);
    achiveParams.achiveCounter = collections.countAmmount.at(collectionType);
}

void CollectionAchievement::CountElement(CollectionTypes type) {
    if (type == collectionType) ++achiveParams.achiveCounter;
}

void CollectionAchievement::PickUpCollectionEvent(std::string_view collectionName) {
    if (collectionName == EnumName(collectionType)) AchievComplite();
}

}
