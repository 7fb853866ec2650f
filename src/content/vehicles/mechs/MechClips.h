#pragma once

#include "content/vehicles/mechs/MechRigs.h"
#include "engine/animation/AnimationAssets.h"

namespace Content::MechClips {

/// Sits at first. "Up" stands it up and "Down" sits it down again; "Forward" and "Turn" walk and turn it by root
/// motion. The biped also has "Right90", "Left90", "Turn180" and the "MakeShoot" pose.
Engine::GraphPtr Graph(MechRigs::Kind kind);

/// Seconds that sitting down takes.
inline constexpr float SitDownLength = 2.4f;
/// Metres per second at full stick.
float WalkSpeed(MechRigs::Kind kind);

}
