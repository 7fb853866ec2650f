#pragma once

#include "game/characters/factions/Faction.h"
#include "game/missions/quests/QwestPickupType.h"
#include "game/modes/ArenaTutorial.h"
#include "game/progression/items/WeaponNameList.h"
#include "game/vehicles/VehicleType.h"

#include "game/Game.h"

// How designers describe quests: a tree of nodes that the quest maker turns into the quest list. Nothing of it runs in
// play.
namespace Game {

class BaseTask;
class ObjectGraph;

/// One task of a quest. Links to other tasks are explicit; the order of the nodes chains nothing.
class TaskNode : public Component {
public:
    std::string TaskText;
    Ref<TaskNode> PrevTask;
    Ref<TaskNode> NextTask;
    float AdditionalTimer = 0;
    std::string DialogData;
    std::string EndDialogData;
    bool IsDebug = false;

    /// Makes the task record; the base makes a plain task.
    virtual BaseTask& ToPo(ObjectGraph& graph) const;
    /// Points the task's links at the tasks made from the linked nodes.
    virtual void ProceedTaskLinks(BaseTask& task, std::span<BaseTask* const> tasks,
                                  std::span<const Ref<TaskNode>> nodes) const;

    /// The task made from the node, none for no node; throws for a node of another quest.
    BaseTask* GetBaseTask(const Ref<TaskNode>& node, std::span<BaseTask* const> tasks,
                          std::span<const Ref<TaskNode>> nodes) const;

protected:
    void ToPoBase(BaseTask& task) const;
    /// The position of the transform, or of the node itself without one.
    Vec3 PositionOf(const Ref<SceneObject>& point) const { return point ? point->Position() : Object().Position(); }

    template <class Task>
    Task& Make(ObjectGraph& graph) const;
};

class MassacreTaskNode : public TaskNode {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class ReachPointTaskNode : public TaskNode {
public:
    Ref<SceneObject> PointPosition;
    float AdditionalPointRadius = 0;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class StealAVehicleTaskNode : public TaskNode {
public:
    VehicleList VehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;
    int MarksCount = 0;
    std::string MarksType;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class DriveToPointTaskNode : public TaskNode {
public:
    Ref<SceneObject> PointPosition;
    VehicleList VehicleName = VehicleList::None;
    float PointRadius = 2;
    Game::VehicleType VehicleType = VehicleType::Any;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    std::string AtPointDialog;
    float LeaveRange = 10;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class CollectItemTaskNode : public TaskNode {
public:
    int ItemCount = 0;
    Game::QwestPickupType QwestPickupType = QwestPickupType::Phone;
    Faction TagetFaction = Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class ComboTaskNode : public TaskNode {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class CounterTaskNode : public TaskNode {
public:
    int Counts = 0;
    Ref<TaskNode> ReturnTask;

    BaseTask& ToPo(ObjectGraph& graph) const override;
    void ProceedTaskLinks(BaseTask& task, std::span<BaseTask* const> tasks,
                          std::span<const Ref<TaskNode>> nodes) const override;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    bool m_LoadPositionFromTargetTransform = false;
    Ref<SceneObject> m_TargetPoint;
    Vec3 m_TargetPositon{};
    Quat m_TargetRotation{};

    /// Copies the target point's place into the stored values, when it is to be read from there.
    void UpdatePostions();
    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class BuyGameItemTaskNode : public TaskNode {
public:
    int AddMoneyBeforeStartTask = 0;
    int ItemID = 0;
    bool InGems = false;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class EnterArenaTaskNode : public TaskNode {
public:
    Ref<SceneObject> HighlightPoint;  ///< The node's own position when none.
    float AdditionalPointRadius = 0;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class ArenaTutorialTaskNode : public TaskNode {
public:
    ArenaTutorial::TutorialState ResultState = ArenaTutorial::TutorialState::None;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

class RaceTaskNode : public TaskNode {
public:
    int raceNumber = 0;

    BaseTask& ToPo(ObjectGraph& graph) const override;
};

}
