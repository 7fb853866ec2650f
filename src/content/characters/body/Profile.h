#pragma once

#include <vector>

#include "content/modelling/Solids.h"

namespace Content {

/// A level cross-section of a torso, a head or a limb, in metres.
struct Ring {
    float Y;
    float Width;  ///< From the centre to either side.
    float Front;
    float Back;
    Vec2 Centre{};  ///< (x, z).
    Color Tint{};   ///< Of the band above it.

    Ring Widened(float by) const;
    /// A corner of the ring. Corners run from the front round by +x, and none lies on the middle line.
    Vec3 Corner(int index, int sides) const;
};

/// A body part as a stack of rings, lowest first, to be dressed band by band and then lofted.
struct Profile {
    std::vector<Ring> Rings;

    Ring At(float y) const;
    Profile& Paint(Color tint);
    /// Multiplies every ring's girth.
    Profile& Thicken(float factor);
    /// Colours the stretch between two heights and makes it stand out by `thickness`: a sleeve, a belt, a stripe.
    Profile& Cover(float low, float high, Color tint, float thickness = 0);
    Profile Between(float low, float high) const;

    Shape Loft(int sides, Ends ends = Ends::Capped) const;
};

enum class Facing { Front, Back, Right };

/// A convex patch of colour that hugs `surface`, `layer` coats of paint above it.
/// The rim is in (x, y) from the front or the back, and in (z, y) from the right.
Shape Decal(const Shape& surface, const Outline& rim, Color tint, Facing facing = Facing::Front, float layer = 1);

/// An upright rectangle for a decal.
Outline Patch(Vec2 centre, Vec2 size);

}
