#pragma once

#include "engine/animation/AnimationAssets.h"

// The animator graphs of humanoids, for animators with `HumanoidAvatar()`.
namespace Content::Graphs {

using Engine::GraphPtr;

/// Every player body. At scale 1 it runs at 5 m/s with "Forward" 0.8, and at 9 m/s with 1.
GraphPtr Hero();

/// Standing, and walking at 1.4 m/s on "Walk".
GraphPtr CalmNpc();

/// "Forward" 0.5 walks at 1.4 m/s, 1 runs at 3.5 and 2.5 sprints at 5.5.
GraphPtr CombatNpc();

/// For a ragdoll: "GetUpFromBack" and "GetUpFromChest".
GraphPtr GetUp();

/// Seconds that a get-up goes on after its blend of 0.55 s: the lengths for the wake-up template.
inline constexpr float GetUpFromBackTime = 1.15f;
inline constexpr float GetUpFromChestTime = 1.15f;

/// The shop dummy's poses, by "AnimationType".
GraphPtr ShopDummy();

}
