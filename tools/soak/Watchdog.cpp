#include "Watchdog.h"

#include <unordered_set>

#include "content/arena/Arena.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/world/doors/ClosedRoom.h"

using namespace Game;

namespace {

constexpr int FramesPerCheck = 30;
constexpr float UnderTheWorld = -40;
constexpr float LongestHelpless = 30;
/// Seconds that the streets take to fill again once the hero is out of a room or the arena.
constexpr float CityRefills = 30;
/// Game seconds that an object taken from a pool may stay switched off. The longest the game does it, the weapons in
/// their slots aside, is a guard put away for some 16 s.
constexpr float LongestSwitchedOff = 120;

/// The pools that hold the most, as "name count" from the most.
std::string MostTaken(const PoolManager& pools) {
    constexpr std::size_t Listed = 5;
    const auto byPool = pools.ItemsInUseByPool();
    std::vector<std::pair<std::string, int>> taken(byPool.begin(), byPool.end());
    std::ranges::stable_sort(taken, std::greater{}, &std::pair<std::string, int>::second);
    std::string list;
    for (std::size_t i = 0; i < std::min(Listed, taken.size()); ++i) {
        list += fmt::format("{}{} {}", i ? ", " : "", taken[i].first, taken[i].second);
    }
    return list;
}

/// The weapons that wait switched off in their slots until they are drawn, for as long as they stay there.
std::unordered_set<const SceneObject*> SlottedWeapons() {
    std::unordered_set<const SceneObject*> slotted;
    for (const auto& scene : Scenes::All()) {
        for (const SceneObject* root : scene->Roots()) {
            for (const Ref<WeaponController>& holder : root->GetAllInChildren<WeaponController>(Inactive::Include)) {
                for (const WeaponSlot& slot : holder->WeaponSet.Slots) {
                    if (slot.WeaponInstance) slotted.insert(&slot.WeaponInstance->Object());
                }
            }
        }
    }
    return slotted;
}

}

void Watchdog::Run(Phase phase) {
    if (phase != Phase::FrameEnd) return;
    CheckLog();
    if (Time::FrameCount() % FramesPerCheck != 0) return;
    if (Game->SceneName() == "Game") CheckWorld();
    if (Time::UnscaledNow() - lastActed > LongestHelpless) {
        Report(fmt::format("the player has not been able to act for {} s", LongestHelpless));
    }
}

void Watchdog::Report(std::string fault) {
    if (!Fault) Fault = fmt::format("frame {}: {}", Time::FrameCount(), fault);
}

void Watchdog::CheckLog() {
    if (!Game->Errors().empty()) Report(Game->Errors().front());
    for (; warningsRead < Game->Warnings().size(); ++warningsRead) {
        const std::string& warning = Game->Warnings()[warningsRead];
        if (warning.find("exceed maximum object count") != warning.npos) Report(warning);
    }
}

void Watchdog::CheckWorld() {
    int count = 0;
    for (const auto& scene : Scenes::All()) {
        for (const SceneObject* root : scene->Roots()) count += CheckObjects(*root);
    }
    // In a room or the arena the city's people are put away, the arena brings its own hall and sand, and its waves
    // grow from one visit to the next: the counts of the open city, once it has filled again, are compared only with
    // each other. Whatever a room or a fight leaves behind after the hero is out is still counted there.
    if (ClosedRoom::Current() || Scenes::IsLoaded(Content::Arena::SceneName)) lastIndoors = Time::UnscaledNow();
    if (Time::UnscaledNow() - lastIndoors >= CityRefills) {
        if (objects.KeepsGrowing(count)) Report(fmt::format("the number of objects keeps growing, now {}", count));
        CheckPools();
    }
    CheckTakenObjects();
    CheckPlayer();
}

/// Counts them too, but for the pools' stock, which grows to its limits by design.
int Watchdog::CheckObjects(const SceneObject& object) {
    if (&object == &PoolManager::Instance()->Object()) return 0;
    const Vec3 place = object.Position();
    if (!IsFinite(place) || !IsFinite(object.Rotation())) Report(object.Path() + " has no finite pose");
    if (object.IsActive() && place.y < UnderTheWorld && object.Get<RigidBody>()) {
        Report(fmt::format("{} is under the world at ({:.0f}, {:.0f})", object.Path(), place.x, place.z));
    }
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CheckObjects(*child);
    return count;
}

void Watchdog::CheckPools() {
    const PoolManager& pools = *PoolManager::Instance();
    if (pooled.KeepsGrowing(pools.ItemInUseCount)) {
        Report(fmt::format("ever more objects are out of their pools, now {} ({})", pools.ItemInUseCount,
                           MostTaken(pools)));
    }
}

// Nothing of the game keeps an object taken from its pool while it is switched off for long, but the weapons in their
// slots. One that stays so is lost: nobody will give it back, and a pool that fills up with such objects has nothing
// more to give, which the open city's trend cannot tell from a pool that is simply busy. The same holds for a taken
// object that was destroyed.
void Watchdog::CheckTakenObjects() {
    const PoolManager& pools = *PoolManager::Instance();
    const float now = Time::Now();
    std::optional<std::unordered_set<const SceneObject*>> slotted;
    std::unordered_map<Ref<SceneObject>, Unused> stillUnused;
    std::map<std::string, int, std::less<>> lost;
    pools.VisitItemsInUse([&](const PoolManager::ItemInUse& item) {
        const Ref<SceneObject>& object = item.Object;
        if (object && object->IsActiveSelf()) return;
        if (object && object->Get<Weapon>()) {
            if (!slotted) slotted = SlottedWeapons();
            if (slotted->contains(object.Get())) return;
        }
        Unused since{item.Take, now};
        if (const auto known = unused.find(object); known != unused.end() && known->second.Take == item.Take) {
            since = known->second;
        }
        stillUnused.emplace(object, since);
        if (now - since.Since > LongestSwitchedOff) ++lost[std::string(item.Pool)];
    });
    unused = std::move(stillUnused);
    if (lost.empty()) return;

    std::string named;
    for (const auto& [name, count] : lost) named += fmt::format("{}{} {}", named.empty() ? "" : ", ", name, count);
    Report(fmt::format("objects taken from their pools have been switched off or destroyed for over {:.0f} s: {}",
                       LongestSwitchedOff, named));
}

void Watchdog::CheckPlayer() {
    constexpr float Moved = 0.3f;
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<Player> hero = interactions.Player();
    // A helicopter and a mech fly and walk by the stick, but have no pedals.
    const bool aboard = interactions.inVehicle && Game->CanTap("GetOutButton");
    const bool steers = (hero->IsLive() && Game->CanTap("Move")) || Game->CanTap("Gas") || aboard;
    if (!steers || Distance(Game->PlayerPosition(), lastPlace) < Moved) return;
    lastPlace = Game->PlayerPosition();
    lastActed = Time::UnscaledNow();
}

bool Watchdog::Trend::KeepsGrowing(int count) {
    constexpr int SamplesPerStretch = 240;  // Two minutes of the play that is sampled.
    constexpr int SuspiciousRises = 6;
    lowest = std::min(lowest, count);
    if (++samples % SamplesPerStretch == 0) {
        rises = lowest > lastLowest ? rises + 1 : 0;
        lastLowest = std::exchange(lowest, std::numeric_limits<int>::max());
    }
    return rises >= SuspiciousRises;
}
