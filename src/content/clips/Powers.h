#pragma once

#include "content/clips/Baking.h"

namespace Content::Clips {

/// Upright flight, leaning the way of `direction`, which is to the right and ahead.
ClipPtr Hover(std::string name, Vec2 direction);
/// Flat flight with the hips at `height`, rolled into a right turn by `bank` degrees.
ClipPtr Soar(std::string name, float height, float bank = 0);
ClipPtr Glide();

/// The rope's clips start and end in `base`, which stands or hovers.
ClipPtr RopeCast(std::string name, const Stance& base);
/// Yanks at 0.5 s.
ClipPtr RopeDrag(std::string name, const Stance& base);
ClipPtr RopeMiss(std::string name, const Stance& base);

inline constexpr int RopeTrickCount = 3;
/// A flourish in mid-flight.
ClipPtr RopeTrick(int index);

/// Lands at 0.5 s.
ClipPtr SuperKick();

/// Both fists hit the ground at `SmashTime` seconds.
AnimationClip GroundSmash();
inline constexpr float SmashTime = 0.55f;

}
