#pragma once

#include "game/Game.h"
#include "game/characters/motor/AttackState.h"

namespace Game::CharacterController {

/// The movement command of one physics step.
struct Input {
    Vec3 camMove{};    ///< World space; its length is the share of full speed.
    Vec3 inputMove{};  ///< The raw stick: x right, y forward.
    Vec3 lookPos{};    ///< The world point to look and aim at.
    bool crouch = false;
    bool jump = false;  ///< Also vaults, pushes off a wall and lets go of the rope.
    bool die = false;
    bool reset = false;              ///< Leaves the death state.
    bool smoothAimRotation = false;  ///< Turns to `lookPos` gradually.
    bool aimTurn = false;
    bool sprint = false;
    bool shootRope = false;
    bool fly = false;
    Game::AttackState AttackState = Game::AttackState::AtRest();
};

}
