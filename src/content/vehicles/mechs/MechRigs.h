#pragma once

#include <string>
#include <vector>

#include "content/Content.h"

// The jointed bodies of the two mechs. Both face −z: the cabin, the guns and the way they walk. Every moving part is
// an object of its own, so that clips pose it by its path and the wreck is the same tree, charred.
namespace Content::MechRigs {

enum class Kind { Biped, Spider };

struct Leg {
    std::string Base;   ///< Path of the part that turns the leg toward its foot (the spider's); empty for the biped.
    std::string Thigh;  ///< Paths below the mech's root.
    std::string Shin;
    std::string Foot;  ///< Empty for the spider, whose shins end in points.
    Vec3 Hip;          ///< In the body part's space.
    float Yaw = 0;     ///< Degrees: the way the spider's leg points at rest.
};

struct Rig {
    MechRigs::Kind Type;
    std::string Body;              ///< Path of the part that carries the hips.
    float Thigh, Shin;             ///< Metres.
    float AnkleHeight;             ///< Of the biped's ankle above its sole.
    float StandHeight, SitHeight;  ///< Of the body part above the ground.
    std::vector<Leg> Legs;
};

const Rig& RigOf(Kind kind);

/// Where every leg's foot is, in the mech's space, and how high its body part rides.
struct Stance {
    float BodyHeight;
    std::vector<Vec3> Feet;
};

/// The stance at rest: feet under the hips (biped) or round the body (spider).
Stance Standing(const Rig& rig, float bodyHeight);

/// The local rotations of the leg parts that hold `stance`, keyed by path; the body part rides at its height.
struct PartPose {
    std::string Path;
    Quat Rotation;
};
std::vector<PartPose> Solve(const Rig& rig, const Stance& stance);

struct Mounts {
    Ref<SceneObject> Laser1, Laser2;  ///< Face the way the guns shoot.
    Ref<SceneObject> LauncherMuzzle;  ///< Its parent is the launcher's place.
    Ref<SceneObject> Rotated;         ///< The spider's turret.
    Ref<SceneObject> Cockpit;         ///< Where the driver sits, facing −z.
};

enum class Finish { Painted, Burnt };

/// Puts the whole body together under `root`, sitting.
Mounts Build(SceneObject& root, Kind kind, Finish finish = Finish::Painted);

}
