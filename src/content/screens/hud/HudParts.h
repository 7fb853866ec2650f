#pragma once

#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "game/ui/UIGame.h"

// The pieces of the world's interface, for AddInterface and ConnectInterface.
namespace Content {

inline constexpr float MinimapSize = 300;

void AddStatus(Scene& scene);
void AddWantedLevel(Scene& scene);
void AddMessages(Scene& scene);
void AddMap(Scene& scene);
void AddTargetMarks(Scene& scene);
void AddWeaponChoice(Scene& scene, SceneObject& overlay);
void AddPauseMenu(Scene& scene, UIGame& game);
void AddLevelEndings(Scene& scene, UIGame& game);
void AddPopUps(SceneObject& overlay, UIGame& game);
/// A sprite for the map's plane.
SpritePtr OnMap(const SpritePtr& icon);
/// The scale at which the map's icons are drawn.
float MapIconScale();
/// The full map, 940 units square at the card's right, with its scrolling, zooming and tapping.
void AddFullMapView(SceneObject& card, const TexturePtr& picture);
/// The cutscene and dialog panels, over everything else of the interface.
void AddStoryPanels(Scene& scene, UIGame& game);

}
