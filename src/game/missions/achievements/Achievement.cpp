/*
 * Keeps an achievement's record in the profile and carries out its completion. Replacing an
 * unreadable record and completing both go through virtual methods, so a subclass's own target and
 * extra lists are set and stored along with the record.
 */
#include "game/missions/achievements/Achievement.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/GameManager.h"
#include "game/core/codec/Archive.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/ui/QwestCompletePanel.h"
#include "game/ui/UIGame.h"

namespace Game {
namespace {

constexpr std::string_view PictureChild = "Picture";
constexpr std::string_view NameChild = "AchevmentNameText";
constexpr std::string_view UnlockedHeader = "Achievment unlocked";

void ShowPopUp(const Achievement& achievement) {
    const Ref<UIGame> hud = UIGame::Instance();
    // Without a HUD the pop-up is skipped and completion goes on.
    if (!hud || !hud->achievmentUI) return;
    SceneObject& popUp = *hud->achievmentUI;
    popUp.SetActive(true);
    if (const Ref<SceneObject> picture = popUp.Find(PictureChild)) {
        // The pop-up is shared, so a picture left from an earlier achievement is hidden when this
        // one has none.
        picture->SetActive(static_cast<bool>(achievement.achievementPicture));
        if (achievement.achievementPicture) picture->Get<Image>()->Sprite = achievement.achievementPicture;
    }
    if (const Ref<SceneObject> name = popUp.Find(NameChild)) name->Get<Label>()->Text = achievement.achievementName;
}

}

void Achievement::SaveLoadAchievmentStruct::Describe(Archive& archive) {
    archive.Member("isDone", isDone);
    archive.Member("achiveCounter", achiveCounter);
    archive.Member("achiveTarget", achiveTarget);
}

void Achievement::Init() {
    achiveParams = {};
}

void Achievement::SaveAchiev() {
    BaseProfile::StoreValue(achiveParams, achievementName);
}

void Achievement::LoadAchiev() {
    LoadRecord();
}

bool Achievement::LoadRecord() {
    try {
        achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
        return true;
    } catch (const std::exception&) {
        if (*GameManager::ShowDebugs) Log::Info("Oops achiveParams");
        // Init is virtual, so the fresh record carries the subclass's target; it is saved at once
        // so that the next load finds a readable one.
        Init();
        SaveAchiev();
        return false;
    }
}

void Achievement::AchievComplite() {
    achiveParams.isDone = true;
    if (const Ref<GameEventManager> hub = GameEventManager::Instance()) std::erase(hub->activeAchievements, Ref(*this));
    // Stored with isDone already set and before the reward is paid; a subclass's override stores
    // its emptied list here too.
    SaveAchiev();
    ShowPopUp(*this);
    const Ref<PlayerInteractionsManager> player = PlayerInteractionsManager::Instance();
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance(); sounds && player) {
        sounds->PlaySoundAtPoint(player->GetPlayerPosition(), TypeOfSound::GetAchievment);
    }
    Rewards.GiveReward();
    QwestCompletePanel::Instance()->ShowCompletedQwestInfo(UnlockedHeader, Rewards);
}

}
