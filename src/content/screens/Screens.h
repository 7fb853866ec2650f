#pragma once

#include "content/screens/kit/Ui.h"
#include "engine/animation/Animator.h"

namespace Game {
class MarkForMiniMap;
}

namespace Content {

// The world's interface:
//
//     UI/Canvas/Game       the HUD panel: Controls, Marks, Hud, Hint
//     UI/Canvas/...        the panels that take its place: Pause, Map, Win, Lose
//     UI/Overlay           what lies over any of them: dialogs and pop-ups
//
// Free on the HUD: left of the pause button (one round button, 156 from the right), the left edge from 520 down, the
// right edge from 300 down, and the top centre from 130 down.

/// Comes before everything that adds to the interface or refers to it.
void AddInterface(Scene& scene);
/// Comes after the hero, the camera and the touch controls.
void ConnectInterface(Scene& scene);
/// Comes after every control that a hint points at.
void AddHints(Scene& scene);
/// The frame rate, a kill and a wipe button, and the cheat panel: shown in a development build only.
void AddDevTools(Scene& scene);

/// Covers the screen, over the touch controls; hidden whenever another panel is open.
SceneObject& Hud(const Scene& scene);
/// By name; throws when there is none. Others wire these:
/// "Health", "Stamina" and "Armour" (a StatBar each; the last begins hidden), "WeaponPicture" (Image), "Ammo" (Label),
/// "WeaponPanel", "AutoAim" (Toggle) and "LevelUp" (Button).
SceneObject& InterfacePart(const Scene& scene, std::string_view name);
/// A hidden full-screen panel for the world's panel switcher.
Animator& AddGamePanel(const Scene& scene, std::string name);

/// Makes a tap pause the game and open the panel.
void OpensPaused(Button& button, Animator& panel);
/// Makes a tap, or the back key, return to the HUD and resume.
void ReturnsToGame(Button& button);

/// A mark on the map for an object that is not active yet. With an arrow it is also pointed at from afar.
MarkForMiniMap& AddMapMark(SceneObject& object, Icon icon, Color color, bool withArrow = false);
/// A WorldStatBar, to hang over an enemy's head.
Template WorldHealthBar();

}
