#pragma once

#include "content/screens/Panels.h"

namespace Content {

/// The hero on a roof over the city.
void AddMenuBackdrop(Scene& scene);
/// "UI/Canvas" with the panels Main, Settings, Levels, Credits and Loading, and the dialogs over them.
void AddMenuScreens(Scene& scene);

/// The game's name, in a rectangle of 720 x 270.
void AddLogo(SceneObject& parent, const Ui::Placement& place);

// Each fills a card of the menu.
void AddLevelSelect(SceneObject& card, MenuPanelManager& switcher, Animator& loadingPanel);
void AddCredits(SceneObject& card);

}
