/*
 * Lines the island's quays with promenades, piers, a marina and a lighthouse, and sets boats on
 * the water beyond. Each builder makes its piece at the origin, and Waterfront turns it to a side
 * of the quay and slides it along. The result is a list of Sites whose order matters, because one
 * is later picked by index. Heights count from the pavement, so boats are lowered by SeaLevel −
 * PavementLevel.
 */
#include "content/city/districts/Boats.h"
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"

namespace Content::City {
namespace {

// Half the width of the square that the quays form; Frontage is given the full width, twice this.
constexpr float QuayEdge = 276;
constexpr Color BoatPaints[]{Palette::Navy, Palette::Red, Palette::Teal, Palette::Amber, Palette::Blue};

// Like a building, each of these faces −z, which here is the sea; the quay's edge is at z = 0.

Site Promenade(float length) {
    constexpr float Spacing = 20;
    Site site;
    site.Add(Railing(length, Palette::White), {0, 0.4f});
    // Starting half a spacing in keeps the row centred. A length of 100 gives trees at −40, −20,
    // 0, 20 and 40; 60 gives three.
    for (float x = (Spacing - length) / 2; x < length / 2; x += Spacing) {
        site.Stand(TreeTemplate(Tree::Palm), {x, 8}, x * 7);
        site.Stand(PropTemplate(Prop::Bench), {x + 4, 3});
    }
    site.Pave(RimOf({{-length / 2, 0.8f}, {length / 2, 6}}), Surface::Planks, Palette::Wood);
    site.Offer(SpotKind::Open, {-2, 0, 5});
    return site;
}

/// Posts along a stretch of quay without a railing.
Site QuayBollards(float length) {
    constexpr float Inland = 0.6f;
    Site site;
    site.Add(Bollards(length), {0, Inland});
    return site;
}

Site Pier(float length, RandomSource& random) {
    constexpr float HalfWidth = 2;
    Site site;
    site.Walkways = BoxBetween({-HalfWidth, -0.4f, -length}, {HalfWidth, 0, 0});
    site.Mass = Shape(site.Walkways).Paint(Palette::DarkWood);
    site.Pave(RimOf({{-HalfWidth, -length}, {HalfWidth, 0}}), Surface::Planks, Palette::Wood);
    for (float z = -8; z >= -length; z -= 8) {
        site.Trim.Add(Lathe({{0.2f, -3}, {0.2f, 0.7f}, {0, 0.75f}}, 5)
                          .Move({HalfWidth, 0, z})
                          .MirrorX()
                          .Paint(Palette::DarkWood));
        // Each side of a row has an even chance of a boat. A paint is drawn only when there is
        // one, so the outcome shifts the later draws as well.
        for (float side : {-1.f, 1.f}) {
            if (random.Chance(0.5f))
                site.Add(SailingBoat(random.Pick(BoatPaints), false),
                         Spot{{side * 7.5f, SeaLevel - PavementLevel, z}, side * 90});
        }
    }
    return site;
}

Site Marina(RandomSource& random) {
    Site site;
    for (float x : {-24.f, 24.f}) site.Add(Pier(40, random), {x, 0});
    site.Add(Slipway());
    site.Add(Fascia("MARINA", {7, 1.2f}, 4.2f, Palette::Teal), {0, 4}, 180);
    for (float x : {-3.3f, 3.3f}) site.AddSolid(Block({0.3f, 4.7f, 0.3f}).Move({x, 0, 3.8f}).Paint(Palette::White));
    site.Landmarks[Landmark::Marina] = {{10, 0, 6}, 0};
    return site;
}

Site Lighthouse() {
    constexpr float Mole = 52, Height = 20;
    constexpr int Bands = 5;
    Site site;
    // The base's top ends at −0.01, just under the mole's top at 0, so the two don't flicker where
    // they overlap.
    site.Walkways = BoxBetween({-3, -6, -Mole}, {3, 0, 0}).Add(Cone(11, 8, 6, 10).Flat().Move({0, -6.01f, -Mole - 5}));
    site.Mass = Shape(site.Walkways).Paint(Palette::Slate, Palette::Stone);
    // Paved, so that the map shows what the tower stands on. The ring fits inside the ten-sided base however turned.
    site.Pave(RimOf({{-3, -Mole}, {3, 0}}), Surface::Slabs, Palette::Stone);
    // A ten-sided figure of radius 8 is 8 × cos 18° ≈ 7.61 from centre to side, which leaves just
    // enough room for 7.6.
    site.Pave(Outlines::Moved(Outlines::Circle(7.6f, 20), {0, -Mole - 5}), Surface::Slabs, Palette::Stone);

    std::vector<Section> bands;
    // Five bands need six levels, at heights 0, 4, 8 and on to 20. The 1.f keeps the division from
    // being done in integers, which would give 0 until the last level.
    for (int i = 0; i <= Bands; ++i) {
        bands.push_back(Level(Outlines::Circle(Lerp(3.4f, 2.2f, 1.f * i / Bands), 10), {0, Height * i / Bands, 0},
                              i % 2 ? Palette::Red : Palette::White));
    }
    Site tower;
    tower.Hulls = Loft(bands).Add(Cylinder(2.9f, 0.4f, 10).Move({0, Height, 0}).Paint(Palette::Charcoal));
    tower.Hulls.Add(Cylinder(1.3f, 2.6f, 8).Move({0, Height + 0.4f, 0}).Paint(Palette::Lamplight).Glow());
    // The roof goes into Mass alone, after the copy, so Hulls ends at the lantern's top. Its
    // height is 20 + 0.4 + 2.6.
    tower.Mass = Shape(tower.Hulls).Add(Cone(1.9f, 0, 1.7f, 8).Move({0, Height + 3, 0}).Paint(Palette::Red));
    tower.Buildings.push_back({"Lighthouse", Outlines::Circle(3.4f), Height});
    tower.Offer(SpotKind::Roof, {0, Height + 0.4f, 2.1f});
    site.Add(std::move(tower), {0, -Mole - 5});
    return site;
}

}

std::vector<Site> Waterfront(RandomSource& random) {
    std::vector<Site> sites;
    // Each piece gets an outer Site of its own, in city coordinates, with the turned piece inside
    // it.
    const auto add = [&](Site site, Side side, float along) {
        const Spot edge = Frontage(Vec2{2 * QuayEdge}, side);
        sites.emplace_back().Add(std::move(site), Spot{edge.Offset({along, 0, 0}), edge.Yaw});
    };
    for (float along : {-190.f, -90.f, 100.f}) add(Promenade(100), Side::North, along);
    for (float along : {-10.f, 90.f, 190.f}) add(Promenade(100), Side::East, along);
    add(Marina(random), Side::North, 5);
    add(Promenade(60), Side::South, -18);
    add(Pier(32, random), Side::South, 30);
    add(Lighthouse(), Side::South, -56);
    // Where no railing runs, posts keep cars on the quay and let people through to the piers, the slipway and the
    // mole, and the north-east corner is railed between the promenades.
    add(QuayBollards(90), Side::North, 5);
    // The stretches meet end to end: posts from −62 to −48, the promenade to 12, then posts to 70.
    // Changing one length or centre opens a gap or an overlap with its neighbour.
    add(QuayBollards(14), Side::South, -55);
    add(QuayBollards(58), Side::South, 41);
    std::ranges::move(
        RailingAlong({{QuayEdge, 240}, {QuayEdge, 244}, {267, 267}, {244, QuayEdge}, {240, QuayEdge}}, Palette::White),
        std::back_inserter(sites));
    // Index 3 is the first eastern promenade, after three northern ones, so the calls above must
    // keep their order. The place is in city coordinates because it goes into the outer Site.
    sites[3].Add(MetroEntrance(Landmark::MetroDowntown), {268, 147}, 180);

    for (Vec2 place : {Vec2{-330, -230}, {-240, -345}, {-150, -370}, {-385, 60}, {60, 380}, {370, 120}}) {
        const Color paint = random.Pick(BoatPaints);
        sites.emplace_back().Add(SailingBoat(paint, true),
                                 Spot{AtHeight(place, SeaLevel - PavementLevel), random.Range(90.f, 150.f)});
    }
    return sites;
}

}
