#pragma once

#include "game/Game.h"

namespace Game {

enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh,
};

enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Counter, Garage };

/// The dummy's poses. Its animator graph chooses by these numbers.
enum class PreviewAnimType {
    None = -1,
    Idle,
    Rifle,
    Pistol,
    Melee,
    Shotgun,
    Minigun,
    RPG,
    Braslet,
    Body,
    Hands,
    Legs,
    Knife,
    BaseBoll,
    ShowPose,
    AXE,
    IronFly,
    ShootRope,
    SuperLanding,
    ClimbWalls,
    SuperKick,
};

/// How the shop's preview room shows an item.
struct PreviewVariables {
    Template PreviewModel;
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;  ///< Metres behind that viewpoint.
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Vec3 PositionOffset{};  ///< Of both the dummy and the model from their places.
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

}
