/*
 * Fills the reward panel with pooled lines and keeps the game paused until it is closed.
 * ShowCompletedQwestInfo builds the lines and sets `rewardShow`; while that is set, OnFrame opens
 * a panel that had to wait and takes over the pause if another holder lets go. HideQwestInfo
 * undoes this at the end of the frame. `timeWasFreezed` tells whether the pause is this panel's
 * own.
 */
#include "game/missions/quests/ui/QwestCompletePanel.h"

#include "engine/base/Names.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/core/GameplayUtils.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/quests/UniversalReward.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/UniversalYesNoPanel.h"

namespace Game {

namespace {

/// A dialog or a yes/no offer already holds the screen: the reward waits for it, so that no two panels stack.
bool AnotherPanelIsUp() {
    if (DialogManager::InstanceExists() && DialogManager::Instance()->IsPlaying()) return true;
    const Ref<UniversalYesNoPanel> offer = UniversalYesNoPanel::Instance();
    return offer && offer->IsShown();
}

}

void QwestCompletePanel::ShowCompletedQwestInfo(std::string_view header, const UniversalReward& reward) {
    if (!reward.IsHaveReward()) return;
    // A panel that has to wait is still filled now; OnFrame opens it once the screen is free.
    MissionCompletePanel->SetActive(!AnotherPanelIsUp());
    BackButton::BackButtonsActive = false;
    HeaderText->Text = header;

    // The count is taken once and child 0 is returned that many times, which relies on each return
    // moving the line out of the container.
    for (int i = ContentContainer->ChildCount(); i > 0; --i) {
        PoolManager::Instance()->ReturnToPool(ContentContainer->Child(0));
    }

    if (reward.MoneyReward > 0) {
        const std::string amount = UniversalReward::WithVipBonus(reward.MoneyReward, PlayerInfoType::Money);
        // A transformer player sees the money amount as EXP, and only with a VIP level above 0.
        // For others, gems are listed without the VIP bonus and money with it.
        if (!UniversalReward::PlayerIsTransformer()) {
            AddTextInfo(
                reward.RewardInGems ? "+" + std::to_string(reward.MoneyReward) + " gems!" : "+" + amount + " money!",
                LineColor);
        } else if (PlayerInfoManager::VipLevel() > 0) {
            AddTextInfo("+" + amount + " EXP!", LineColor);
        }
    }
    if (reward.ExperienceReward > 0) {
        AddTextInfo("+" + UniversalReward::WithVipBonus(reward.ExperienceReward, PlayerInfoType::Experience) + " EXP!",
                    LineColor);
    }
    if (const Ref<ItemsManager> catalogue = ItemsManager::Instance()) {
        if (const Ref<GameItem> item = catalogue->GetItem(reward.ItemRewardID)) {
            AddImageInfo(item->ShopVariables.ItemIcon);
        }
    }
    for (const FactionRelationReward& change : reward.RelationRewards) {
        const std::string faction = EnumName(change.Faction);
        // The line shows the direction of the change, not its size; a change of 0 adds no line.
        if (change.ChangeRelationValue > 0) AddTextInfo("+" + faction + " respect", GainedRespect);
        if (change.ChangeRelationValue < 0) AddTextInfo("-" + faction + " respect", LostRespect);
    }

    // The flag is set only along with a pause made here, so closing the panel cannot lift somebody
    // else's.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
    rewardShow = true;
}

void QwestCompletePanel::OnFrame() {
    if (!rewardShow) return;
    if (!MissionCompletePanel->IsActiveSelf() && !AnotherPanelIsUp()) MissionCompletePanel->SetActive(true);
    // Gets past this when another holder's pause has ended while the reward is still up; the game
    // must not run on beneath it.
    if (timeWasFreezed || GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFreezed = true;
}

void QwestCompletePanel::HideQwestInfo() {
    Start(HideAtFrameEnd());
}

// Until the frame ends IsShown stays true and the pause holds, so other code in the frame of the
// click still sees the panel as open.
Routine QwestCompletePanel::HideAtFrameEnd() {
    co_await EndOfFrame();
    // Only a pause of its own: one that the shop or a race's results hold goes on until they close.
    if (std::exchange(timeWasFreezed, false)) GameplayUtils::ResumeGame();
    BackButton::BackButtonsActive = true;
    MissionCompletePanel->SetActive(false);
    rewardShow = false;
}

QwestCompleteLineContent& QwestCompletePanel::CreateNewLine(const TemplateOf<QwestCompleteLineContent>& sample) {
    QwestCompleteLineContent& line = PoolManager::Instance()->GetFromPool(sample);
    line.Object().SetParent(ContentContainer, Keep::Local);
    // Set outright, so that a pooled line does not keep a scale from earlier use.
    line.Object().SetLocalScale(Vec3(1));
    return line;
}

void QwestCompletePanel::AddTextInfo(std::string text, Color color) {
    QwestCompleteLineContent& line = CreateNewLine(LineWithTextSample);
    line.TextSample->Text = std::move(text);
    line.TextSample->Tint = color;
}

void QwestCompletePanel::AddImageInfo(SpritePtr sprite) {
    CreateNewLine(LineWithImageSample).ImageSample->Sprite = std::move(sprite);
}

}
