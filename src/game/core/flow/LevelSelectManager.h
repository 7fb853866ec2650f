#pragma once

#include "game/core/flow/LevelsProfile.h"

namespace Engine {
class Animator;
class Button;
class Label;
}

namespace Game {

class MenuPanelManager;

class LevelButtonController : public Component {
public:
    using LevelSelected = Callback<int>;

    std::vector<Ref<SceneObject>> Stars;
    Ref<Label> LevelText;
    Ref<Engine::Button> Button;

    void Init(LevelSelected levelSelected, const LevelInfo& info, int level);
    void SelectLevel() { _levelSelected(_level); }

private:
    LevelSelected _levelSelected;
    int _level = 0;
};

/// Fills its object with one button for each level. The first level is always open.
class LevelSelectManager : public Component {
public:
    Ref<Game::MenuPanelManager> MenuPanelManager;
    Ref<Animator> LoadingPanel;
    Template LevelButtonPrefab;  ///< With a LevelButtonController. Optional.
    int LevelsCount = 0;

    void SelectLevel(int level);
    void LoadLevel();

protected:
    void OnCreated() override;
};

}
