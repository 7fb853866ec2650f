/*
 * Fills achievement lines for two lists. In the game, pooled lines show the hub's live records and
 * go back to the pool when the panel closes; in the menu, lines are instantiated from the hub's
 * template and the profile. Both end in the same title and progress code. A line is filled when it
 * is added, so later progress shows only after the list is activated again.
 */
#include "game/missions/achievements/AchievementPanelItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/missions/events/GameEventManager.h"

namespace Game {

using Record = Achievement::SaveLoadAchievmentStruct;

void AchievementPanelItem::Init(const Achievement& achievement) {
    ShowTitle(achievement.achievementName, achievement.achievementDiscription, achievement.achievementPicture);
    ShowProgress(achievement.achiveParams);
}

void AchievementPanelItem::InitInfo(const AchievmentInfo& info) {
    ShowTitle(info.id, info.description, info.icon);
    // The braces follow the record's field order: done flag, counter, target.
    if (info.showFullInfo) return ShowProgress({info.isDone, info.currentProgress, info.targetValue});
    // With no record, neither done nor not done is claimed, so both marks and the bar are hidden.
    DoneContrainer->SetActive(false);
    NotDoneContainer->SetActive(false);
    StatusSlider->Object().SetActive(false);
}

void AchievementPanelItem::ShowTitle(const std::string& name, const std::string& description, const SpritePtr& icon) {
    AchievName->Text = name;
    AchievDescription->Text = description;
    AchievIcon->Sprite = icon;
    AchievIcon->Object().SetActive(static_cast<bool>(icon));
}

void AchievementPanelItem::ShowProgress(const Record& record) {
    // A target of 0 means there is nothing to count, so the bar is hidden; 7 of 20 gives a range
    // of 0 to 20 and the text "7 / 20".
    const bool counted = record.achiveTarget != 0;
    StatusSlider->Object().SetActive(counted);
    if (counted) {
        StatusSlider->SetRange(0, static_cast<float>(record.achiveTarget));
        StatusSlider->SetValue(static_cast<float>(record.achiveCounter));
        StatusSlider->Interactable = false;
        StatusText->Text = fmt::format("{} / {}", record.achiveCounter, record.achiveTarget);
    }
    DoneContrainer->SetActive(record.isDone);
    NotDoneContainer->SetActive(!record.isDone);
}

void AchievmentPanel::OnActivated() {
    for (const Ref<Achievement>& achievement : GameEventManager::Instance()->allAchievements) {
        AchievementPanelItem& line = PoolManager::Instance()->GetFromPool(AchievPanelItem);
        line.Object().SetParent(*achievHolder);
        line.Object().SetLocalScale(Vec3{1});
        line.Init(*achievement);
        achievItems.push_back(line);
    }
}

void AchievmentPanel::OnDeactivated() {
    for (const Ref<AchievementPanelItem>& line : achievItems) {
        if (line) PoolManager::Instance()->ReturnToPool(line);
    }
    achievItems.clear();
}

void AchievmentsViewController::OnActivated() {
    // These lines are not pooled, so the ones from the last activation would otherwise pile up.
    achievHolder->DestroyChildren();
    if (!GameEventManagerPrefab) return;
    for (const Ref<Achievement>& definition :
         GameEventManagerPrefab.Prototype().GetAllInChildren<Achievement>(Inactive::Include)) {
        AchievmentInfo info{.id = definition->achievementName,
                            .description = definition->achievementDiscription,
                            .icon = definition->achievementPicture};
        // An achievement that was not stored keeps showFullInfo false, which sets it apart from
        // one stored with no progress.
        if (BaseProfile::HasKey(definition->achievementName)) {
            const Record stored = BaseProfile::ResolveValue(definition->achievementName, Record{});
            info.showFullInfo = true;
            info.isDone = stored.isDone;
            info.currentProgress = stored.achiveCounter;
            info.targetValue = stored.achiveTarget;
        }
        AchievPanelItem.Instantiate(*achievHolder).Get<AchievementPanelItem>()->InitInfo(info);
    }
}

}
