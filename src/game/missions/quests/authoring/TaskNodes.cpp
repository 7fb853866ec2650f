/*
 * Turns quest nodes into the task records that a quest runs on, in two passes. In the first, ToPo
 * makes one record per node and copies the designer's values and positions into it. In the second,
 * ProceedTaskLinks turns node references into task pointers, which needs the records of the linked
 * nodes to exist already. The two spans of the second pass run in parallel: tasks[i] must be the
 * record made from nodes[i].
 */
#include "game/missions/quests/authoring/TaskNodes.h"

#include <fmt/format.h>

#include "game/core/codec/ObjectGraph.h"
#include "game/missions/quests/tasks/QuestTasks.h"
#include "game/missions/races/RaceTask.h"

namespace Game {

// The body sits in this source file, so a node class whose ToPo is written elsewhere can't
// instantiate it as it stands.
template <class Task>
Task& TaskNode::Make(ObjectGraph& graph) const {
    Task& task = graph.Make<Task>();
    ToPoBase(task);
    return task;
}

BaseTask& TaskNode::ToPo(ObjectGraph& graph) const {
    return Make<BaseTask>(graph);
}

// Leaves PrevTask and NextTask alone, since their records may not exist yet, and doesn't carry
// IsDebug over.
void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

BaseTask* TaskNode::GetBaseTask(const Ref<TaskNode>& node, std::span<BaseTask* const> tasks,
                                std::span<const Ref<TaskNode>> nodes) const {
    if (!node) return nullptr;
    // The index found in nodes is used in tasks: a node third in nodes yields tasks[2].
    const auto found = std::ranges::find(nodes, node);
    if (found == nodes.end()) {
        const Ref<SceneObject> parent = Object().Parent();
        // Has to throw, or the lookup below would index one past the last node. With a parent Q1,
        // a node Steal of id 12 and a next node Drive of id 15, the text holds
        // "Q1->Steal(12)-Drive(15)".
        Fail(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ", Object().Name, Object().Id(),
                         NextTask ? NextTask->Object().Name : "", NextTask ? NextTask->Object().Id() : 0,
                         parent ? parent->Name : ""));
    }
    return tasks[found - nodes.begin()];
}

void TaskNode::ProceedTaskLinks(BaseTask& task, std::span<BaseTask* const> tasks,
                                std::span<const Ref<TaskNode>> nodes) const {
    task.NextTask = GetBaseTask(NextTask, tasks, nodes);
    task.PrevTask = GetBaseTask(PrevTask, tasks, nodes);
}

BaseTask& MassacreTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<MassacreTask>(graph);
    task.WeaponItemID = WeaponItemID;
    task.RequiredVictimsCount = RequiredVictimsCount;
    task.MarksCount = MarksCount;
    task.MarksTypeNPC = MarksTypeNPC;
    return task;
}

BaseTask& ReachPointTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<ReachPointTask>(graph);
    // The position is read once, here; moving the scene object afterwards doesn't alter the
    // record.
    task.PointPosition = PositionOf(PointPosition);
    task.AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

BaseTask& StealAVehicleTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<StealAVehicleTask>(graph);
    task.SpecificVehicleName = VehicleName;
    task.VehicleType = VehicleType;
    task.countVisualMarks = MarksCount;
    task.markVisualType = MarksType;
    return task;
}

BaseTask& DriveToPointTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<DriveToPointTask>(graph);
    task.PointPosition = PositionOf(PointPosition);
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
    return task;
}

BaseTask& LeaveACarAtPointTaskNode::ToPo(ObjectGraph& graph) const {
    // Repeats the drive fields because calling the parent's ToPo would make a DriveToPointTask,
    // not the derived record.
    auto& task = Make<LeaveACarAtPointTask>(graph);
    task.PointPosition = PositionOf(PointPosition);
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
    task.Range = LeaveRange;
    task.AtPointDialog = AtPointDialog;
    return task;
}

BaseTask& CollectItemTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<CollectItemsTask>(graph);
    task.InitialCountToCollect = ItemCount;
    task.PickupType = QwestPickupType;
    task.TargetFaction = TagetFaction;
    task.MarksCount = MarksCount;
    task.MarksTypeNPC = MarksTypeNPC;
    task.MarksTypePickUp = MarksTypePickUp;
    return task;
}

BaseTask& ComboTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<ComboTask>(graph);
    task.WeaponDependent = WeaponDependent;
    task.RequiredWeapon = RequiredWeapon;
    task.RequiredComboCount = RequiredComboCount;
    return task;
}

BaseTask& CounterTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<CounterTask>(graph);
    // ReturnTask stays null until the link pass.
    task.TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, std::span<BaseTask* const> tasks,
                                       std::span<const Ref<TaskNode>> nodes) const {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    // The cast holds only for a record that this node's own ToPo made, so pairing the wrong task
    // with the node is undefined behaviour.
    static_cast<CounterTask&>(task).ReturnTask = GetBaseTask(ReturnTask, tasks, nodes);
}

void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    // Without the flag or without a target point, the values already stored in the node are kept
    // and used.
    if (!m_LoadPositionFromTargetTransform || !m_TargetPoint) return;
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

BaseTask& TeleportPlayerToPositionTaskNode::ToPo(ObjectGraph& graph) const {
    // ToPo is const, yet the refresh writes to the node, so converting a quest can change the
    // node's stored position and rotation. It must come before the two values are copied below.
    const_cast<TeleportPlayerToPositionTaskNode&>(*this).UpdatePostions();
    auto& task = Make<TeleportPlayerToPositionTask>(graph);
    task.targetPosition = m_TargetPositon;
    task.targetRotarion = m_TargetRotation;
    return task;
}

BaseTask& BuyGameItemTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<BuyGameItemTask>(graph);
    task.AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task.ItemID = ItemID;
    task.InGems = InGems;
    return task;
}

BaseTask& EnterArenaTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<EnterArenaTask>(graph);
    task.HighlightPoint = PositionOf(HighlightPoint);
    task.AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

BaseTask& ArenaTutorialTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<ArenaTutorialTask>(graph);
    task.State = ResultState;
    return task;
}

BaseTask& RaceTaskNode::ToPo(ObjectGraph& graph) const {
    auto& task = Make<RaceTask>(graph);
    task.RaceNumber = raceNumber;
    return task;
}

}
