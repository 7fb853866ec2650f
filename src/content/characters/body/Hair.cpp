/*
 * Models hair and hats in the model's space. Most styles go through Scalp, which lofts a shell
 * over the skull: ArcDownTo turns the hairline's height at a corner into an arc from the crown,
 * and ScalpRing turns shares of that arc into rings. Hair and Hat choose the hairline and
 * thickness and add extras such as a peak, a brim or a bun. Heights are absolute, so the tables
 * here have to agree with Skull.
 */
#include <cmath>

#include "content/characters/body/BodyParts.h"
#include "content/modelling/Palette.h"

namespace Content::Body {
namespace {

using Hairline = std::array<float, 6>;

// Twice the six heights of a Hairline, since left and right share them. Changing one means
// changing the other.
constexpr int ScalpSides = 12;
constexpr float WidestHeight = 1.775f;
constexpr float DomeHeight = 0.093f;
constexpr float NapeHeight = 1.72f;
constexpr float CloseFitting = 0.018f;  // Anything thinner follows the nape inwards.

constexpr Hairline ShortLine{1.803f, 1.795f, 1.735f, 1.735f, 1.675f, 1.665f};
constexpr Hairline TiedLine{1.805f, 1.782f, 1.745f, 1.73f, 1.68f, 1.67f};
constexpr Hairline BobLine{1.778f, 1.772f, 1.63f, 1.625f, 1.62f, 1.62f};
constexpr Hairline LongLine{1.805f, 1.765f, 1.6f, 1.55f, 1.5f, 1.48f};
constexpr Hairline CowlLine{1.775f, 1.77f, 1.69f, 1.655f, 1.63f, 1.62f};
constexpr Hairline CapLine{1.785f, 1.783f, 1.775f, 1.765f, 1.755f, 1.75f};
constexpr Hairline HelmetLine{1.78f, 1.775f, 1.68f, 1.665f, 1.66f, 1.66f};

/// The scalp's ring `arc` radians down from the crown. Past a right angle it hangs straight.
Ring ScalpRing(float arc, float thickness) {
    const float height = DomeHeight + thickness;
    const float girth = arc < Pi / 2 ? std::sin(arc) : 1;
    // On the dome the arc is an angle. Past a right angle each further radian lowers the ring by
    // one dome height, so both formulas give WidestHeight where they meet.
    const float y = WidestHeight + height * (arc < Pi / 2 ? std::cos(arc) : Pi / 2 - arc);
    return {y, (0.089f + thickness) * girth, (0.103f + thickness) * girth, (0.106f + thickness) * girth};
}

// The inverse of the height in ScalpRing. With thickness 0.007 the dome is 0.1 high: y 1.825 gives
// acos(0.5) = 1.05, and y 1.675 gives a rise of -1 and so 1.57 + 1 = 2.57.
float ArcDownTo(float y, float thickness) {
    const float rise = (y - WidestHeight) / (DomeHeight + thickness);
    return rise > 0 ? std::acos(rise) : Pi / 2 - rise;
}

/// A cap's peak, pointing forward.
Shape Peak(Color tint, float length) {
    const Outline plan =
        Outlines::Symmetric({{0, 0}, {0.088f, 0}, {0.082f, length * 0.75f}, {0.045f, length}, {0, length}});
    // The straight rear edge ends up at z 0.075, inside the cap, so that no gap shows where the
    // two meet.
    return ExtrudeUp(plan, 0.009f).Turn(Vec3{9, 0, 0}).Move({0, 1.785f, 0.075f}).Paint(tint);
}

Shape Brim(float radius, Color tint) {
    return Profile{{{1.78f, radius, radius + 0.015f, radius + 0.01f}, {1.795f, 0.105f, 0.12f, 0.12f}}}.Paint(tint).Loft(
        ScalpSides);
}

Shape PeakedCap(Color tint) {
    Profile crown{{{1.785f, 0.106f, 0.12f, 0.123f},
                   {1.825f, 0.106f, 0.12f, 0.123f},
                   {1.87f, 0.128f, 0.152f, 0.13f},
                   {1.895f, 0.08f, 0.11f, 0.08f}}};
    // Cover has to follow Paint, or the white band would take the cap's tint.
    return crown.Paint(tint)
        .Cover(1.785f, 1.825f, Palette::White)
        .Loft(ScalpSides)
        .Add(Peak(Palette::Black, 0.1f))
        .Add(Box({0.03f, 0.034f, 0.01f}).Turn(Vec3{25, 0, 0}).Move({0, 1.845f, 0.135f}).Paint(Palette::Gold));
}

Shape Crown(Color tint) {
    // The move comes before the repeat: the copies turn round the y axis, so at the origin all
    // seven would coincide.
    const Shape point = Cone(0.026f, 0, 0.07f, 4).Move({0, 1.86f, 0.098f}).RepeatAround(7);
    return Lathe({{0.094f, 1.87f}, {0.104f, 1.815f}, {0.116f, 1.815f}, {0.112f, 1.87f}, {0.094f, 1.87f}})
        .Add(point)
        .Paint(tint)
        .Gloss(0.6f);
}

}

Shape Scalp(const Hairline& hairline, float thickness, Color tint) {
    // Each row lies at a share of the way down to the hairline, but no lower than its cap: long hair keeps a round top.
    constexpr std::pair<float, float> Rows[] = {{1, Infinity}, {0.8f, 1.5f}, {0.55f, 1}, {0.25f, 0.45f}};
    // Thin hair is drawn in by 0.3 of its depth below NapeHeight. At 1.665 that is 0.055 * 0.3 =
    // 0.0165, while a bob, 0.02 thick, hangs straight.
    const float taper = thickness < CloseFitting ? 0.3f : 0;
    std::vector<Section> sections(std::size(Rows) + 1, Section{.Tint = tint});
    for (int corner = 0; corner < ScalpSides; ++corner) {
        // Corners 0 and 11 flank the brow and take the first height, 5 and 6 flank the nape and
        // take the last.
        const float edge = hairline[std::min(corner, ScalpSides - 1 - corner)];
        const float arc = ArcDownTo(edge, thickness);
        // The first row is tucked 6 mm inside the skull, which closes the gap under the hair's
        // edge. For longer hair it stays at 1.64, above the narrowing chin.
        sections[0].Points.push_back(Skull().At(std::max(edge, 1.64f)).Widened(-0.006f).Corner(corner, ScalpSides));
        for (size_t row = 0; row < std::size(Rows); ++row) {
            const auto [share, cap] = Rows[row];
            // For an arc of 2.57 the rows lie at 2.57, 1.5, 1 and 0.45, all but the first held by
            // their caps. For a brow's 1.29 they lie at 1.29, 1.03, 0.71 and 0.32, with no cap
            // reached.
            const Ring ring = ScalpRing(std::min(arc * share, cap), thickness);
            sections[row + 1].Points.push_back(
                ring.Widened(-taper * std::max(0.f, NapeHeight - ring.Y)).Corner(corner, ScalpSides));
        }
    }
    // Drops what lies near the vertical axis below 1.82, such as the lower end inside the head.
    // The crown is higher and stays.
    return Loft(sections)
        .RemoveFaces([](Vec3 centre, Vec3) { return Length(Flat(centre)) < 0.06f && centre.y < 1.82f; })
        .Smooth(60);
}

Shape Hair(HairStyle style, Color tint) {
    switch (style) {
        case HairStyle::Bald: return {};
        case HairStyle::Cropped: return Scalp(ShortLine, 0.007f, tint);
        case HairStyle::Short: return Scalp(ShortLine, 0.015f, tint);
        case HairStyle::Quiff:
            return Scalp(ShortLine, 0.013f, tint)
                .Add(Ellipsoid({0.07f, 0.036f, 0.08f}, 6, 3)
                         .Turn(Vec3{-18, 0, 8})
                         .Move({0, 1.862f, 0.052f})
                         .Paint(tint));
        case HairStyle::Mohawk:
            // The outline is given as z and y. Its lower points lie inside the skull, so the crest
            // grows out of the bare head.
            return ExtrudeSide({{0.085f, 1.8f},
                                {0.115f, 1.89f},
                                {0.04f, 1.945f},
                                {-0.06f, 1.93f},
                                {-0.14f, 1.85f},
                                {-0.15f, 1.75f},
                                {-0.09f, 1.72f}},
                               0.034f)
                .Paint(tint);
        case HairStyle::Curls: return Scalp(TiedLine, 0.045f, tint).Roughen(0.008f);
        case HairStyle::Cowl: return Scalp(CowlLine, 0.016f, tint);
        case HairStyle::Bob: return Scalp(BobLine, 0.02f, tint);
        case HairStyle::Long: return Scalp(LongLine, 0.02f, tint);
        case HairStyle::Ponytail: {
            Profile tail{{{1.56f, 0.008f, 0.008f, 0.008f, {0, -0.15f}},
                          {1.72f, 0.036f, 0.032f, 0.032f, {0, -0.16f}},
                          {1.81f, 0.02f, 0.025f, 0.025f, {0, -0.12f}}}};
            return Scalp(TiedLine, 0.012f, tint).Add(tail.Paint(tint).Loft(6));
        }
        case HairStyle::Bun:
            return Scalp(TiedLine, 0.012f, tint).Add(Sphere(0.048f, 6, 4).Move({0, 1.86f, -0.095f}).Paint(tint));
    }
    return {};
}

Shape Hat(HatStyle style, Color tint) {
    switch (style) {
        case HatStyle::None: return {};
        case HatStyle::Cap: return Scalp(CapLine, 0.024f, tint).Add(Peak(tint.Shaded(0.8f), 0.13f));
        case HatStyle::BackwardCap:
            // CapLine falls from 1.785 at the brow to 1.75 at the nape, so the peak is lowered by
            // 0.02 before it is turned to the back.
            return Scalp(CapLine, 0.024f, tint)
                .Add(Peak(tint.Shaded(0.8f), 0.13f).Move({0, -0.02f, 0}).Turn(Vec3{0, 180, 0}));
        case HatStyle::PeakedCap: return PeakedCap(tint);
        case HatStyle::Beanie: return Scalp(CapLine, 0.03f, tint).Paint(tint.Shaded(0.7f), tint);
        case HatStyle::Brimmed: {
            Profile crown{
                {{1.79f, 0.108f, 0.122f, 0.125f}, {1.895f, 0.09f, 0.1f, 0.105f}, {1.91f, 0.05f, 0.06f, 0.07f}}};
            return crown.Paint(tint).Cover(1.79f, 1.825f, tint.Shaded(0.45f)).Loft(ScalpSides).Add(Brim(0.17f, tint));
        }
        case HatStyle::HardHat: return Scalp(CapLine, 0.036f, tint).Add(Brim(0.138f, tint)).Gloss(0.3f);
        case HatStyle::Helmet: return Scalp(HelmetLine, 0.032f, tint).Gloss(0.4f);
        case HatStyle::Bandana:
            // MirrorX belongs to the rod alone: it runs from the knot to one side and is doubled
            // into two tails.
            return Scalp(CapLine, 0.022f, tint)
                .Add(Rod({0, 1.77f, -0.12f}, {0.03f, 1.66f, -0.16f}, 0.02f, 0.008f, 4).Paint(tint).MirrorX());
        case HatStyle::Crown: return Crown(tint);
    }
    return {};
}

}
