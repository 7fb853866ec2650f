#pragma once

#include "content/screens/kit/Ui.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/progression/counters/PlayerInfoType.h"
#include "game/ui/MenuPanelManager.h"

// What the panels of all scenes share.
namespace Content {

/// Of the canvas for dialogs and pop-ups.
inline constexpr int OverlayOrder = 10;

/// An animator that goes on while the game is paused.
Animator& AddRealTimeAnimator(SceneObject& object, GraphPtr graph, AvatarPtr avatar = {});
/// A graph that plays one clip.
GraphPtr GraphOf(AnimationClip clip);

/// Gives an object the animator that a panel switcher knows it by. It fades in, and a child "Card" pops up.
Animator& AddOpenAnimator(SceneObject& panel);
/// A hidden full-screen panel with that animator.
Animator& AddPanel(SceneObject& canvas, std::string name);
/// With its switch sound.
MenuPanelManager& AddPanelSwitcher(SceneObject& canvas);

/// A dark card with a title, over a dimmed screen.
SceneObject& AddCard(SceneObject& panel, std::string title, Vec2 size);
/// In the card's top right corner.
Button& AddCloseButton(SceneObject& card);
/// Lets the back key click the button while nothing covers it.
Button& WithBackKey(Button& button);
/// A source that follows the sound volume, also while the game is paused.
AudioSource& AddInterfaceSound(SceneObject& object, std::string_view sound);
/// A pill with an icon and one of the player's counters.
void AddCounter(SceneObject& parent, std::string name, const Ui::Placement& place, Icon icon, PlayerInfoType counter);
/// A row of empty stars. Gives the hidden full ones that lie over them.
std::vector<Ref<SceneObject>> AddStars(SceneObject& parent, const Ui::Placement& place, int count);

void AddYesNoDialog(SceneObject& overlay);
void AddWaitingPanel(SceneObject& overlay);
/// Fills `sheet`, which is 1080 x 760. In the world, choices take effect at once and auto-aim is among them.
void AddSettings(SceneObject& sheet, bool inWorld);

}
