/*
 * Picks templates by kind, takes objects from the pool and keeps two records about them. A
 * generated pick-up is chosen by FirstOf, fetched by PlacePickupPrefab and then listed by
 * RegisterPickup, which also hooks its return to the pool. The list bounds how many lie around,
 * while the taken set answers PickupWasTaked. Since pooled objects are used again, a mark in that
 * set holds only until the same object next appears.
 */
#include "game/progression/pickups/PickUpManager.h"

#include <ranges>

#include "game/core/pool/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/progression/pickups/PickUps.h"

namespace Game {
namespace {

constexpr auto Any = [](const PickUp&) { return true; };

/// The first template of a kind that fits; throws `complaint` without one.
template <class Kind>
TemplateOf<PickUp> FirstOf(auto&& templates, auto fits, std::string_view complaint) {
    for (const TemplateOf<PickUp>& each : templates) {
        // A template of another kind yields none here, so the test only ever sees pick-ups of the
        // wanted kind.
        const Ref<Kind> pickUp = each.Prototype().Get<Kind>();
        if (pickUp && fits(*pickUp)) return each;
    }
    Fail(complaint);
}

}

Ref<PickUpManager> PickUpManager::Instance() {
    // A scene that has its own manager keeps it; the bare one is created only when the search
    // finds none.
    if (!Scenes::FindCached(instance)) instance = SceneObject::Create("PickUpManager").Add<PickUpManager>();
    return instance;
}

void PickUpManager::GenerateMoneyOnPoint(Vec3 position) {
    PlacePickupPrefab(FirstOf<MoneyPickup>(Pickups, Any, "Pickup Money not assigned!"), position);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 position, AmmoTypes bulletsType) {
    const auto fits = [&](const BulletsPickup& bullets) { return bullets.BulletType == bulletsType; };
    const std::string complaint = fmt::format("Pickup bullets for weapon {} not assigned!", EnumName(bulletsType));
    PlacePickupPrefab(FirstOf<BulletsPickup>(Pickups, fits, complaint), position);
}

void PickUpManager::GenerateEnergyOnPoint(Vec3 position) {
    // Energy is searched from the back, so with several energy templates the last one wins,
    // whereas the other kinds take the first.
    const auto lastFirst = Pickups | std::views::reverse;
    PlacePickupPrefab(FirstOf<EnergyPickup>(lastFirst, Any, "Energy prefab not assigned!"), position);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 position, HealthPackType healthPackType) {
    constexpr HealthPackType Sizes[] = {HealthPackType::Small, HealthPackType::Medium, HealthPackType::Large};
    // Random is settled before the search, so that the template is matched against a real size.
    // HealthPickup later uses its size as an index, for which Random, being -1, would not do.
    const HealthPackType size = healthPackType == HealthPackType::Random ? Random::Pick(Sizes) : healthPackType;
    const auto fits = [&](const HealthPickup& pack) { return pack.HealthPackType == size; };
    const std::string complaint =
        fmt::format("Pickup for Helathpack type of {} not assigned!", EnumName(healthPackType));
    PlacePickupPrefab(FirstOf<HealthPickup>(Pickups, fits, complaint), position);
}

void PickUpManager::GenerateBodyArmorOnPoint(Vec3 position) {
    PlacePickupPrefab(FirstOf<BodyArmorPickUp>(Pickups, Any, "Pickup BodyArmor not assigned!"), position);
}

void PickUpManager::PlacePickupPrefab(const TemplateOf<PickUp>& prefab, Vec3 position) {
    RegisterPickup(PoolManager::Instance()->GetFromPool(prefab, position));
}

void PickUpManager::RegisterPickup(PickUp& pickUp) {
    // Room is made before the newcomer is listed: with 20 lying, the oldest leaves, and the list
    // is back at 20 and not at 21.
    ControllPickupsCount();
    dropedPickup.push_back(pickUp);
    OnPickupAppeared(pickUp);
    PoolManager::Instance()->AddBeforeReturnEvent(pickUp.Object(), {this, &PickUpManager::Unlist});
}

void PickUpManager::ControllPickupsCount() {
    if (dropedPickup.size() < MaxPlacedPickups) return;
    const Ref<PickUp> oldest = dropedPickup.front();
    // The entry goes even when its object no longer exists; such an entry has already made the
    // room, and nothing is left to return.
    dropedPickup.erase(dropedPickup.begin());
    if (!oldest) return;
    // One pushed out counts as taken, unlike one that returns by itself because its sector was
    // left behind.
    takedPickup.insert(oldest);
    oldest->ReturnPickup();
}

// Called on a find and again by the hook before the return to the pool. The second call finds no
// entry and changes nothing.
void PickUpManager::Unlist(SceneObject& object) {
    std::erase(dropedPickup, object.Get<PickUp>());
}

void PickUpManager::OnPickupAppeared(PickUp& pickUp) {
    takedPickup.erase(pickUp);
}

void PickUpManager::OnTakedPickup(PickUp& pickUp) {
    PickupSound(pickUp);
    takedPickup.insert(pickUp);
    Unlist(pickUp.Object());
}

void PickUpManager::PickupSound(PickUp& pickup) const {
    // These kinds do not derive from one another, so at most one test matches. For the rest the
    // clip stays null and nothing is played here; weapons and collection elements see to their own
    // sound.
    const Ref<PickUp> kind = pickup;
    AudioClipPtr clip;
    if (kind.Is<MoneyPickup>()) clip = MoneyPickupSound;
    if (kind.Is<BulletsPickup>()) clip = BulletsPickupSound;
    if (kind.Is<HealthPickup>()) clip = HealthPackPickupSound;
    if (kind.Is<QuestPickUp>()) clip = QuestItemPickupSound;
    if (clip) PointSoundManager::Instance()->PlaySoundAtPoint(pickup.Object().Position(), clip);
}

}
