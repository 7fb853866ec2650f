/*
 * Builds the trunk of a character with its clothes, the gear worn over it and the pelvis. Trunk
 * gives the bare rings for a physique; Banded colours and raises stretches of them, lofting makes
 * the cloth, and Details lays decals on that cloth. Torso binds to the spine last, so that the
 * decals are bound along with the cloth. Vests and backpack straps start from the same Trunk,
 * which fits them to the build.
 */
#include "content/characters/body/BodyParts.h"
#include "content/modelling/Palette.h"

namespace Content::Body {
namespace {

constexpr int TorsoSides = 12;
constexpr float Hem = 0.985f;
constexpr float Collar = 1.572f;

Profile Trunk(const Physique& build) {
    const float chest = build.Chest, waist = build.Waist, hips = build.Hips;
    const float ribs = (chest + waist) / 2;
    // The second factor takes hold only above a chest of about 1.18: a chest of 1.5 gives 1.2 *
    // 1.275 = 1.53, while 1 gives 1.
    const float shoulders = Lerp(1, chest, 0.4f) * std::max(1.f, chest * 0.85f);
    const float neck = Lerp(1, build.Arms, 0.6f);
    // Heights must rise from ring to ring. Belly and bust are added to the front alone, so the
    // back keeps its shape; the belly counts in full at 1.1 and at 0.4 of that on the hem.
    return {{{Hem, 0.176f * hips, 0.112f * hips + build.Belly * 0.4f, 0.124f * hips},
             {1.1f, 0.15f * waist, 0.104f * waist + build.Belly, 0.096f * waist},
             {1.22f, 0.16f * ribs, 0.112f * ribs + build.Belly * 0.8f, 0.104f * ribs},
             {1.35f, 0.182f * chest, 0.13f * chest + build.Bust, 0.118f * chest},
             {1.45f, 0.198f * shoulders, 0.106f * chest + build.Bust * 0.2f, 0.114f * chest},
             {1.51f, 0.19f * shoulders, 0.068f * chest, 0.09f * chest},
             {Collar, 0.05f * neck, 0.044f * neck, 0.054f * neck}}};
}

Shape& OnSpine(Shape& shape) {
    return shape.BindChain({JointOf(Bone::Hips), JointOf(Bone::Spine, 0.11f), JointOf(Bone::Chest, 0.06f)});
}

Outline Neckline(float halfWidth, float lowest) {
    return {{-halfWidth, Collar}, {halfWidth, Collar}, {0, lowest}};
}

Shape Tie(const Shape& cloth, Color tint) {
    // Layer 3 puts it above the suit's shirt front, which is on layer 2.
    return Decal(cloth, {{-0.01f, 1.53f}, {0.01f, 1.53f}, {0.021f, 1.33f}, {0, 1.3f}, {-0.021f, 1.33f}}, tint,
                 Facing::Front, 3);
}

Shape Chevron(const Shape& cloth, Color tint, Facing facing) {
    // A whole V is not convex, as a decal's rim must be, so the rim is one arm that starts at the
    // middle line.
    return Decal(cloth, {{0, 1.25f}, {0, 1.335f}, {0.105f, 1.47f}, {0.165f, 1.45f}}, tint, facing, 2).MirrorX();
}

Profile Banded(const Look& look) {
    const auto& top = look.Top;
    Profile trunk = Trunk(look.Build).Paint(top.Tint);
    switch (top.Style) {
        case TopStyle::Striped:
            return trunk.Cover(1.1f, 1.16f, top.Trim).Cover(1.22f, 1.285f, top.Trim).Cover(1.35f, 1.4f, top.Trim);
        case TopStyle::Uniform: return trunk.Cover(Hem, 1.05f, Palette::Black, 0.006f);
        // The bare shoulders begin at 1.45, the height at which the straps in Details begin.
        case TopStyle::Singlet: return trunk.Cover(1.45f, Collar, look.Skin);
        case TopStyle::SuperSuit: return trunk.Cover(Hem, 1.045f, top.Trim, 0.005f);
        case TopStyle::Hoodie: return trunk.Cover(Hem, 1.03f, top.Tint.Shaded(0.8f));
        default: return trunk;
    }
}

Shape Details(const Look& look, const Shape& cloth) {
    const auto& top = look.Top;
    const Color seam = top.Tint.Shaded(0.75f);
    switch (top.Style) {
        case TopStyle::Plain:
        case TopStyle::Striped: return Decal(cloth, Neckline(0.06f, 1.49f), look.Skin.Shaded(0.92f));
        case TopStyle::Jacket:
            // At a height of 1.34 the panel's edge is at about x = 0.049, just inside the lapel's
            // 0.05, and both reach 0.055 at the collar. They share a layer, so they must not
            // overlap.
            return Decal(cloth, {{-0.04f, Hem}, {0.04f, Hem}, {0.055f, Collar}, {-0.055f, Collar}}, top.Trim,
                         Facing::Front, 2)
                .Add(
                    Decal(cloth, {{0.05f, 1.34f}, {0.055f, Collar}, {0.11f, 1.49f}}, seam, Facing::Front, 2).MirrorX());
        case TopStyle::Suit:
            return Decal(cloth, Neckline(0.075f, 1.22f), Palette::White, Facing::Front, 2).Add(Tie(cloth, top.Trim));
        case TopStyle::Hoodie:
            return Decal(cloth, {{-0.1f, 1.06f}, {0.1f, 1.06f}, {0.07f, 1.18f}, {-0.07f, 1.18f}}, seam, Facing::Front,
                         2)
                .Add(Decal(cloth, Patch({0.035f, 1.45f}, {0.01f, 0.14f}), top.Trim).MirrorX())
                .Add(Ellipsoid({0.115f, 0.065f, 0.08f}, 8, 4).Move({0, 1.535f, -0.07f * look.Build.Chest}).Paint(seam));
        case TopStyle::Uniform:
            return Tie(cloth, top.Trim)
                .Add(Decal(cloth, Patch({0.095f, 1.32f}, {0.075f, 0.055f}), seam, Facing::Front, 2).MirrorX())
                .Add(Decal(cloth, Patch({-0.095f, 1.405f}, {0.036f, 0.046f}), Palette::Gold, Facing::Front, 2));
        case TopStyle::Singlet:
            return Decal(cloth, Patch({0.1f, 1.5f}, {0.05f, 0.1f}), top.Tint)
                .Add(Decal(cloth, Patch({0.1f, 1.5f}, {0.05f, 0.1f}), top.Tint, Facing::Back))
                .MirrorX();
        case TopStyle::SuperSuit:
            // The buckle spans 0.99 to 1.04, within the belt that Banded raises from the hem to
            // 1.045.
            return Chevron(cloth, top.Trim, Facing::Front)
                .Add(Chevron(cloth, top.Trim, Facing::Back))

                .Add(Decal(cloth, Patch({0, 1.015f}, {0.07f, 0.05f}), Palette::Chrome, Facing::Front, 2));
    }
    return {};
}

Profile Vest(const Look& look, float thickness) {
    // Cover clamps 0 and the collar to the ends that Between cut, so the whole vest widens evenly
    // and gets no ledges.
    return Trunk(look.Build).Between(1.05f, 1.55f).Cover(0, Collar, look.Gear.Tint, thickness);
}

Shape Backpack(const Look& look) {
    const Color tint = look.Gear.Tint;
    const float back = -0.11f * look.Build.Chest;
    // This trunk only gives the straps a surface to follow and is not part of the result. Their
    // layer 4 clears the torso's own decals, which go up to 3.
    const Shape cloth = Trunk(look.Build).Loft(TorsoSides);
    return Box({0.27f, 0.36f, 0.15f}, 0.035f)
        .Move({0, 1.3f, back - 0.065f})
        .Paint(tint)
        .Add(Box({0.19f, 0.14f, 0.05f}).Move({0, 1.23f, back - 0.145f}).Paint(tint.Shaded(0.75f)))
        .Add(Decal(cloth, Patch({0.125f, 1.4f}, {0.035f, 0.28f}), tint.Shaded(0.75f), Facing::Front, 4).MirrorX());
}

Shape ShoulderPlates(const Look& look) {
    Shape plate = Dome(0.082f * look.Build.Arms, 8, 2).Scale({1.1f, 0.9f, 1}).Turn(Vec3{0, 0, -28});
    plate.Move(RestPosition(Bone::RightUpperArm) + Vec3{0.008f, 0.002f, 0})
        .Paint(look.Gear.Tint)
        .TwoSided()
        .Gloss(0.3f);
    return AddTwin(plate.Bind(Index(Bone::RightUpperArm)));
}

/// Each half follows its own thigh, the more so the lower it hangs.
Shape Skirt(const Look& look) {
    constexpr float Waistband = 1;
    constexpr float Edge = 0.6f;
    Shape skirt =
        Profile{{{Edge, 0.215f, 0.16f, 0.17f}, {0.86f, 0.195f, 0.125f, 0.145f}, {Waistband, 0.16f, 0.1f, 0.11f}}}
            .Thicken(look.Build.Hips)
            .Paint(look.Legs.Tint)
            .Loft(TorsoSides)
            .Bind(Index(Bone::Hips));
    for (Shape::Point& point : skirt.Points) {
        point.Bones[1] = Index(point.Position.x < 0 ? Bone::LeftThigh : Bone::RightThigh);
        // The weight is 0 at the waistband, about 0.53 at the ring at 0.86 and 0.9 at the edge.
        // InverseLerp runs downwards here, from the waistband, so the root's argument does not go
        // negative.
        point.SecondBoneWeight = 0.9f * std::sqrt(InverseLerp(Waistband, Edge, point.Position.y));
    }
    return skirt;
}

}

Shape Torso(const Look& look) {
    Shape cloth = Banded(look).Loft(TorsoSides, Ends::Open);
    // Details finishes its own shape from the plain cloth before Add extends that cloth.
    return OnSpine(cloth.Add(Details(look, cloth)));
}

Shape Gear(const Look& look) {
    Shape gear;
    switch (look.Gear.Style) {
        case GearStyle::None: return {};
        // The plates are bound to the arm, so they must not go through OnSpine.
        case GearStyle::ShoulderPlates: return ShoulderPlates(look);
        case GearStyle::Backpack: gear = Backpack(look); break;
        case GearStyle::SafetyVest:
            gear = Vest(look, 0.01f).Cover(1.22f, 1.27f, Palette::Chrome).Loft(TorsoSides, Ends::Open);
            break;
        case GearStyle::ArmourVest:
            gear = Vest(look, 0.022f).Loft(TorsoSides, Ends::Open);
            for (const Facing facing : {Facing::Front, Facing::Back}) {
                // The second pass also meets the first patch, but its triangles face the front and
                // are dropped.
                gear.Add(Decal(gear, Patch({0, 1.39f}, {0.2f, 0.05f}), Palette::White, facing, 2));
            }
            break;
    }
    return OnSpine(gear);
}

Shape Pelvis(const Look& look) {
    if (look.Legs.Style == LegWear::Skirt) return Skirt(look);
    // The top ring is above the torso's hem and narrower than it, so the open lower end of the
    // cloth overlaps the pelvis by 0.025.
    return Profile{{{0.85f, 0.04f, 0.045f, 0.08f}, {0.92f, 0.16f, 0.094f, 0.122f}, {1.01f, 0.155f, 0.1f, 0.108f}}}
        .Thicken(look.Build.Hips)
        .Paint(look.Legs.Tint)
        .Loft(TorsoSides)
        .Bind(Index(Bone::Hips));
}

}
