#pragma once

#include "game/Game.h"

namespace Game {

class PlayerSetuperHelper;

/// Wires a player's body into the scene's managers and interface.
namespace PlayerSetuper {

/// Points the camera and the minimap at the body.
void SetUpManagers(const PlayerSetuperHelper& body);

/// Hands the hero's bars, buttons and readouts on to `body`, and shows the buttons of the powers that it has.
void SetUpUI(const PlayerSetuperHelper& body, const PlayerSetuperHelper& hero);

/// Puts another model in the old one's place and moves the hands' mounts over. The old one is left to the caller.
SceneObject& SwitchModel(const PlayerSetuperHelper& body, const Template& newModel, SceneObject& oldModel);

}

}
