#pragma once

#include "game/Game.h"
#include "game/camera/Modes.h"
#include "game/input/Controls.h"

namespace Game {

class AnimationController;
class Player;
class SurfaceSensor;
class WeaponController;

/// Brings the parts of a player's body to life in the order in which they need each other.
class PlayerInitializer : public Component {
public:
    // Each is looked up on the body when none.
    Ref<AnimationController> PlayerAm;
    Ref<WeaponController> PlayerWc;
    Ref<Player> PlayerStatus;
    Ref<SurfaceSensor> WaterSensor;

    void Initialaize();
};

/// What the scene needs to know to take a body on as the player's.
class PlayerSetuperHelper : public Component {
public:
    Ref<Player> PlayerScript;
    Ref<Game::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;
    Ref<PlayerInitializer> Initializer;
    Modes::Type CameraModeType = Modes::Type::ThirdPersonBig;
    std::string CollisionConfigName = "Default";
    float Size = 1;  ///< Times a man's. The camera stands that much higher and farther off.

    // The powers that this body offers.
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    std::vector<ControlsType> TransformationControlsPanels;  ///< Those that show its transformation button.
};

}
