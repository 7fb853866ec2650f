#pragma once

#include "content/clips/Baking.h"

// Getting about by every means but walking.
namespace Content::Clips {

/// A passer-by who shifts his weight and looks round.
ClipPtr Loitering();

/// In the air, by rising speed, with the knee of `leading` up.
ClipPtr Rising(Side leading);
ClipPtr AtTheTop(Side leading);
ClipPtr Dropping(Side leading);
ClipPtr Flailing();
ClipPtr Landing();
ClipPtr HeroLanding();
ClipPtr Collapse();

/// The hero's motor lifts the body onto the obstacle between the two times, which are shares of the clip.
AnimationClip LowVault();
AnimationClip MediumVault();
inline constexpr float VaultLiftStart = 0.15f;
inline constexpr float VaultLiftEnd = 0.72f;

/// For a body that hangs 1.6 m under the surface.
ClipPtr TreadingWater();
ClipPtr Swimming(std::string name, float speed);

/// On a wall 0.36 m ahead; `velocity` is to the right and up.
ClipPtr Climbing(std::string name, Vec2 velocity);

AnimationClip GetUpFromBack();
AnimationClip GetUpFromChest();

}
