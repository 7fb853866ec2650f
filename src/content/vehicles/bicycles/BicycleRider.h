#pragma once

#include "content/Content.h"
#include "engine/animation/AnimationAssets.h"

namespace Content {

/// Where a bicycle's rider meets it, from the hips on the saddle, in the bicycle's axes.
struct RiderMeasures {
    Vec3 Crank;  ///< The middle of the bottom bracket.
    float CrankLength;
    Vec3 RightGrip;   ///< With the bars straight; the left one is its mirror image.
    Vec3 SteerPivot;  ///< A point of the head tube, which the bars turn about.
    Vec3 SteerAxis;
    Vec3 Ground;     ///< The road under the hips.
    float SideStep;  ///< How far beside the saddle the rider stands to get on, on the left.
};

/// The rider's graph, on the bicycle's own hidden rider skeleton and so on the player's bones that take its place:
/// get on, sit, pedal with the speed, back-pedal looking over the shoulder, and lean the bars with the steering.
/// It reads the floats "Steer" (0 full left to 1 full right) and "Speed" (about 4 at top speed, negative in
/// reverse), and the bools "Enter", "Sit" and "Revers".
GraphPtr BicycleRiderGraph(const RiderMeasures& measures);

}
