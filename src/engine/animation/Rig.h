#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/Avatar.h"
#include "engine/animation/graphs/AnimatorGraph.h"
#include "engine/animation/poses/PoseMix.h"

namespace Engine {

/// Ties clips to the objects below one root. A target is looked up when it is first animated and then followed
/// wherever it is moved; one that is missing is logged as an error.
class Rig {
public:
    explicit Rig(SceneObject& root, AvatarPtr avatar = {});
    /// It remembers where in itself it keeps each clip's slots.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    /// The clip must outlive the rig, or be forgotten first.
    const ClipSlots& SlotsOf(const AnimationClip& clip);
    void ForgetClips() {
        clips.clear();
        recent = {};
    }

    SlotMask SlotsOf(const BoneMask& mask);
    Ref<SceneObject> Bone(HumanBone role) const { return roles[static_cast<size_t>(role)]; }

    /// How many times larger than authored the skeleton is.
    float Scale() const;

    void Apply(const PoseMix& pose) const;

    /// Poses the objects as the clip has them at `time` seconds.
    void Apply(const AnimationClip& clip, float time);

private:
    struct Target {
        std::string Name;
        Ref<SceneObject> Object;
    };
    struct Field {
        std::string Name;
        Ref<Component> Owner;
        std::function<void(Component&, float)> Write;
    };

    void BindAvatar(const Avatar& avatar);
    int SlotOf(const std::string& target);
    int SlotOf(const FieldTrack& track);

    Ref<SceneObject> root;
    Ref<SceneObject> skeleton;
    std::vector<Target> targets;
    std::vector<Field> fields;
    std::array<Ref<SceneObject>, static_cast<size_t>(HumanBone::Count)> roles;
    std::unordered_map<const AnimationClip*, ClipSlots> clips;
    /// The clips last looked up, each in the place that its address picks: a crowd's animators ask for their few
    /// clips every frame, and the table's buckets are seldom still in the cache.
    std::array<std::pair<const AnimationClip*, const ClipSlots*>, 8> recent{};
};

}
