#pragma once

#include <array>

#include "content/Content.h"
#include "engine/render/Assets.h"

// The Bulwark's measures and meshes. Its space faces +z with its origin on the ground under the middle of the hull.
namespace Content::TankMeshes {

inline constexpr float WheelRadius = 0.35f;  ///< Of the colliders; the road wheels are drawn a little smaller.
inline constexpr std::array<float, 5> WheelZ{-2.0f, -1.0f, 0, 1.0f, 2.0f};  ///< Rear to front.
inline constexpr float TrackX = 1.3f;  ///< From the middle to the middle of a track.
inline constexpr float TrackWidth = 0.6f;
inline constexpr float TreadThickness = 0.05f;
inline constexpr float GearRadius = 0.3f;
inline constexpr Vec3 RearGear{0, 0.62f, -2.78f};  ///< The drive sprocket, at x = 0.
inline constexpr Vec3 FrontGear{0, 0.62f, 2.78f};  ///< The idler.
inline constexpr Vec3 TurretRing{0, 1.52f, -0.35f};
inline constexpr Vec3 Trunnion{0, 0.36f, 1.12f};  ///< Of the barrel, in the turret's space.
inline constexpr float BarrelLength = 3.7f;
inline constexpr float Length = 6.5f;
inline constexpr float Width = 3.3f;
inline constexpr float Height = 2.45f;

struct Meshes {
    MeshPtr Hull;
    MeshPtr Turret;
    MeshPtr Barrel;  ///< From the trunnion along +z.
    MeshPtr MuzzleCover;
    MeshPtr RoadWheel;  ///< Round its hub, turning about x.
    MeshPtr Sprocket;
    MeshPtr Idler;
    MeshPtr Wreck;  ///< Hull, turret and barrel in one, burnt.
    /// The belt of one side round its wheels and gears, at x = `side` × TrackX. Bone 0 is the belt's own object,
    /// bones 1 to 5 lie on the ground under the wheels in the order of `WheelZ`.
    std::array<MeshPtr, 2> Track;
    MaterialPtr Tread;  ///< Repeats along the belt every `TreadTile` metres.
};

/// So that the tread moves with the wheels when it scrolls a thousandth of a tile per degree of their turn.
inline constexpr float TreadTile = WheelRadius * DegToRad * 1000;

const Meshes& Bulwark();
/// The ground under wheel `index` of that side, where its track bone rests.
Vec3 TrackBoneRest(float side, int index);

}
