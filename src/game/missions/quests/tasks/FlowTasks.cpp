/*
 * Holds the tasks that steer a quest's flow: looping back, buying an item and following the arena
 * tutorial, along with the registration of all task kinds. The loop decides at once in TaskStart,
 * while the other two normally wait for an event before they call MoveTo.
 */
#include "game/missions/quests/tasks/QuestTasks.h"

#include "game/core/codec/Archive.h"
#include "game/core/codec/ObjectGraph.h"
#include "game/missions/races/RaceTask.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/UIHighlightsManager.h"

namespace Game {

// Looping back

void CounterTask::Init(Qwest& qwest) {
    BaseTask::Init(qwest);
    // The only reset, so the count survives the jumps back within one quest run.
    count = 0;
}

void CounterTask::TaskStart() {
    // With TaskChecksCount at 3, the first and second starts go back to ReturnTask and the third
    // moves on. A value of 0 or 1 never loops.
    if (++count < TaskChecksCount) {
        StartDialog(DialogData);
        return MoveTo(ReturnTask);
    }
    MoveTo(NextTask);
}

void CounterTask::Describe(Archive& archive) {
    archive.Member("TaskChecksCount", TaskChecksCount);
    archive.Member("ReturnTask", ReturnTask);
    BaseTask::Describe(archive);
}

// Buying

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<GameItem> item = ItemsManager::Instance()->GetItem(ItemID);
    // An item that can be owned only once and is already owned could not be bought again, so the
    // task is passed over, before any money is given.
    if (item && item->ShopVariables.MaxAmount == 1 && ShopManager::Instance()->BoughtAlredy(*item)) {
        return MoveTo(NextTask);
    }
    UniversalReward::GiveMoney(AddMoneyBeforeStartTask, InGems);
    if (const Ref<UIHighlightsManager> guide = UIHighlightsManager::Instance()) {
        guide->SetTargetItem(item);
        guide->ActivateShopButtonsHighlights(true);
    }
}

void BuyGameItemTask::BuyItemEvent(GameItem& item) {
    if (item.ID != ItemID) return;
    SwitchHighlightsOff();
    MoveTo(NextTask);
}

// Repeats the switch-off of BuyItemEvent to cover a task that ends without the purchase.
void BuyGameItemTask::Finished() {
    SwitchHighlightsOff();
    BaseTask::Finished();
}

void BuyGameItemTask::SwitchHighlightsOff() {
    const Ref<UIHighlightsManager> guide = UIHighlightsManager::Instance();
    if (!guide) return;
    guide->ActivateShopButtonsHighlights(false);
    guide->SetTargetItem(nullptr);
    guide->ActivateExitShopButtonsHighlights(true);
}

void BuyGameItemTask::Describe(Archive& archive) {
    archive.Member("ItemID", ItemID);
    archive.Member("AddMoneyBeforeStartTask", AddMoneyBeforeStartTask);
    archive.Member("InGems", InGems);
    BaseTask::Describe(archive);
}

// The arena tutorial

void ArenaTutorialTask::TaskStart() {
    ArenaTutorial::OnChangeState->Subscribe(this, &ArenaTutorialTask::OnChangeState);
}

void ArenaTutorialTask::OnChangeState(ArenaTutorial::TutorialState state) {
    if (state != State) return;
    // Unsubscribes before moving on, so a state change set off by the next task can't call this
    // handler again.
    ArenaTutorial::OnChangeState->UnsubscribeAll(this);
    MoveTo(NextTask);
}

void ArenaTutorialTask::Finished() {
    ArenaTutorial::OnChangeState->UnsubscribeAll(this);
    // Leaving before the awaited state is reached resets the tutorial. The subscription is already
    // gone, so the reset can't come back as this task's own success.
    if (ArenaTutorial::State() != State) ArenaTutorial::State(ArenaTutorial::TutorialState::None);
    BaseTask::Finished();
}

void ArenaTutorialTask::Release() {
    ArenaTutorial::OnChangeState->UnsubscribeAll(this);
    BaseTask::Release();
}

void ArenaTutorialTask::Describe(Archive& archive) {
    archive.Member("State", State);
    BaseTask::Describe(archive);
}

// The list matches the kinds that the authoring nodes make; a new kind has to be added here too.
void RegisterTaskKinds(ObjectGraph& graph) {
    graph.Register<BaseTask, MassacreTask, ReachPointTask, StealAVehicleTask, DriveToPointTask, LeaveACarAtPointTask,
                   CollectItemsTask, ComboTask, CounterTask, TeleportPlayerToPositionTask, BuyGameItemTask,
                   EnterArenaTask, ArenaTutorialTask, RaceTask>();
}

}
