#pragma once

#include "content/clips/Stance.h"

// Poses that several clips pass through.
namespace Content::Stances {

Stance Proud();             ///< The hero at rest.
Stance Ready();             ///< Left foot forward, knees soft: the footing for every fight.
Stance Squat(float depth);  ///< 0..1.
Stance Kneeling();
Stance OnAllFours();
Stance OnBack();
Stance OnChest();
Stance Hovering();
/// Laid flat with the right fist ahead and the hips at this height.
Stance Soaring(float height);
Stance ThreePointLanding();

/// The footing of `Ready` under a body that has moved: the rear heel lifts as the hips turn into a blow.
Stance Braced(Vec3 hips, Vec3 pelvis, Vec3 torso);

}
