#pragma once

#include "game/characters/factions/Faction.h"
#include "game/missions/quests/Qwest.h"
#include "game/modes/ArenaTutorial.h"
#include "game/progression/items/WeaponNameList.h"
#include "game/vehicles/VehicleType.h"

// The kinds of quest task. Each waits for its own condition and then moves its quest on.
namespace Game {

class ObjectGraph;
class GameItem;
class QwestPoint;
class QwestVehiclePoint;
class ClosedRoom;

/// What a vehicle must be: a model (None for any) and a kind (Any for any).
struct VehicleCondition {
    VehicleList SpecificVehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;

    bool ModelMatches(const DrivableVehicle& vehicle) const;
    bool Matches(const DrivableVehicle& vehicle) const;
};

/// Kill a number of people, perhaps with a weapon that the task hands out for the while.
class MassacreTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.MassacreTask";
    static constexpr float ClearedRadius = 100;  ///< Metres about the player in which ragdolls go at the end.

    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    std::string MarksTypeNPC;
    int MarksCount = 0;

    void TaskStart() override;
    void Finished() override;
    void Release() override;
    std::string TaskStatus() const override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    void OnKill(HitEntity& victim);
    void DropSearch();

    int victims = 0;
    int weaponBefore = 0;
    bool weaponGiven = false;  ///< The start equipped the task's weapon, so the finish gives the old one back.
    Ref<SceneObject> search;
};

/// Walk to a place.
class ReachPointTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.ReachPointTask";

    Vec3 PointPosition{};
    float AdditionalPointRadius = 0;

    void TaskStart() override;
    void Finished() override;
    void Release() override;
    void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    Ref<QwestPoint> point;
};

/// Get into a vehicle of a model or kind; the nearest that fit are marked.
class StealAVehicleTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.StealAVehicleTask";

    VehicleList SpecificVehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;
    int countVisualMarks = 0;
    std::string markVisualType;

    void TaskStart() override;
    void Finished() override;
    void Release() override;
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    VehicleCondition Condition() const { return {SpecificVehicleName, VehicleType}; }

    Ref<SceneObject> search;
};

/// Drive to a place. Leaving the vehicle, or dying, goes back to the task before, which is meant to be a steal.
class DriveToPointTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.DriveToPointTask";

    Vec3 PointPosition{};
    VehicleList SpecificVehicleName = VehicleList::None;
    float PointRadius = 0;
    Game::VehicleType VehicleType = VehicleType::Any;

    void TaskStart() override;
    void Finished() override;
    void Release() override;
    void PlayerDeadEvent(DethType) override { MoveTo(PrevTask); }
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle&) override { MoveTo(PrevTask); }

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

protected:
    VehicleCondition Condition() const { return {SpecificVehicleName, VehicleType}; }
    void PlacePoint();
    void ReturnPoint();

    Ref<QwestVehiclePoint> point;
};

/// Park a vehicle at a place and get out; the vehicle is then taken away.
class LeaveACarAtPointTask : public DriveToPointTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.LeaveACarAtPointTask";

    float Range = 0;  ///< Metres from the point within which getting out counts.
    std::string AtPointDialog;

    void TaskStart() override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle& vehicle) override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;
};

/// Collect items that the members of a faction drop when they die.
class CollectItemsTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.CollectItemsTask";

    int InitialCountToCollect = 0;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Faction TargetFaction = Faction::NoneFaction;
    int MarksCount = 0;
    std::string MarksTypeNPC;
    std::string MarksTypePickUp;

    void TaskStart() override;
    void Finished() override;
    void Release() override;
    void PlayerDeadEvent(DethType) override { collected = 0; }
    void NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) override;
    void PickedQwestItemEvent(Vec3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override;
    std::string TaskStatus() const override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    int collected = 0;
    Ref<SceneObject> search;
};

/// Reach a kill-combo multiplier, perhaps with one weapon.
class ComboTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.ComboTask";

    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    void TaskStart() override;
    void Finished() override;
    void Release() override;
    std::string TaskStatus() const override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    /// `name` is the weapon's own, as the meter shows it, or empty.
    void OnCombo(WeaponNameList weapon, int multiplier, std::string_view name);
    void Unsubscribe();

    int best = 0;  ///< Kept for the life of the quest, for the status line.
};

/// Sends the quest back to `ReturnTask` until it has been started `TaskChecksCount` times.
class CounterTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.CounterTask";

    int TaskChecksCount = 0;
    BaseTask* ReturnTask = nullptr;

    void Init(Qwest& qwest) override;
    void TaskStart() override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    int count = 0;
};

/// Moves the player to a place. A teleport that cannot be made leaves the task current.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.TeleportPlayerToPositionTask";

    Vec3 targetPosition{};
    Quat targetRotarion{};

    void TaskStart() override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;
};

/// Buy a shop item, perhaps with money handed out first. The shop's guide lights the way.
class BuyGameItemTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.BuyGameItemTask";

    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(GameItem& item) override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    static void SwitchHighlightsOff();
};

/// Walk into the arena: the task ends on entering any room, and starts the arena tutorial.
class EnterArenaTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.EnterArenaTask";

    Vec3 HighlightPoint{};
    float AdditionalPointRadius = 0;

    void TaskStart() override;
    void Finished() override;
    void Release() override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    void OnChangeCurrent(Ref<ClosedRoom> room);

    Ref<QwestPoint> point;
};

/// Waits for the arena tutorial to reach a state.
class ArenaTutorialTask : public BaseTask {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.ArenaTutorialTask";

    ArenaTutorial::TutorialState State = ArenaTutorial::TutorialState::None;

    void TaskStart() override;
    void Finished() override;
    void Release() override;

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

private:
    void OnChangeState(ArenaTutorial::TutorialState state);
};

/// Lets the quest list name every kind of task.
void RegisterTaskKinds(ObjectGraph& graph);

}
