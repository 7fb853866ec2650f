#pragma once

#include "content/screens/kit/Ui.h"

namespace Game {
class UIGame;
}

namespace Content {

/// A scrolling list of every achievement with its progress. In the world it shows the hub's live ones; in the menu
/// those of the hub's template, with what the profile holds of them.
void AddAchievementList(SceneObject& parent, const Ui::Placement& place, bool inWorld);
/// The world's panel of the list, which `opener` opens from the pause panel and whose close button goes back there.
void AddAchievementsPanel(const Scene& scene, Game::UIGame& game, Button& opener);

}
