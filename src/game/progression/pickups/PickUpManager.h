#pragma once

#include <unordered_set>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/combat/weapons/AmmoTypes.h"

namespace Game {

class GameItem;
class PickUp;

/// Drops loot, keeps its amount in bounds, remembers which pick-ups were taken, and plays their sounds.
class PickUpManager : public Component {
public:
    enum class PickupType { Money, Bullets, HealthPack, QuestItem, EnegryPack, Weapon, Collection };
    enum class HealthPackType { Random = -1, Small, Medium, Large };

    static constexpr int MinMoney = 80;
    static constexpr int MaxMoney = 120;
    static constexpr std::size_t MaxPlacedPickups = 20;

    std::vector<TemplateOf<PickUp>> Pickups;
    AudioClipPtr MoneyPickupSound;
    AudioClipPtr BulletsPickupSound;
    AudioClipPtr HealthPackPickupSound;
    AudioClipPtr QuestItemPickupSound;
    AudioClipPtr WeaponItemPickupSound;
    Ref<GameItem> HealthKitGameItem;
    Ref<GameItem> BodyArmorGameItem;

    /// A scene without one gets a bare manager, which can drop nothing.
    static Ref<PickUpManager> Instance();

    // Each throws when `Pickups` has no such template.
    void GenerateMoneyOnPoint(Vec3 position);
    void GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType);
    void GenerateEnergyOnPoint(Vec3 position);
    void GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType);
    void GenerateBodyArmorOnPoint(Vec3 position);
    void PlacePickupPrefab(const TemplateOf<PickUp>& prefab, Vec3 position);
    /// Counts it among the dropped ones, of which the oldest makes room.
    void RegisterPickup(PickUp& pickUp);

    /// Taken or pushed out, since it last came out of its pool.
    bool PickupWasTaked(Ref<PickUp> pickUp) const { return takedPickup.contains(pickUp); }
    void OnPickupAppeared(PickUp& pickUp);
    void OnTakedPickup(PickUp& pickUp);

protected:
    void OnCreated() override { instance = this; }

private:
    void ControllPickupsCount();
    void Unlist(SceneObject& object);
    void PickupSound(PickUp& pickup) const;

    static inline Ref<PickUpManager> instance;
    std::vector<Ref<PickUp>> dropedPickup;  ///< Still lying; oldest first.
    std::unordered_set<Ref<PickUp>> takedPickup;
};

}
