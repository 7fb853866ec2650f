#pragma once

#include "game/Game.h"
#include "game/input/Controls.h"

namespace Game {

class PlayerSetuperHelper;

/// Wires a player's body into the scene's managers and interface.
namespace PlayerSetuper {

inline constexpr std::string_view MainPanel = "Canvas/Game/Main/";
inline constexpr std::string_view CharacterControls = "Canvas/Game/Controls/Character/";
/// The vehicles' panels that have a transformation button. The mech's is named twice, and so it is looked at twice.
inline constexpr std::array allControlsPanels{ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                              ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};

/// Points the camera and the minimap at the body, and gives the upgrades the tabs of the interface root's
/// `UISetUpHelper` when it has one. `interfaceRoot` is the HUD's when none.
void SetUpManagers(const PlayerSetuperHelper& body, Ref<SceneObject> interfaceRoot = {});

/// Hands the hero's bars, buttons and readouts on to `body`, shows the buttons of the powers that it has, and the
/// transformation button or the doors by whether it transforms. `interfaceRoot` holds "Canvas"; the HUD's when none.
void SetUpUI(const PlayerSetuperHelper& body, const PlayerSetuperHelper& hero, Ref<SceneObject> interfaceRoot = {});

/// Puts another model in the old one's place, moves the hands' mounts over and gives the motor and the animator the new
/// one, and a body that transforms gives it to its transformer as the robot's. The old one is left to the caller.
SceneObject& SwitchModel(const PlayerSetuperHelper& body, const Template& newModel, SceneObject& oldModel);

/// Puts another folding model, hidden, in the old one's place, gives it to the transformer of a body that transforms
/// and removes the old one.
SceneObject& SwitchTransformationModel(const PlayerSetuperHelper& body, const Template& newModel,
                                       SceneObject& oldModel);

}

}
