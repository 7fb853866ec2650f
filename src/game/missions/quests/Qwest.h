#pragma once

#include "game/core/codec/StoredTypes.h"
#include "game/missions/events/IEvent.h"
#include "game/missions/quests/UniversalReward.h"

namespace Game {

class GameItem;
class MarkForMiniMap;
class Qwest;

/// One step of a quest. It hears the game's events while it is its quest's current one and the quest hears them, and
/// ends its turn by moving the quest on.
class BaseTask : public Tracked, public StoredObject, public IEvent {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.BaseTask";

    std::string TaskText;  ///< Its line in the quest panel, and the base of its status.
    BaseTask* NextTask = nullptr;
    BaseTask* PrevTask = nullptr;
    float AdditionalTimer = 0;  ///< Seconds added to a timed quest's countdown when this task becomes current.
    std::string DialogData;     ///< Dialog documents played at the start and at the finish.
    std::string EndDialogData;

    Ref<SceneObject> Target;  ///< What the quest arrow and the map mark follow.
    Ref<Qwest> CurrentQwest;

    virtual void TaskStart() { StartDialog(DialogData); }
    virtual void Init(Qwest& qwest) { CurrentQwest = qwest; }
    virtual void Cancel() { Target = nullptr; }
    virtual void Finished() {
        StartDialog(EndDialogData);
        Target = nullptr;
    }
    /// For tasks only: a shop purchase.
    virtual void BuyItemEvent(GameItem&) {}
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Ref<SceneObject> TaskTarget() const { return Target; }
    /// The hub is going: drop every subscription and every object held, without dialogs, rewards or messages.
    virtual void Release() { Target = nullptr; }

    /// Plays a dialog document, unless the text is too short to be one.
    static void StartDialog(std::string_view text);

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;

protected:
    /// Ends this task's turn: its `Finished`, then the given task, or the quest's end for none.
    void MoveTo(BaseTask* task);
};

/// A chain of tasks with a reward, an optional countdown and dialogs at both ends.
class Qwest : public Tracked, public StoredObject {
public:
    static constexpr std::string_view StoredType = "Game.GlobalComponent.Qwest.Qwest";
    /// A dialog text is played only when it is longer than this.
    static constexpr int MinCharDialogLength = 2;

    std::string Name;  ///< The key of the finished set; unique.
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;  ///< Seconds; above 0 makes the quest timed.
    bool RepeatableQuest = false;
    int MMMarkId = -1;  ///< Its start mark among the children of the hub's map-mark list; -1 for none.
    std::vector<BaseTask*> TasksList;
    Qwest* ParentQwest = nullptr;
    std::vector<Qwest*> QwestTree;  ///< The quests that this one unlocks.
    Vec3 StartPosition{};
    float AdditionalStartPointRadius = 0;
    std::string StartDialog;
    std::string EndDialog;

    Ref<Game::MarkForMiniMap> MarkForMiniMap;  ///< Found on first use.
    BaseTask* currentTask = nullptr;

    bool IsTimeQwest() const { return TimerValue > 0; }
    void Init();
    /// The only way the chain moves; none ends the quest.
    void MoveToTask(BaseTask* task);
    Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    std::string GetQwestStatus() const;
    Ref<SceneObject> GetQwestTarget() const;
    static void StartSelectedDialog(std::string_view text);

    std::string_view RuntimeType() const override { return StoredType; }
    void Describe(Archive& archive) override;
};

}
