/*
 * Lists the kinds of camera mode, by which modes are looked up.
 */
#pragma once

namespace Game::Modes {

enum class Type {
    ThirdPerson,
    ThirdPersonVehicle,
    RTS,
    RPG,
    LookAt,
    Orbit,
    Dead,
    FPS,
    Debug,
    None,
    Shop,
    Fly,
    ThirdPersonBig
};

}
