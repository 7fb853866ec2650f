#pragma once

#include "game/missions/achievements/Achievement.h"

namespace Engine {
class Image;
class Label;
class Slider;
}

namespace Game {

/// What the menu knows of an achievement: its definition, and its progress when one is stored.
struct AchievmentInfo {
    std::string id = "NoNameAchievment";
    std::string description = "NoNameAchievment";
    SpritePtr icon;
    bool isDone = false;
    int currentProgress = 0;
    int targetValue = 0;
    bool showFullInfo = false;  ///< A stored record was found.
};

/// One line of an achievement list.
class AchievementPanelItem : public Component {
public:
    Ref<Label> AchievName;
    Ref<Label> AchievDescription;
    Ref<Image> AchievIcon;
    Ref<Slider> StatusSlider;  ///< A progress bar.
    Ref<Label> StatusText;
    Ref<SceneObject> DoneContrainer;
    Ref<SceneObject> NotDoneContainer;

    void Init(const Achievement& achievement);
    /// Without a stored record only the name, description and icon show.
    void InitInfo(const AchievmentInfo& info);

private:
    void ShowTitle(const std::string& name, const std::string& description, const SpritePtr& icon);
    void ShowProgress(const Achievement::SaveLoadAchievmentStruct& record);
};

/// The game's list, of the quest hub's live achievements. Its lines come from the pool while it shows.
class AchievmentPanel : public Component {
public:
    Ref<SceneObject> achievHolder;
    TemplateOf<AchievementPanelItem> AchievPanelItem;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::vector<Ref<AchievementPanelItem>> achievItems;
};

/// The menu's list. The menu has no hub, so it reads the achievements from the hub's template and their progress from
/// the profile.
class AchievmentsViewController : public Component {
public:
    Ref<SceneObject> achievHolder;
    TemplateOf<AchievementPanelItem> AchievPanelItem;
    Template GameEventManagerPrefab;

protected:
    void OnActivated() override;
};

}
