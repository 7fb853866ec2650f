#pragma once

#include <array>
#include <span>

#include "content/characters/Look.h"
#include "content/characters/Skeleton.h"
#include "content/characters/body/Profile.h"
#include "game/progression/items/SkinSlot.h"

// The body generator. Every part is modelled round the skeleton at rest and comes bound to its bones.
namespace Content {

inline constexpr std::array BodySlots{
    SkinSlot::Head,   SkinSlot::Face,  SkinSlot::Body,  SkinSlot::Arms,         SkinSlot::Forearms,     SkinSlot::Hands,
    SkinSlot::Thighs, SkinSlot::Shins, SkinSlot::Foots, SkinSlot::ExternalBody, SkinSlot::ExternalFoots};

/// Those parts as one mesh, made once for each look. None when the look leaves them all empty.
MeshPtr BodyMesh(const Look& look, std::span<const SkinSlot> slots = BodySlots);

namespace Body {

Shape Head(const Look& look);
Shape Face(const Look& look);
Shape Torso(const Look& look);
Shape Gear(const Look& look);
Shape Arms(const Look& look);  ///< From the shoulders to the wrists.
Shape Hands(const Look& look);
Shape Pelvis(const Look& look);
Shape Legs(const Look& look);  ///< From the hips to the ankles.
Shape Shoes(const Look& look);
Shape Greaves(const Look& look);

// Things on the head, unbound and for a head of the average size.

Shape SizedFor(const Look& look, Shape piece);
Profile Skull(float jaw = 1);
Shape Hair(HairStyle style, Color tint);
Shape Hat(HatStyle style, Color tint);
Shape Glasses(EyeWear style, Color tint);
Shape Scarf(Color tint, float jaw = 1);

/// A skin over the skull. `hairline` gives its lower edge at six places, from the brow to the nape.
Shape Scalp(const std::array<float, 6>& hairline, float thickness, Color tint);

/// Adds the left twin of a right limb.
Shape& AddTwin(Shape& rightLimb);

/// A link for `Shape::BindChain` at the bone's own joint.
SkinJoint JointOf(Bone bone, float blend = 0.05f);

}

}
