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

/// The column under the stars at the top centre of the world's screen. Each readout that can be up there at the same
/// time as another has a row of its own, so that none covers another whichever are shown: the race's position and lap
/// side by side, the quest timer (also the race's get-back-in countdown), the save warning and the danger banner.
/// Tops are canvas units below the screen's top edge; the canvas is never narrower than 1920 nor lower than 1080, so
/// the rows hold at every aspect. The race row and the timer stay within the room between the bars at the top left
/// and the purse at the top right; the banners, wider, start below the bars.
namespace TopCentre {
inline constexpr float StarsHeight = 76;
inline constexpr float Gap = 12;
inline constexpr float RaceHeight = 92, TimerHeight = 84, WarningHeight = 72, DangerHeight = 88;
inline constexpr float RaceTop = Ui::Margin + StarsHeight + Gap;
inline constexpr float TimerTop = RaceTop + RaceHeight + Gap;
inline constexpr float WarningTop = TimerTop + TimerHeight + Gap;
inline constexpr float DangerTop = WarningTop + WarningHeight + Gap;
}

/// The right edge of the world's screen, under the purse: the health kit and the armour in a row, the achievement
/// pop-up, which stays up for a while after the reward panel that opens with it has gone, and the power-ups' timers,
/// which last a minute or more and come with fights and quests. Both would cover a readout of the column above, so
/// they keep to the side. Tops are canvas units below the screen's top edge; the actions hold the bottom right, below
/// 700 units.
namespace RightEdge {
inline constexpr float GoodsTop = 300, GoodsHeight = 110;
inline constexpr float AchievementTop = GoodsTop + GoodsHeight + TopCentre::Gap, AchievementHeight = 110;
inline constexpr float PowerUpsTop = AchievementTop + AchievementHeight + TopCentre::Gap, PowerUpsHeight = 120;
/// The roulette's chip buttons, one per game mode, in a row from the edge leftwards while the player has chips.
inline constexpr float ChipsTop = 424, ChipButton = 112, ChipStep = 126;
inline constexpr int ChipSlots = 2;
}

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
