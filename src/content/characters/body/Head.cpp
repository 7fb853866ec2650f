/*
 * Models the head, neck and face on the shape given by Skull. Features are made for the average
 * head, many as decals on its surface or as one half that MirrorX completes. OnHead then sizes
 * them and binds them rigidly to the head bone. Head and Face are separate slots, so both must
 * loft the skull with the same jaw and number of sides for the features to lie on it.
 */
#include "content/characters/body/BodyParts.h"
#include "content/modelling/Palette.h"

namespace Content::Body {
namespace {

constexpr int HeadSides = 12;
constexpr float EyeHeight = 1.735f;
constexpr float EyeSpacing = 0.04f;  // From the middle.
constexpr float MouthHeight = 1.657f;
constexpr Color Pupil = Color::Hex(0x241C1A);

// Red loses less than green and blue: a shade of 0.92 multiplies them by 1, 0.88 and 0.88.
Color Flushed(Color skin, float shade) {
    return skin * Color{shade + 0.08f, shade - 0.04f, shade - 0.04f};
}

Shape OnHead(const Shape& piece, const Look& look) {
    return SizedFor(look, piece).Bind(Index(Bone::Head));
}

Shape Neck(const Look& look) {
    const bool hasCollar = look.Top.Style == TopStyle::SuperSuit;
    return Profile{{{1.52f, 0.058f, 0.05f, 0.062f}, {1.58f, 0.05f, 0.046f, 0.054f}, {1.67f, 0.052f, 0.05f, 0.056f}}}
        .Thicken(Lerp(1, look.Build.Arms, 0.6f))
        .Paint(hasCollar ? look.Top.Tint.Shaded(0.7f) : look.Skin.Shaded(0.92f))
        .Loft(8, Ends::Open)
        .BindChain({JointOf(Bone::Chest), JointOf(Bone::Neck, 0.03f), JointOf(Bone::Head, 0.03f)});
}

/// The suit's hood, with a stripe from the brow to the nape.
Shape Cowl(const Look& look) {
    Shape hood = Hair(HairStyle::Cowl, look.Top.Tint).Gloss(0.15f);
    // Cut before the back stripe joins the hood, so that it is laid on the bare hood. Both stripes
    // run up to 1.9, past the hood's top at 1.884, and so meet at the crown.
    const Shape front = Decal(hood, {{0, 1.785f}, {0.022f, 1.9f}, {-0.022f, 1.9f}}, look.Top.Trim);
    return hood.Add(Decal(hood, {{0, 1.65f}, {0.024f, 1.9f}, {-0.024f, 1.9f}}, look.Top.Trim, Facing::Back)).Add(front);
}

Shape Nose(Color skin) {
    // All but the wing lie at x 0, so the half closes without a gap when it is mirrored.
    const Vec3 bridge{0, 1.745f, 0.1f}, tip{0, 1.692f, 0.128f}, wing{0.019f, 1.686f, 0.099f}, base{0, 1.68f, 0.099f};
    return Shape()
        .AddFace({bridge, tip, wing}, Flushed(skin, 0.95f))
        .AddFace({tip, base, wing}, Flushed(skin, 0.8f))
        .MirrorX();
}

Shape Eyes(const Shape& skull, const Look& look) {
    const Outline white = Outlines::Moved(
        {{-0.018f, 0}, {-0.009f, 0.01f}, {0.011f, 0.01f}, {0.019f, 0}, {0.009f, -0.008f}, {-0.009f, -0.008f}},
        {EyeSpacing, EyeHeight});
    // A frown of 1 lowers the inner end of the brow by 5 mm and raises the outer end as much. A
    // negative one does the reverse.
    const float dip = look.Face.Frown * 0.005f;
    const float weight = look.Face.Lipstick ? 0.005f : 0.009f;
    const Outline brow =
        Outlines::Moved({{-0.023f, -dip}, {-0.023f, weight - dip}, {0.021f, weight + dip}, {0.025f, dip}},
                        {EyeSpacing, EyeHeight + 0.019f});
    return Decal(skull, white, Palette::White, Facing::Front, 0.5f)
        .Add(Decal(skull, Patch({EyeSpacing - 0.002f, EyeHeight + 0.001f}, {0.016f, 0.018f}), Pupil))
        .Add(Decal(skull, brow, look.Hair.Tint.Shaded(0.7f)))
        .MirrorX();
}

Shape Mouth(const Shape& skull, const Look& look) {
    // Without a frown the corners sit 2 mm above the middle, a slight smile. A frown of 0.5 levels
    // them and 1 puts them 2 mm below.
    const float corner = -look.Face.Frown * 0.004f + 0.002f;
    const float lip = look.Face.Lipstick ? 0.007f : 0.0035f;
    const Outline half{{0, MouthHeight + lip}, {0.025f, MouthHeight + corner}, {0, MouthHeight - lip}};
    return Decal(skull, half, look.Face.Lipstick.value_or(Flushed(look.Skin, 0.52f)), Facing::Front, 1.5f).MirrorX();
}

Shape Beard(const Shape& skull, const Look& look) {
    const Color tint = look.Hair.Tint;
    const Outline moustache{{-0.032f, 1.66f}, {-0.018f, 1.678f}, {0.018f, 1.678f}, {0.032f, 1.66f}};
    // Half a beard, for MirrorX to complete. The moustache above is already whole.
    const Outline jaw{{-0.1f, 1.69f}, {0, 1.68f}, {0, 1.58f}, {-0.1f, 1.58f}};
    switch (look.Hair.Beard) {
        case BeardStyle::None: return {};
        case BeardStyle::Stubble: return Decal(skull, jaw, Lerp(look.Skin, tint, 0.3f), Facing::Front, 0.5f).MirrorX();
        case BeardStyle::Moustache: return Decal(skull, moustache, tint, Facing::Front, 2);
        case BeardStyle::Goatee: return Decal(skull, Patch({0, 1.635f}, {0.062f, 0.085f}), tint);
        case BeardStyle::Full: return Decal(skull, jaw, tint).MirrorX();
    }
    return {};
}

/// A dark band round the front of the head, with a lit slit that dips towards the nose.
Shape Visor(Color light) {
    // Cover swells all but the outer 5 mm of the band by 12 mm, so its rims slope back to the
    // head. Its empty colour doesn't matter, as Paint follows.
    Shape frame = Skull(1.2f)
                      .Between(1.698f, 1.788f)
                      .Cover(1.703f, 1.783f, {}, 0.012f)
                      .Paint(Palette::Black)
                      .Loft(HeadSides, Ends::Open);
    frame.RemoveFaces([](Vec3 centre, Vec3) { return centre.z < -0.02f; }).Gloss(0.3f);
    const Outline slit{{0, 1.718f}, {0, 1.752f}, {0.1f, 1.772f}, {0.1f, 1.738f}};
    return frame.Add(Decal(frame, slit, light).MirrorX().Glow());
}

}

Shape SizedFor(const Look& look, Shape piece) {
    const Vec3 pivot = RestPosition(Bone::Head);
    // The head joint stays where it is, so a resized head still sits on the neck. At a size of
    // 1.2, a point 0.1 above the joint goes to 0.12.
    return piece.Move(-pivot).Scale(look.Build.HeadSize).Move(pivot);
}

// Rings go from chin to crown. The jaw widens the two lowest in full and the cheeks by 40 percent:
// 1.2 turns 0.084 into 0.091. From 1.79 up nothing changes, so hats fit whatever the jaw.
Profile Skull(float jaw) {
    return {{{1.596f, 0.034f * jaw, 0.032f, 0.04f, {0, 0.058f}},
             {1.626f, 0.066f * jaw, 0.08f, 0.06f, {0, 0.02f}},
             {1.68f, 0.084f * Lerp(1, jaw, 0.4f), 0.104f, 0.088f},
             {1.79f, 0.089f, 0.103f, 0.106f},
             {1.842f, 0.064f, 0.07f, 0.08f},
             {1.866f, 0.024f, 0.026f, 0.03f}}};
}

Shape Glasses(EyeWear style, Color tint) {
    const auto framed = [&](Shape lens) {
        // Turned before it is moved, so that the lens swivels about its own centre. Lens, half a
        // bridge and one arm make the right half.
        lens.Turn(Vec3{0, 12, 0}).Move({EyeSpacing + 0.002f, EyeHeight, 0.112f});
        lens.Add(Beam({0, 1.745f, 0.118f}, {0.02f, 1.745f, 0.117f}, 0.006f).Paint(tint));
        return lens.Add(Beam({0.074f, 1.745f, 0.105f}, {0.095f, 1.745f, 0.02f}, 0.006f).Paint(tint)).MirrorX();
    };
    switch (style) {
        case EyeWear::None: return {};
        case EyeWear::Spectacles: return framed(Torus(0.024f, 0.004f, 6, 3).Turn(Vec3{90, 0, 0}).Paint(tint));
        case EyeWear::Sunglasses:
            return framed(Extrude({{-0.028f, 0.016f}, {0.034f, 0.018f}, {0.027f, -0.018f}, {-0.02f, -0.018f}}, 0.006f)
                              .Paint(tint)
                              .Gloss(0.6f));
        case EyeWear::Visor: return Visor(tint);
    }
    return {};
}

Shape Scarf(Color tint, float jaw) {
    // The tiny lowest ring lies 0.095 forward, which draws the cloth to a point in front of the
    // throat.
    const Profile overNose{{{1.555f, 0.012f, 0.012f, 0.012f, {0, 0.095f}},
                            {1.62f, 0.078f * jaw, 0.115f, 0.075f},
                            {1.69f, 0.094f, 0.136f, 0.098f},
                            {1.712f, 0.088f, 0.116f, 0.095f}}};
    return Profile(overNose).Paint(tint).Loft(HeadSides, Ends::Open);
}

Shape Head(const Look& look) {
    const bool isBareHeaded = look.Hair.Style == HairStyle::Bald || look.Hair.Style == HairStyle::Mohawk;
    // Hair needs the top of the skull cut off: the rear corners of a cropped crown reach just
    // 1.865, and the skull's 1.866 would poke through. Bald and mohawk heads show it and keep it.
    Shape head = Skull(look.Build.Jaw).Between(0, isBareHeaded ? Infinity : 1.842f).Paint(look.Skin).Loft(HeadSides);
    head.Add(Ellipsoid({0.012f, 0.026f, 0.017f}, 4, 3)
                 .Move({0.088f, 1.718f, -0.004f})
                 .Paint(Flushed(look.Skin, 0.92f))
                 .MirrorX());
    head.Add(look.Hair.Style == HairStyle::Cowl ? Cowl(look) : Hair(look.Hair.Style, look.Hair.Tint))
        .Add(Hat(look.Hat.Style, look.Hat.Tint));
    // The neck joins after OnHead, because it bends over three bones and mustn't grow with the
    // head.
    return OnHead(head, look).Add(Neck(look));
}

Shape Face(const Look& look) {
    // Never added to the face: it is just the surface that the decals are laid on.
    const Shape skull = Skull(look.Build.Jaw).Loft(HeadSides);
    const bool hasVisor = look.Face.Eyes == EyeWear::Visor;
    Shape face = Glasses(look.Face.Eyes, hasVisor ? look.Top.Trim : Palette::Black);
    if (!hasVisor) face.Add(Eyes(skull, look));
    // The scarf covers nose, beard and mouth, so they are left out.
    if (look.Face.Scarf) return OnHead(face.Add(Scarf(*look.Face.Scarf, look.Build.Jaw)), look);
    return OnHead(face.Add(Nose(look.Skin)).Add(Beard(skull, look)).Add(Mouth(skull, look)), look);
}

}
