#pragma once

#include "content/Content.h"

namespace Game {
class CutsceneManager;
struct Dialog;
}

// The scripted moments of the world: the fades round a race, the walks into and out of the metro and the arena.
namespace Content {

inline constexpr Color Transparent{0, 0, 0, 0};
inline constexpr Color Blackout{0, 0, 0, 1};

struct CutscenePair {
    Ref<Game::CutsceneManager> Enter;
    Ref<Game::CutsceneManager> Exit;
};

/// A manager on a child of its own.
Game::CutsceneManager& AddCutsceneManager(SceneObject& parent, std::string name);
/// A frame that fades the cutscene picture, in about `seconds`.
void AddFadeFrame(Game::CutsceneManager& manager, Color from, Color to, float seconds);

/// Every cutscene of the world, under "Cutscenes".
void AddCutscenes(Scene& scene);

/// Under "Cutscenes/Race": to black while the grid is set, and back.
CutscenePair AddRaceFades(Scene& scene);

/// What the trainer says as the arena's first bout begins.
Game::Dialog ArenaTutorialDialog();

}
