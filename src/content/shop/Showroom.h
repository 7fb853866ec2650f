#pragma once

#include "content/Content.h"

// The looks of the preview room: four bays side by side along x, open toward -z and to the sun.
namespace Content::Showroom {

// Where what is shown stands.
inline constexpr Vec3 CounterTop{-14, 1.08f, 0};
inline constexpr Vec3 WardrobeStage{-7, 0.14f, 0};
inline constexpr Vec3 WeaponryStage{1, 0.14f, 0};
inline constexpr Vec3 GarageStage{13, 0.14f, -1.5f};
inline constexpr Vec3 Backstage{-14, 0, 8};

/// The floor, the walls and the furniture.
void Furnish(SceneObject& room);
/// A disc whose top lies at the stage's origin.
void AddTurntable(SceneObject& stage, float radius);

}
