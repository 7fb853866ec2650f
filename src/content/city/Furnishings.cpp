/*
 * Makes the small things that stand about the city, each around its own origin with its front
 * towards -z where it has one. Some functions return a bare Shape for others to build on, the rest
 * a Site that joins the drawn layers with obstacles, signs, walkways or spots. What is drawn and
 * what is solid are set separately, so a change of size has to be made in both.
 */
#include "content/city/Furnishings.h"

#include "content/city/Facades.h"
#include "content/modelling/Noise.h"

namespace Content::City {
namespace {

// The look goes into the trim layer alone, while the obstacle is a plain block of `size`. The
// vault spot sits on top of that block, so `size.y` must match the height of the drawn shape.
Site Vaultable(const Shape& shape, Vec3 size) {
    Site site;
    site.Trim = Standing(shape).ShadeBase(size.y, 0.2f);
    site.Obstruct(Block(size).Extent());
    site.Offer(SpotKind::Vault, {0, size.y, 0});
    return site;
}

}

// Drops the faces that point almost straight down, within about 8 degrees, as they rest on the
// ground unseen.
Shape Standing(Shape part) {
    return part.RemoveFaces([](Vec3, Vec3 normal) { return normal.y < -0.99f; });
}

Shape StripedCloth(const Outline& side, float width, Color colour) {
    constexpr int Stripes = 7;
    Shape cloth;
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        const auto at = [&](size_t point, int edge) {
            // The outline's x becomes depth and its y height. With a width of 7, stripe 0 runs
            // from -3.5 to -2.5.
            return Vec3{width * (stripe + edge) / Stripes - width / 2, side[point].y, side[point].x};
        };
        for (size_t i = 0; i + 1 < side.size(); ++i) {
            // Even stripes take the colour, so with seven of them both outer edges are coloured.
            cloth.AddFace({at(i, 0), at(i + 1, 0), at(i + 1, 1), at(i, 1)}, stripe % 2 ? Palette::White : colour);
        }
    }
    return cloth.TwoSided().Glow(0.15f);
}

Shape Parasol(float radius, Color colour) {
    const auto oddPanel = [](Vec3 centre, Vec3) { return RoundToInt(Yaw(centre) / 45) % 2 != 0; };
    Shape canopy = Lathe({{radius, 2.25f}, {0, 2.75f}}, 8).Flat().Paint(colour).PaintFaces(Palette::White, oddPanel);
    // The pole joins after TwoSided, so only the canopy gets its faces doubled.
    return canopy.TwoSided().Glow(0.2f).Add(Lathe({{0.03f, 0}, {0.03f, 2.7f}}, 4).Paint(Palette::White));
}

// The centre lies half a radius up but the flattened ball reaches 0.8 of a radius down, so the
// lowest 0.3 sinks into the ground and no gap shows beneath.
Shape Bush(float radius, int seed, Color colour) {
    return Icosphere(radius)
        .Roughen(radius * 0.12f, seed)
        .Scale({1, 0.8f, 1})
        .Move({0, radius * 0.5f, 0})
        .Paint(colour.Shaded(0.65f), colour.Shaded(1.1f));
}

Shape Bunting(Vec3 from, Vec3 to) {
    constexpr Color Pennants[]{Palette::Red, Palette::White, Palette::Teal, Palette::Amber};
    constexpr float PennantWidth = 0.6f;
    const float span = Distance(from, to);
    // A span below half a pennant gives a count of 0; the loop then never runs, and nothing is
    // divided by it.
    const int count = RoundToInt(span / PennantWidth);
    const auto at = [&](float pennant) {
        const float t = pennant / count;
        // A parabola that is zero at both ends and deepest in the middle, at 0.075 of the span: a
        // 12 m string has 20 pennants and sags 0.9 m.
        return Lerp(from, to, t) + Axis::Down * (0.3f * span * t * (1 - t));
    };
    Shape string;
    for (int i = 0; i < count; ++i) {
        string.AddFace({at(i), at(i + 1), at(i + 0.5f) + Axis::Down * PennantWidth}, Pennants[i % std::size(Pennants)]);
    }
    return string.TwoSided().Glow(0.5f);
}

Site LowWall(float length, Color colour) {
    constexpr float Coping = 0.12f;
    // The body stops short of the full height by the coping's thickness, so the two together reach
    // exactly LowVault, where the vault spot is.
    Shape wall = Block({length - 0.1f, LowVault - Coping, 0.6f}).Paint(colour);
    wall.Add(Block({length, Coping, 0.72f}).Move({0, LowVault - Coping, 0}).Paint(Palette::White));
    return Vaultable(wall, {length, LowVault, 0.72f});
}

Site Hedge(float length) {
    const Outline side{{-0.45f, 0}, {-0.45f, 0.65f}, {-0.28f, LowVault}, {0.28f, LowVault}, {0.45f, 0.65f}, {0.45f, 0}};
    return Vaultable(ExtrudeSide(side, length).Paint(Palette::DarkLeaf, Palette::Leaf), {length, LowVault, 0.9f});
}

Site Railing(float length, Color colour) {
    constexpr float Height = 0.95f, PostSpacing = 2.4f;
    // Posts are spread evenly over the length: 10 m gives 4 spans of 2.5 m and 5 posts. The
    // minimum of 1 keeps a short railing from dividing by zero.
    const int spans = std::max(RoundToInt(length / PostSpacing), 1);
    Site site;
    site.Trim = Lathe({{0.08f, 0}, {0.08f, Height}, {0, Height + 0.1f}}, 3).Move({-length / 2, 0, 0});
    site.Trim.Repeat(spans + 1, {length / spans, 0, 0});
    site.Trim.Add(Box({length, 0.09f, 0.06f}).Move({0, 0.4f, 0}).Repeat(2, {0, 0.42f, 0})).Paint(colour);
    site.Obstruct(Block({length, Height, 0.2f}).Extent());
    return site;
}

Site Crate(float size) {
    Shape side = Panel(Vec2{size * 0.8f}).Paint(Palette::Wood.Shaded(0.78f));
    side.Add(Panel({size * 1.02f, size * 0.11f}).Turn(Vec3{0, 0, 45}).Move({0, 0, -0.01f}).Paint(Palette::Wood));
    // The panel stands 0.01 m off the block and the brace another 0.01 m off the panel, so that no
    // two faces share a plane and flicker.
    side.Move({0, size / 2, -size / 2 - 0.01f}).RepeatAround(4);
    return Vaultable(Block(Vec3{size}).Paint(Palette::Wood).Add(side), Vec3{size});
}

Site Skip(Color colour) {
    Shape skip = Block({2.2f, 1.05f, 1.1f}).Taper({1.08f, 1.2f}).Paint(colour);
    skip.Add(
        Block({1.19f, 0.15f, 1.4f}).Taper({0.92f, 0.9f}).Move({0.61f, 1.05f, 0}).MirrorX().Paint(Palette::Charcoal));
    // The obstacle is sized for the flared rim, not the base: 2.2 * 1.08 = 2.38 long and 1.1 * 1.2
    // = 1.32 deep.
    return Vaultable(skip, {2.4f, MediumVault, 1.35f});
}

Site Planter(Vec2 size, Color flowers) {
    constexpr float Height = 0.38f;
    Site site;
    site.AddSolid(Standing(Block({size.x, Height, size.y})).Paint(Palette::Stone).ShadeBase(Height));
    const Vec2 bed = size - 0.4f;
    // The taper takes 0.3 m off the top whatever the bed's size: a side of 1.6 is scaled by 0.8125
    // to 1.3.
    site.Trim.Add(Standing(Block({bed.x, 0.2f, bed.y}))
                      .Taper(1.f - 0.3f / bed)
                      .Move({0, Height, 0})
                      .Paint(Palette::DarkLeaf, Palette::Leaf));
    for (int i = 0; i < ToInt(bed.x * bed.y * 3); ++i) {
        // Places come from the index alone, so planters of one size have the same pattern. The 0.5
        // m margin keeps the flowers on the narrowed top.
        const Vec2 place = (Vec2{Hash(i, 1), Hash(i, 2)} - 0.5f) * (bed - 0.5f);
        const Color colour = i % 4 ? flowers : Palette::White;
        site.Trim.Add(
            Lathe({{0.17f, 0}, {0, 0.2f}}, 4).Place(AtHeight(place, Height + 0.2f), 37.f * i).Paint(colour).Glow(0.2f));
    }
    return site;
}

Site Steps(float width, float height, float run) {
    constexpr float Riser = 0.17f;
    // The riser is fitted to the height: 1 m gives 6 steps of 0.167 m.
    const int count = RoundToInt(height / Riser);
    Outline side{{run, 0}};
    for (int step = 0; step < count; ++step) {
        // Each riser stands half a tread in, so the ramp below passes through the middle of it.
        const float z = run * (step + 0.5f) / count;
        side.insert(side.end(), {{z, height * step / count}, {z, height * (step + 1) / count}});
    }
    side.emplace_back(run, height);
    Site site;
    site.Relief = ExtrudeSide(side, width).Paint(Palette::Stone);
    site.Relief.PaintFaces(Palette::Stone.Shaded(0.8f), [](Vec3, Vec3 normal) { return normal.z < 0; });
    // The drawn steps are not what is walked on: this smooth wedge over the same run and height
    // is.
    site.Walkways = Wedge({width, height, run}).Move({0, 0, run / 2});
    return site;
}

Site MetroEntrance(Landmark landmark) {
    Site site;
    const Outline arch = Pen({-2, 0}, 6).LineTo({2, 0}).LineTo({2, 2.4f}).CurveTo({0, 4.2f}, {-2, 2.4f});
    site.Relief = Extrude(arch, 6).Move({0, 0, 3}).Paint(Palette::Glass).Gloss(0.7f);
    site.Obstruct({{-2, 0, 0}, {2, 3.1f, 6}});
    site.Trim.Add(Extrude(Outlines::Scaled(arch, Vec2{1.05f}), 0.25f).Repeat(4, {0, 0, 2}).Paint(Palette::Teal));
    site.Trim.Add(BoxBetween({-2.15f, 0, 0.2f}, {2.15f, 0.7f, 6.15f}).Paint(Palette::Stone));
    site.Trim.Add(Panel({3.2f, 2.3f}).Move({0, 1.15f, -0.14f}).Paint(Palette::Slate, Palette::Black));
    site.Add(Fascia("METRO", {3, 0.6f}, 2.7f, Palette::Navy), {0, -0.12f});

    site.AddSolid(Cylinder(0.08f, 4, 6).Move({2.9f, 0, 0}).Paint(Palette::Iron));
    site.Trim.Add(Extrude(Outlines::Circle(0.65f), 0.2f).Move({2.9f, 4.4f, 0}).Paint(Palette::Teal).Glow(0.5f));
    // One letter for each face of the disc: side 1 gives yaw 0 and side -1 gives 180, both 0.02 m
    // clear of its surface.
    for (float side : {-1.f, 1.f})
        site.Signs.push_back({"M", {{2.9f, 4.4f, side * 0.12f}, 90 - side * 90}, {0.9f, 0.75f}, Palette::White});
    // Two metres out in front, turned away from the entrance.
    site.Landmarks[landmark] = {{0, 0, -2}, 180};
    return site;
}

Site Billboard(RandomSource& random) {
    struct Poster {
        const char* Name;
        const char* Claim;
        Color Ground;
    };
    constexpr Poster Posters[]{{"FIZZLO", "TASTE THE SUN!", Palette::Orange},
                               {"KESTREL AIR", "SEE IT FROM ABOVE", Palette::Blue},
                               {"RADIO 88", "ALL DAY LONG", Palette::Purple},
                               {"ARENA", "LIVE TONIGHT", Palette::Red}};
    const Poster& poster = random.Pick(Posters);
    Site site;
    site.Relief = Box({9.4f, 4, 0.25f}).Move({0, 4.2f, 0}).Paint(Palette::White);
    site.Relief.Add(Panel({9, 3.6f})
                        .Move({0, 4.2f, -0.16f})
                        .Paint(poster.Ground, Lerp(poster.Ground, Palette::Lamplight, 0.3f))
                        .Glow(0.6f));
    site.Relief.Add(Lathe({{0.14f, 0}, {0.14f, 2.2f}}, 4).Move({3.2f, 0, 0}).MirrorX().Paint(Palette::Iron));
    // The lettering must stay in front of the poster at -0.16, which itself lies in front of the
    // board's face at -0.125.
    site.Signs.push_back({poster.Name, {{0, 4.75f, -0.2f}, 180}, {8, 1.5f}, Palette::White});
    site.Signs.push_back({poster.Claim, {{0, 3.2f, -0.2f}, 180}, {7.5f, 0.65f}, Palette::Lamplight});
    return site;
}

// The back of the board lies at z = 0, so it can be set straight against a wall; `height` is that
// of its middle.
Site Fascia(std::string text, Vec2 size, float height, Color board, Color letters) {
    constexpr float Thickness = 0.16f;
    Site site;
    site.Relief = Box({size, Thickness}).Move({0, height, -Thickness / 2}).Paint(board).Glow(0.4f);
    site.Signs.push_back({std::move(text), {{0, height, -Thickness - 0.02f}, 180}, size * Vec2{0.9f, 0.72f}, letters});
    return site;
}

}
