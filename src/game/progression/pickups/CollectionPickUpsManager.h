#pragma once

#include "engine/base/OrderedMap.h"
#include "game/Game.h"

namespace Game {

class ObjectRespawner;

/// Remembers which one-time pick-ups have been found, and counts the collectible sets among them.
/// Element i is the i-th respawner under the container, so a change in their number forgets every find.
class CollectionPickUpsManager : public Component {
public:
    enum class CollectionTypes { Biceps, Rope, Hook };
    using OnElementTaken = Event<CollectionTypes>;

    struct Reward {
        using RewardAction = Callback<>;

        CollectionTypes collectionType{};
        int count = 0;  ///< The number of finds that earns it.
        RewardAction Action;
    };

    Ref<SceneObject> collectionsContainer;
    bool restart = false;  ///< Forgets every find at creation.
    OrderedMap<CollectionTypes, int> totalAmmount;
    OrderedMap<CollectionTypes, int> countAmmount;  ///< Found so far.
    std::vector<Reward> RewardList;
    Event<> OnManagerInitAction;
    OnElementTaken OnElementTakenEvent;

    /// None in a scene without one.
    static Ref<CollectionPickUpsManager> Instance() { return Scenes::FindCached(instance); }

    /// The pairing lasts until the object goes back to its pool.
    void OnPickupCreate(ObjectRespawner& respawner, Ref<SceneObject> pickupObject);
    /// Ignores an object that no collection respawner placed. The find is stored with the next save.
    void ElementWasTaken(SceneObject& elem);
    void SaveCollections() const;

protected:
    void OnCreated() override;

private:
    void LoadCollections();
    void ResetCollections() const;
    void RefreshAmmount();
    void AddRevard();
    void Unpair(SceneObject& pickupObject) { pickUpRespawnerDict.erase(pickupObject); }
    void RemoveFoundPickups();

    static inline Ref<CollectionPickUpsManager> instance;
    std::vector<Ref<ObjectRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    OrderedMap<Ref<SceneObject>, Ref<ObjectRespawner>> pickUpRespawnerDict;
};

}
