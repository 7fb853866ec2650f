/*
 * Joins the generator's parts into skinned meshes and keeps them for reuse. BodyMesh adds up what
 * PartOf gives for the slots and builds the sum against the inverse bind poses. Whole arms and
 * legs are modelled each time and cut at the elbow or knee, so that two slots can share one limb.
 */
#include "content/characters/body/BodyParts.h"

#include <map>

namespace Content {
namespace {

Shape Above(Bone joint, Shape limb) {
    return limb.RemoveFaces([&](Vec3 centre, Vec3) { return centre.y < RestPosition(joint).y; });
}

Shape Below(Bone joint, Shape limb) {
    // The exact opposite of the test in Above, so a face falls to one half and never to both.
    return limb.RemoveFaces([&](Vec3 centre, Vec3) { return centre.y >= RestPosition(joint).y; });
}

Shape PartOf(const Look& look, SkinSlot slot) {
    switch (slot) {
        case SkinSlot::Head: return Body::Head(look);
        case SkinSlot::Face: return Body::Face(look);
        case SkinSlot::Body: return Body::Torso(look);
        case SkinSlot::Arms: return Above(Bone::RightForearm, Body::Arms(look));
        case SkinSlot::Forearms: return Below(Bone::RightForearm, Body::Arms(look));
        case SkinSlot::Hands: return Body::Hands(look);
        case SkinSlot::Thighs: return Above(Bone::RightShin, Body::Legs(look)).Add(Body::Pelvis(look));
        case SkinSlot::Shins: return Below(Bone::RightShin, Body::Legs(look));
        case SkinSlot::Foots: return Body::Shoes(look);
        case SkinSlot::ExternalBody: return Body::Gear(look);
        case SkinSlot::ExternalFoots: return Body::Greaves(look);
        default: return {};
    }
}

}

MeshPtr BodyMesh(const Look& look, std::span<const SkinSlot> slots) {
    static std::map<std::pair<std::string, std::vector<SkinSlot>>, MeshPtr> meshes;
    const auto [entry, isNew] = meshes.try_emplace({look.Name, {slots.begin(), slots.end()}});
    if (isNew) {
        Shape whole;
        for (const SkinSlot slot : slots) whole.Add(PartOf(look, slot));
        // An empty look leaves null in the map, which is remembered like any other result.
        if (whole.TriangleCount() > 0) entry->second = whole.Build(InverseBindPoses());
    }
    return entry->second;
}

Shape& Body::AddTwin(Shape& rightLimb) {
    // A right bone comes directly after its left twin, so 7 becomes 6. Bones up to the head have
    // no twin and keep their number.
    return rightLimb.MirrorX([](int bone) { return bone > Index(Bone::Head) ? bone - 1 : bone; });
}

SkinJoint Body::JointOf(Bone bone, float blend) {
    return {Index(bone), RestPosition(bone), blend};
}

}
