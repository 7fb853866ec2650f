/*
 * Runs a quest as a chain of tasks. Init starts the countdown and the first task, each task ends
 * its turn through MoveTo, and MoveToTask then starts the next one or, given none, closes the
 * quest and pays it. The current task supplies the status line and the target.
 */
#include "game/missions/quests/Qwest.h"

#include "game/core/codec/Archive.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/QwestTimerManager.h"
#include "game/missions/quests/ui/QwestCompletePanel.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/map/MarkForMiniMap.h"

namespace Game {

void BaseTask::StartDialog(std::string_view text) {
    Qwest::StartSelectedDialog(text);
}

void BaseTask::MoveTo(BaseTask* task) {
    CurrentQwest->MoveToTask(task);
}

// Target and CurrentQwest are left out because they belong to a run: Init sets the quest again.
void BaseTask::Describe(Archive& archive) {
    archive.Member("TaskText", TaskText);
    archive.Member("NextTask", NextTask);
    archive.Member("PrevTask", PrevTask);
    archive.Member("AdditionalTimer", AdditionalTimer);
    archive.Member("DialogData", DialogData);
    archive.Member("EndDialogData", EndDialogData);
}

void Qwest::StartSelectedDialog(std::string_view text) {
    // A text of two characters is skipped and one of three is played, so an empty field plays
    // nothing.
    if (std::ssize(text) <= MinCharDialogLength) return;
    DialogManager::Instance()->StartDialog(text);
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // Each task is initialised before the first one starts, since MoveTo goes through
    // CurrentQwest.
    for (BaseTask* task : TasksList) task->Init(*this);
    if (TimerValue > 0) QwestTimerManager::Instance()->StartCountdown(TimerValue, *this);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestStart, QwestTitle);
    // Set before TaskStart, because a task that moves on from within its start makes MoveToTask
    // call Finished on currentTask.
    currentTask = TasksList.at(0);
    currentTask->TaskStart();
}

void Qwest::MoveToTask(BaseTask* task) {
    currentTask->Finished();
    if (task) {
        currentTask = task;
        // The countdown gets the exact value and the log whole seconds: 12.5 adds 12.5 and reads
        // 12.
        if (IsTimeQwest() && task->AdditionalTimer > 0) {
            QwestTimerManager::Instance()->AddAdditionalTime(task->AdditionalTimer);
            InGameLogManager::Instance()->RegisterNewMessage(MessageType::AddQuestTime,
                                                             std::to_string(static_cast<int>(task->AdditionalTimer)));
        }
        task->TaskStart();
        // Comes after TaskStart, so that a target set there is already in place for the arrow.
        GameEventManager::Instance()->RefreshQwestArrow();
        return;
    }

    StartSelectedDialog(EndDialog);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::QuestFinished, QwestTitle);
    // Ends the countdown before the payout, so it can no longer fail a quest that is done.
    if (IsTimeQwest()) QwestTimerManager::Instance()->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) QwestCompletePanel::Instance()->ShowCompletedQwestInfo("Mission complete", Rewards);
    GameEventManager::Instance()->QwestResolved(*this);
}

// Before Init has set a task, this is the title followed by a colon and a space.
std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

Ref<SceneObject> Qwest::GetQwestTarget() const {
    return currentTask ? currentTask->TaskTarget() : nullptr;
}

void Qwest::Describe(Archive& archive) {
    archive.Member("Name", Name);
    archive.Member("QwestTitle", QwestTitle);
    archive.Member("Rewards", Rewards);
    archive.Member("ShowQwestCompletePanel", ShowQwestCompletePanel);
    archive.Member("TimerValue", TimerValue);
    archive.Member("RepeatableQuest", RepeatableQuest);
    archive.Member("MMMarkId", MMMarkId);
    archive.Member("TasksList", TasksList);
    archive.Member("ParentQwest", ParentQwest);
    archive.List("QwestTree", QwestTree);
    archive.Member("StartPosition", StartPosition);
    archive.Member("AdditionalStartPointRadius", AdditionalStartPointRadius);
    archive.Member("StartDialog", StartDialog);
    archive.Member("EndDialog", EndDialog);
}

}
