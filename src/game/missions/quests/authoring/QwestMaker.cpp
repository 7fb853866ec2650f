/*
 * Builds quests in a graph from a tree of scene nodes. Rebuild walks the quest nodes in the
 * container, ToPo converts one node with its tasks, and QwestNodeBypass does the same for the
 * follow-ups and links them to their parent.
 */
#include "game/missions/quests/authoring/QwestMaker.h"

#include "game/core/codec/ObjectGraph.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/authoring/TaskNodes.h"
#include "game/ui/map/MarkForMiniMap.h"

namespace Game {

Qwest& QwestNode::ToPo(ObjectGraph& graph) const {
    // The two lists run in step: the same index means a node and the task made from it.
    std::vector<Ref<TaskNode>> nodes;
    std::vector<BaseTask*> tasks;
    for (SceneObject* child : Object().Children()) {
        if (const Ref<TaskNode> node = child->Get<TaskNode>()) {
            nodes.push_back(node);
            tasks.push_back(&node->ToPo(graph));
        }
    }
    // Linking needs its own pass, since a task may refer to one that stands later among the
    // children. It must also come before the move below, which empties the list.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);

    // Name, QwestTree and ParentQwest are left to the callers, which know the node's place in the
    // tree.
    Qwest& qwest = graph.Make<Qwest>();
    qwest.TasksList = std::move(tasks);
    qwest.QwestTitle = QwestTitle;
    qwest.Rewards = Rewards;
    qwest.ShowQwestCompletePanel = ShowQwestCompletePanel;
    qwest.TimerValue = TimerValue;
    qwest.RepeatableQuest = RepeatableQuest;
    qwest.StartDialog = StartDialog;
    qwest.EndDialog = EndDialog;
    // The mark is stored as its place among its siblings, so reordering the marks makes documents
    // written earlier point to others.
    qwest.MMMarkId = MMMark ? MMMark->Object().SiblingIndex() : -1;
    qwest.StartPosition = (StartPosition ? *StartPosition : Object()).Position();
    qwest.AdditionalStartPointRadius = AdditionalPointRadius;
    return qwest;
}

std::vector<Qwest*> QwestMaker::Rebuild(ObjectGraph& graph) const {
    if (!Object().GetInParents<GameEventManager>()) {
        Log::Error("GameEventManager not found");
        return {};
    }
    if (Object().ChildCount() == 0) {
        Log::Error("QwestContainer not found");
        return {};
    }
    std::vector<Qwest*> list;
    for (SceneObject* child : Object().Child(0).Children()) {
        const Ref<QwestNode> node = child->Get<QwestNode>();
        // Skipping a node skips all the follow-ups below it too.
        if (!child->IsActiveSelf() || !node) continue;
        Qwest& qwest = node->ToPo(graph);
        // The object's name becomes the key under which a finished quest is kept, so renaming it
        // loses that record.
        qwest.Name = child->Name;
        list.push_back(&qwest);
        QwestNodeBypass(*child, qwest, graph, list);
    }
    return list;
}

// Each quest is listed before its own follow-ups: A with children B and C, and D under B, gives A,
// B, D, C.
void QwestMaker::QwestNodeBypass(const SceneObject& node, Qwest& parent, ObjectGraph& graph,
                                 std::vector<Qwest*>& list) const {
    for (SceneObject* child : node.Children()) {
        const Ref<QwestNode> childNode = child->Get<QwestNode>();
        if (!child->IsActiveSelf() || !childNode) continue;
        Qwest& qwest = childNode->ToPo(graph);
        list.push_back(&qwest);
        qwest.Name = child->Name;
        parent.QwestTree.push_back(&qwest);
        qwest.ParentQwest = &parent;
        QwestNodeBypass(*child, qwest, graph, list);
    }
}

}
