#pragma once

#include "content/Content.h"
#include "engine/render/Assets.h"

namespace Content {

/// All that is drawn of the Osprey, made at first use. Every mesh is in the helicopter's own axes but the rotors,
/// which are round their hubs.
struct HelicopterMeshes {
    MeshPtr Body;       ///< Without the door and the rotors.
    MeshPtr Door;       ///< The sliding door on the left, shut.
    MeshPtr MainRotor;  ///< Round its hub; turns about y.
    MeshPtr TailRotor;  ///< Round its hub; turns about x.
    MeshPtr Minigun;    ///< Round its mount; fires along +z.
    MeshPtr RocketPod;  ///< Round its muzzle; fires along +z.
    MeshPtr Wreck;
    MeshPtr Whole;  ///< With the door and the rotors, for pictures.

    static const HelicopterMeshes& Get();
};

// Where the parts sit, in the helicopter's axes.
namespace Osprey {
inline constexpr Vec3 MainHub{0, 3.05f, -0.2f};
inline constexpr Vec3 TailHub{0.28f, 2.75f, -6.55f};
inline constexpr Vec3 MinigunMount{0, 0.62f, 2.55f};
inline constexpr Vec3 RocketPods[] = {{-1.45f, 1.05f, 0.75f}, {1.45f, 1.05f, 0.75f}};
inline constexpr Vec3 Seat{-0.42f, 1.2f, 1.15f};
inline constexpr Vec3 DoorHinge{-1.0f, 0.98f, -0.1f};  ///< The door's rear lower corner, where it slides from.
inline constexpr float DoorTravel = 1.2f;               ///< How far it slides back.
inline constexpr float RotorRadius = 5.3f;
inline constexpr float Length = 10.2f;
}

}
