/*
 * Tracks which collectible elements have been found, announces progress and fires the rewards.
 * Respawners and found flags are parallel lists: the flag at an index belongs to the respawner at
 * that index, so the order in the container is part of the saved data. New pick-ups are paired
 * with their respawner, and that pairing leads from a taken object back to its flag. The counts
 * are worked out from the flags.
 */
#include "game/progression/pickups/CollectionPickUpsManager.h"

#include "game/core/pool/PoolManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/events/GameEventManager.h"
#include "game/progression/pickups/PickUps.h"
#include "game/ui/InGameLogManager.h"
#include "game/world/respawners/ObjectRespawner.h"

namespace Game {
namespace {

using CollectionTypes = CollectionPickUpsManager::CollectionTypes;

constexpr std::string_view CollectionsKey = "Collections";

/// None for a one-time pick-up that belongs to no set.
std::optional<CollectionTypes> SetOf(const ObjectRespawner& respawner) {
    const Ref<CollectionPickup> element = respawner.ObjectPrefab.Prototype().Get<CollectionPickup>();
    return element ? std::optional(element->CollectionType) : std::nullopt;
}

}

void CollectionPickUpsManager::OnCreated() {
    collectionRespauners = collectionsContainer->GetAllInChildren<ObjectRespawner>();
    // The order matters here. The reset only writes the profile, so it must precede loading. The
    // refresh marks the respawners that RemoveFoundPickups tests and counts the totals that
    // AddRevard uses.
    if (restart) ResetCollections();
    LoadCollections();
    for (const Ref<ObjectRespawner>& respawner : collectionRespauners) respawner->SetCollectionRespawner();
    RefreshAmmount();
    RemoveFoundPickups();
    AddRevard();
    OnManagerInitAction();
}

void CollectionPickUpsManager::LoadCollections() {
    collectinBools = BaseProfile::ResolveArray<bool>(CollectionsKey);
    // The flags fit only a list of the same length. With 20 stored and 21 respawners, everything
    // starts again as not found.
    if (collectinBools.size() == collectionRespauners.size()) return;
    collectinBools.assign(collectionRespauners.size(), false);
    SaveCollections();
}

void CollectionPickUpsManager::SaveCollections() const {
    BaseProfile::StoreArray(collectinBools, CollectionsKey);
}

void CollectionPickUpsManager::ResetCollections() const {
    BaseProfile::StoreArray(std::vector<bool>(collectionRespauners.size()), CollectionsKey);
}

void CollectionPickUpsManager::RefreshAmmount() {
    // Counting starts from zero each time, so repeated calls do not add up. A respawner without a
    // set still gets its taken mark but enters no count.
    for (const CollectionTypes set : EnumValues<CollectionTypes>()) totalAmmount[set] = countAmmount[set] = 0;
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        collectionRespauners[i]->SetIsTaken(collectinBools[i]);
        const std::optional<CollectionTypes> set = SetOf(*collectionRespauners[i]);
        if (!set) continue;
        ++totalAmmount[*set];
        if (collectinBools[i]) ++countAmmount[*set];
    }
}

/// Respawners that were created before this manager have placed their elements, found or not.
void CollectionPickUpsManager::RemoveFoundPickups() {
    // Returning an object to the pool sets off Unpair, registered in OnPickupCreate, while the
    // loop is running. Walking a copy keeps the iteration valid.
    const auto pairs = pickUpRespawnerDict;
    for (const auto& [pickUp, respawner] : pairs) {
        if (respawner->isTaken) PoolManager::Instance()->ReturnToPool(pickUp);
    }
}

void CollectionPickUpsManager::AddRevard() {
    for (const CollectionTypes set : EnumValues<CollectionTypes>()) {
        const auto announce = [set] { GameEventManager::Instance()->Event.PickUpCollectionEvent(EnumName(set)); };
        // The goal is the whole set. A set without elements gets a goal of 0, which is not
        // reached, since taking an element makes the count at least 1.
        RewardList.push_back({set, totalAmmount[set], announce});
    }
}

void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner& respawner, Ref<SceneObject> pickupObject) {
    if (!pickupObject) return;
    pickUpRespawnerDict[pickupObject] = respawner;
    PoolManager::Instance()->AddBeforeReturnEvent(pickupObject, {this, &CollectionPickUpsManager::Unpair});
}

void CollectionPickUpsManager::ElementWasTaken(SceneObject& elem) {
    const auto pair = pickUpRespawnerDict.find(elem);
    // Objects that were never paired, or whose respawner lies outside the container, are ignored.
    if (pair == pickUpRespawnerDict.end()) return;
    const auto element = std::ranges::find(collectionRespauners, pair->second);
    if (element == collectionRespauners.end()) return;
    collectinBools[element - collectionRespauners.begin()] = true;
    RefreshAmmount();

    const std::optional<CollectionTypes> set = SetOf(**element);
    // A one-time pick-up is marked as found above, but has no progress to report.
    if (!set) return;
    const int count = countAmmount[*set];
    InGameLogManager::Instance()->RegisterNewMessage(
        MessageType::Collect,
        fmt::format("You have collected {} / {} of {}", count, totalAmmount[*set], EnumName(*set)));
    OnElementTakenEvent(*set);
    for (const Reward& reward : RewardList) {
        // The count must match exactly: for a goal of 10, the ninth element does nothing and the
        // tenth runs the action.
        if (reward.collectionType == *set && reward.count == count) reward.Action();
    }
}

}
