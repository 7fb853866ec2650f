/*
 * Ties one achievement class to one collectible set, fixed by the subclass through the protected
 * constructor. The type selects the manager's counts and filters both the element and the
 * completion events.
 */
#pragma once

#include "game/missions/achievements/Achievement.h"
#include "game/progression/pickups/CollectionPickUpsManager.h"

namespace Game {

/// Earned by completing one collectible set. Its progress follows the collections manager.
class CollectionAchievement : public Achievement {
public:
    using CollectionTypes = CollectionPickUpsManager::CollectionTypes;

    // Compared by its EnumName as well, so renaming an enumerator can change which event completes
    // the achievement.
    CollectionTypes collectionType;

    void Init() override;
    void PickUpCollectionEvent(std::string_view collectionName) override;

protected:
    explicit CollectionAchievement(CollectionTypes type) : collectionType(type) {}

private:
    void TakeTotals();
    void CountElement(CollectionTypes type);
};

// The class name plays no part in the choice: the enumerator Hook alone decides the set.
class GetTessoraCollectionAchievement : public CollectionAchievement {
public:
    GetTessoraCollectionAchievement() : CollectionAchievement(CollectionTypes::Hook) {}
};

class GetSkyvaultCollectionAchievement : public CollectionAchievement {
public:
    GetSkyvaultCollectionAchievement() : CollectionAchievement(CollectionTypes::Rope) {}
};

class GetVarnokCollectionAchievement : public CollectionAchievement {
public:
    GetVarnokCollectionAchievement() : CollectionAchievement(CollectionTypes::Biceps) {}
};

}
