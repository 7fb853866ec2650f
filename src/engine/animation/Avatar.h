#pragma once

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// The bones that look-at, limb IK and game code ask for by role.
enum class HumanBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    Count
};

/// Describes a skeleton, so that clips can name its bones wherever it hangs below the animator.
/// The head's forward axis is +z, out of the face.
struct Avatar {
    struct Joint {
        std::string Name;
        int Parent = -1;  ///< An earlier joint; -1 for the skeleton's root, which comes first.
    };

    std::vector<Joint> Joints;
    std::array<std::string, static_cast<size_t>(HumanBone::Count)> Roles;  ///< Joint names; empty where there is none.
};

}
