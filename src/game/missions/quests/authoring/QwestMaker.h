#pragma once

#include "game/missions/quests/UniversalReward.h"

#include "game/Game.h"

namespace Game {

class MarkForMiniMap;
class ObjectGraph;
class Qwest;

/// One quest. Its task nodes and its follow-up quests are its children.
class QwestNode : public Component {
public:
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;  ///< Seconds; 0 for a quest without a countdown.
    bool RepeatableQuest = false;
    Ref<MarkForMiniMap> MMMark;  ///< One of the start marks below the hub's map-mark list.
    std::string StartDialog;
    std::string EndDialog;
    Ref<SceneObject> StartPosition;  ///< The node's own position without one.
    float AdditionalPointRadius = 0;
    bool IsDebug = false;

    /// Throws for a link to another quest's task.
    Qwest& ToPo(ObjectGraph& graph) const;
};

/// Turns the tree of quest nodes below its first child into the flat list of the quest-list document: each quest
/// followed by its follow-ups, depth first.
class QwestMaker : public Component {
public:
    /// None, with an error logged, when the tree is not under a quest hub or has no quest container.
    std::vector<Qwest*> Rebuild(ObjectGraph& graph) const;

private:
    void QwestNodeBypass(const SceneObject& node, Qwest& parent, ObjectGraph& graph, std::vector<Qwest*>& list) const;
};

}
