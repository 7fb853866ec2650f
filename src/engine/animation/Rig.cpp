/*
 * Resolves the names in clips, masks and avatars to numbered slots, so that a pose can be written
 * to objects without searching by name. Slot numbers index the rig's target and field lists as
 * well as the matching lists of a PoseMix, which is why entries are appended and never removed or
 * reordered. Avatar joints take the first slots; other targets get one when first asked for.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {

Rig::Rig(SceneObject& root, AvatarPtr avatar) : root(root), skeleton(root) {
    if (avatar) BindAvatar(*avatar);
}

// Joint i has to land in slot i, since Parent is used as an index into the targets, so the avatar
// is bound before anything else asks for a slot. Below a missing joint the children stay unbound
// without a further error.
void Rig::BindAvatar(const Avatar& avatar) {
    for (const Avatar::Joint& joint : avatar.Joints) {
        const Ref<SceneObject> parent = joint.Parent < 0 ? root : targets[joint.Parent].Object;
        const Ref<SceneObject> bone = parent ? parent->FindDeep(joint.Name) : nullptr;
        if (parent && !bone) Log::Error("{} has no joint \"{}\"", parent->Path(), joint.Name);
        targets.push_back({joint.Name, bone});
    }
    if (targets.front().Object) skeleton = targets.front().Object;
    for (size_t role = 0; role < roles.size(); ++role) {
        if (!avatar.Roles[role].empty()) roles[role] = targets[SlotOf(avatar.Roles[role])].Object;
    }
}

int Rig::SlotOf(const std::string& target) {
    const auto found = std::ranges::find(targets, target, &Target::Name);
    if (found != targets.end()) return static_cast<int>(found - targets.begin());

    const Ref<SceneObject> object = target.empty() ? root : root->Find(target);
    if (!object) Log::Error("{} has nothing to animate at \"{}\"", root->Path(), target);
    // A target that was not found still gets a slot, with no object, so later lookups return its
    // number and the error is logged once.
    targets.push_back({target, object});
    return static_cast<int>(targets.size()) - 1;
}

int Rig::SlotOf(const FieldTrack& track) {
    const std::string name = track.Target + ':' + track.Field;
    const auto found = std::ranges::find(fields, name, &Field::Name);
    if (found != fields.end()) return static_cast<int>(found - fields.begin());

    const int target = SlotOf(track.Target);
    const Ref<SceneObject> object = targets[target].Object;
    const Ref<Component> owner = object ? track.Find(*object) : nullptr;
    if (object && !owner) Log::Error("{} has no component with the animated field \"{}\"", object->Path(), track.Field);
    fields.push_back({name, owner, track.Write});
    return static_cast<int>(fields.size()) - 1;
}

const ClipSlots& Rig::SlotsOf(const AnimationClip& clip) {
    constexpr int AddressBitsOfNoUse = 4;
    // The address picks one of eight places: 0x1230 shifted by 4 bits is 0x123, or 291, and 291 %
    // 8 is place 3. Two clips that share a place merely displace each other.
    auto& remembered = recent[(reinterpret_cast<std::uintptr_t>(&clip) >> AddressBitsOfNoUse) % recent.size()];
    if (remembered.first == &clip) return *remembered.second;

    const auto [entry, isNew] = clips.try_emplace(&clip);
    ClipSlots& slots = entry->second;
    if (isNew) {
        for (const TransformTrack& track : clip.Tracks) slots.Transforms.push_back(SlotOf(track.Target));
        for (const FieldTrack& track : clip.Fields) slots.Fields.push_back(SlotOf(track));
    }
    // The map's elements keep their addresses while it grows, so this pointer holds until
    // ForgetClips empties both containers.
    remembered = {&clip, &slots};
    return slots;
}

SlotMask Rig::SlotsOf(const BoneMask& mask) {
    SlotMask slots;
    for (const std::string& target : mask.Targets) slots.Transforms.push_back(SlotOf(target));
    if (!mask.Pivot.empty()) {
        slots.Pivot = SlotOf(mask.Pivot);
        slots.Anchor = SlotOf(mask.Anchor);
    }
    return slots;
}

float Rig::Scale() const {
    return skeleton ? skeleton->Scale().y : 1;
}

void Rig::Apply(const PoseMix& pose) const {
    for (size_t slot = 0; slot < pose.Transforms.size(); ++slot) {
        SceneObject* object = targets[slot].Object.Get();
        if (!object) continue;
        const TransformMix& mix = pose.Transforms[slot];
        Pose local = object->LocalPose();
        // A part without weight keeps the value that the object already has.
        if (mix.Position.Weight > 0) local.Position = mix.Position.Mean();
        if (mix.Rotation.Weight > 0) local.Rotation = mix.Rotation.Mean();
        if (mix.Scale.Weight > 0) local.Scale = mix.Scale.Mean();
        if (local != object->LocalPose()) object->SetLocalPose(local);
    }
    for (size_t slot = 0; slot < pose.Fields.size(); ++slot) {
        const Field& field = fields[slot];
        if (pose.Fields[slot].Weight > 0 && field.Owner) field.Write(*field.Owner, pose.Fields[slot].Mean());
    }
}

void Rig::Apply(const AnimationClip& clip, float time) {
    PoseMix pose;
    AddSample(pose, clip, SlotsOf(clip), time, 1);
    Apply(pose);
}

}
