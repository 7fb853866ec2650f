/*
 * Runs the quest tasks that are won by fighting: killing a number of victims, collecting what a
 * faction drops, and reaching a combo multiplier. TaskStart sets up the search marks or event
 * subscriptions, the events move the counters, and reaching the goal calls MoveTo with the next
 * task. Finished and Release both take the marks and subscriptions down again, so a task can be
 * dropped at either point. Counters differ in how long they last: kills are cleared on finishing,
 * collected items on starting, and the best combo is kept.
 */
#include "game/missions/quests/tasks/QuestTasks.h"

#include <fmt/format.h>

#include "engine/base/Names.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/codec/Archive.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/search/SearchProcessing.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/pickups/PickUps.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/world/traffic/TrafficManager.h"

namespace Game {

namespace {

// Null when there is no catalogue or the item isn't a weapon; TaskStart reads that as a task that
// hands out no weapon.
Ref<GameItemWeapon> WeaponItem(int id) {
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    return catalogue ? catalogue->GetItem(id).As<GameItemWeapon>() : nullptr;
}

}

// Massacre

void MassacreTask::TaskStart() {
    PlayerManager& players = *PlayerManager::Instance();
    // In another body nothing is set up at all, not even the kill subscription, so kills made then
    // don't count.
    if (!players.PlayerIsDefault()) return;
    BaseTask::TaskStart();
    GameEventManager::Instance()->MassacreTaskActive = true;

    // Cleared before the attempt, so that a failed equip can't leave Finished believing there is a
    // weapon to take back.
    weaponGiven = false;
    if (const Ref<GameItemWeapon> item = WeaponItem(WeaponItemID)) {
        WeaponController& weapons = *players.DefaultWeaponController;
        const int slot = weapons.WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
        // A result of zero or more is kept as the id of the item to put back later; a negative one
        // means that the task's weapon was not equipped, and the set is left unlocked.
        const int before = weapons.EquipWeapon(*item, slot, true);
        if (before >= 0) {
            weaponBefore = before;
            weaponGiven = true;
            // The slot is chosen before the set is locked, so the player holds the task's weapon
            // while the lock lasts.
            weapons.ChooseSlot(slot);
            weapons.LockWeponSet();
        }
    }
    EntityManager::Instance()->PlayerKillEvent.Subscribe(this, &MassacreTask::OnKill);
    search = MakeSearchObject("MassacreTask");
    AddSearch<HitEntity>(*search, MarksCount, MarksTypeNPC);
}

void MassacreTask::OnKill(HitEntity& victim) {
    // Wrecked vehicles raise the same kill event but are no victims.
    if (dynamic_cast<VehicleStatus*>(&victim)) return;
    // With 50 required, the 49th kill returns here and the 50th goes on.
    if (++victims < RequiredVictimsCount) return;
    MoveTo(NextTask);

    FactionsManager& factions = *FactionsManager::Instance();
    // Passes the current standing negated, so that a standing of -6 becomes a change of +6.
    factions.ChangePlayerRelations(Faction::Police, -factions.GetPlayerRelationsValue(Faction::Police));
    if (TrafficManager::HasInstance()) TrafficManager::Instance()->CalmDownCops();
    const Vec3 player = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    EntityManager::Instance()->ReturnAllLivingRagdollsAroundPoint(player, ClearedRadius);
}

void MassacreTask::Finished() {
    BaseTask::Finished();
    GameEventManager::Instance()->MassacreTaskActive = false;
    // Only a start that handed out the weapon takes it back; one begun in another body changed nothing.
    if (weaponGiven) {
        weaponGiven = false;
        const Ref<GameItemWeapon> item = WeaponItem(WeaponItemID);
        WeaponController& weapons = *PlayerManager::Instance()->DefaultWeaponController;
        // Undoes the steps of TaskStart: the lock comes off before the slot is emptied and
        // refilled.
        weapons.UnlockWeponSet();
        const int slot = weapons.WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
        weapons.UnEquipWeapon(slot);
        // When the stored id names no weapon, the slot is simply left empty.
        if (const Ref<GameItemWeapon> previous = WeaponItem(weaponBefore)) weapons.EquipWeapon(*previous, slot);
    }
    // TaskStart doesn't reset the count, so a repeat of the task relies on this line to begin from
    // zero.
    victims = 0;
    DropSearch();
}

void MassacreTask::Release() {
    BaseTask::Release();
    DropSearch();
}

void MassacreTask::DropSearch() {
    // Removes everything subscribed under this task. The manager may already be gone when a task
    // is released, hence the check.
    if (const Ref<EntityManager> entities = EntityManager::Instance()) entities->PlayerKillEvent.UnsubscribeAll(this);
    DestroySearchObject(search);
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, victims, RequiredVictimsCount);
}

void MassacreTask::Describe(Archive& archive) {
    // The quoted names are the keys given to the archive, separate from the C++ identifiers;
    // renaming a field needn't change its key.
    archive.Member("WeaponItemID", WeaponItemID);
    archive.Member("RequiredVictimsCount", RequiredVictimsCount);
    archive.Member("MarksTypeNPC", MarksTypeNPC);
    archive.Member("MarksCount", MarksCount);
    BaseTask::Describe(archive);
}

// Collecting

void CollectItemsTask::TaskStart() {
    search = MakeSearchObject("CollectItemsTask");
    AddSearch<QuestPickUp>(*search, MarksCount, MarksTypePickUp,
                           [type = PickupType](const QuestPickUp& item) { return item.type == type; });
    AddSearch<HumanoidStatusNPC>(
        *search, MarksCount, MarksTypeNPC,
        [faction = TargetFaction](const HumanoidStatusNPC& npc) { return npc.Faction == faction && !npc.Dead; });
    BaseTask::TaskStart();
    collected = 0;
}

// Drops one item for each dead member of the target faction, whoever the killer was. If the hub
// has no prefab of the wanted type, nothing is dropped.
void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction faction, HitEntity&, Ref<HitEntity>) {
    if (faction != TargetFaction) return;
    GameEventManager& hub = *GameEventManager::Instance();
    const auto kind = std::ranges::find_if(
        hub.questPickUps, [&](const TemplateOf<QuestPickUp>& prefab) { return prefab->type == PickupType; });
    if (kind == hub.questPickUps.end()) return;

    QuestPickUp& item = PoolManager::Instance()->GetFromPool(*kind);
    // The callback captures nothing, so it doesn't depend on this task when the item goes back to
    // the pool.
    PoolManager::Instance()->AddBeforeReturnEvent(item, [](SceneObject& object) {
        if (const Ref<QuestPickUp> pickUp = object.Get<QuestPickUp>()) pickUp->DeInit();
    });
    item.Object().SetParent(hub.Object());
    // PickedQwestItemEvent compares this link with itself, so an item dropped for another task
    // doesn't count here.
    item.RelatedTask = this;
    const Vec2 scatter = Random::InUnitCircle();
    // The circle's y becomes the world's z. A death at x 10, z 20 with a scatter of (0.5, -0.25)
    // puts the item at x 10.5, z 19.75.
    item.Object().SetPosition(position + Vec3{scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y});
}

void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType pickupType, Ref<BaseTask> relatedTask) {
    if (relatedTask.Get() != this || pickupType != PickupType) return;
    if (++collected >= InitialCountToCollect) MoveTo(NextTask);
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, collected, InitialCountToCollect);
}

void CollectItemsTask::Finished() {
    DestroySearchObject(search);
    BaseTask::Finished();
}

void CollectItemsTask::Release() {
    BaseTask::Release();
    DestroySearchObject(search);
}

void CollectItemsTask::Describe(Archive& archive) {
    archive.Member("InitialCountToCollect", InitialCountToCollect);
    archive.Member("PickupType", PickupType);
    archive.Member("TargetFaction", TargetFaction);
    archive.Member("MarksCount", MarksCount);
    archive.Member("MarksTypeNPC", MarksTypeNPC);
    archive.Member("MarksTypePickUp", MarksTypePickUp);
    BaseTask::Describe(archive);
}

// Combos

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<ComboManager> combos = ComboManager::Instance();
    if (!combos) return;
    // Only one of the two events is used, so that a combo isn't handled twice.
    auto& event = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
    event.Subscribe(this, [this](const ComboManager::ComboInfo& info) {
        OnCombo(info.WeaponNameInList, info.ComboMultiplier, info.GunName);
    });
}

void ComboTask::OnCombo(WeaponNameList weapon, int multiplier, std::string_view name) {
    ComboManager& combos = *ComboManager::Instance();
    // A combo with the wrong weapon switches the meter off and leaves the best value as it was.
    if (WeaponDependent && RequiredWeapon != WeaponNameList::Any && weapon != RequiredWeapon) {
        combos.TurnMeterOff();
        return;
    }
    // A weapon without a name of its own is shown by its enum name.
    combos.UpdateComboMeter(multiplier, name.empty() ? EnumName(weapon) : std::string(name), false);
    best = std::max(best, multiplier);
    // Each attempt counts on its own, so a repeat can finish after an earlier best was higher.
    if (multiplier == RequiredComboCount) MoveTo(NextTask);
}

void ComboTask::Finished() {
    BaseTask::Finished();
    Unsubscribe();
    if (const Ref<ComboManager> combos = ComboManager::Instance()) combos->TurnMeterOff();
}

void ComboTask::Release() {
    BaseTask::Release();
    Unsubscribe();
}

// Clears both events, which spares the task from remembering which one it chose at the start.
void ComboTask::Unsubscribe() {
    const Ref<ComboManager> combos = ComboManager::Instance();
    if (!combos) return;
    combos->WeaponComboEvent.UnsubscribeAll(this);
    combos->OverallComboEvent.UnsubscribeAll(this);
}

// Shows the highest multiplier so far, not the running one: after combos of 7 and then 3, with 10
// required, it ends in "X7/10".
std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, EnumName(RequiredWeapon), best,
                       RequiredComboCount);
}

void ComboTask::Describe(Archive& archive) {
    archive.Member("WeaponDependent", WeaponDependent);
    archive.Member("RequiredWeapon", RequiredWeapon);
    archive.Member("RequiredComboCount", RequiredComboCount);
    BaseTask::Describe(archive);
}

}
