#pragma once

#include <memory>

namespace Engine {

struct AnimationClip;
struct AnimatorGraph;
struct Avatar;

/// Clips, graphs and avatars are immutable and shared by every animator that plays them.
using ClipPtr = std::shared_ptr<const AnimationClip>;
using GraphPtr = std::shared_ptr<const AnimatorGraph>;
using AvatarPtr = std::shared_ptr<const Avatar>;

}
