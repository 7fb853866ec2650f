/*
 * Lays out the park and the beaches beside it. Small builders return a Site in their own
 * coordinates, and Parkland sets them down at the fixed places named at the top. The path outlines
 * are made once and used three times: for paving, for benches and lanterns, and to keep trees
 * away. Shore() supplies the edge of the woods and the positions of beach furniture and bollards.
 * Parkland returns the park first, then the beach, then the short runs of bollards.
 */
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/BigWheel.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"
#include "content/modelling/Noise.h"

namespace Content::City {
namespace {

constexpr float PathWidth = 4;
constexpr Color Gravel = Color::Hex(0xE2CFA6);
// These places are coordinates in the city, not offsets within the park. PlantWoods keeps a
// clearing around most of them, so moving one moves its clearing too.
constexpr Vec2 Gate{-62, -62};
constexpr Vec2 Bandstand{-128, -128};
constexpr Vec2 Lawn{-105, -200};
constexpr float LawnRadius = 28;
constexpr Vec2 Pond{-205, -105};
constexpr Vec2 Fairground{-176, -186};
constexpr Vec2 Playground{-108, -78};
constexpr Color BeachPaints[]{Palette::Red, Palette::Teal, Palette::Amber, Palette::Blue, Palette::Pink};

std::vector<Outline> Paths() {
    return {Outlines::Spline({Gate, {-92, -98}, Bandstand, {-168, -160}, {-222, -201}}),
            Outlines::Spline({{-150, -62}, {-140, -92}, Bandstand, {-95, -146}, {-62, -150}}),
            Outlines::Spline({{-240, -62}, {-250, -110}, {-222, -160}, {-180, -208}, {-130, -244}, {-62, -244}})};
}

Outline Ribbon(const Outline& course, float width) {
    // One edge is written forwards from the front and the other backwards from the end, so the
    // points form a single closed loop. With three course points the first edge fills 0, 1, 2 and
    // the second 5, 4, 3.
    Outline rim(course.size() * 2);
    for (size_t i = 0; i < course.size(); ++i) {
        // The direction at a point comes from its two neighbours, which keeps bends smooth. At
        // either end the point itself stands in for the missing neighbour.
        const Vec2 across =
            LeftOf(Normalized(course[std::min(i + 1, course.size() - 1)] - course[i ? i - 1 : 0])) * (width / 2);
        rim[i] = course[i] - across;
        rim[rim.size() - 1 - i] = course[i] + across;
    }
    return rim;
}

Site Pavilion() {
    constexpr float Stage = 0.34f, Radius = 5.5f, Eaves = 4.4f;
    Site site;
    site.Pave(Outlines::Circle(13, 20), Surface::Setts, Palette::Stone, 3);
    site.Walkways = Cone(Radius + 1.2f, Radius, Stage, 8).Flat();
    site.Hulls = Lathe({{0, Eaves}, {Radius + 0.6f, Eaves}, {2, Eaves + 1.6f}, {0, Eaves + 3.4f}}, 8).Flat();
    // Drawn from copies of the walkway and the hull, so what is seen matches what is walked on and
    // bumped into.
    site.Mass = Shape(site.Walkways).Paint(Palette::White).Add(Shape(site.Hulls).Paint(Color::Hex(0x74B8A4)));
    for (Vec2 foot : Outlines::Circle(Radius - 0.4f, 8)) {
        const Shape column = Lathe({{0.2f, 0}, {0.15f, Eaves}}, 5).Move(AtHeight(foot)).Paint(Palette::White);
        site.Relief.Add(column);
        site.Obstruct(column.Extent());
    }
    site.Buildings.push_back({"Bandstand", Outlines::Circle(Radius, 8), Eaves});
    site.Offer(SpotKind::Open, {7, 0, 7});
    return site;
}

Site LilyPond(RandomSource& random) {
    const Outline bank =
        Outlines::Spline({{-20, -4}, {-8, -13}, {10, -11}, {21, 0}, {12, 11}, {0, 7}, {-13, 10}}, 4, true);
    Site site;
    // A negative inset grows the outline, which leaves a gravel rim of 1.5 around the water.
    site.Pave(Outlines::Inset(bank, -1.5f), Surface::Fine, Gravel);
    site.Pools = Floor(bank).Move({0, 0.03f, 0}).Paint(Lerp(Palette::Sea, Palette::DarkLeaf, 0.2f));
    for (size_t i = 0; i < bank.size(); i += 2) {
        site.Trim.Add(Bush(random.Range(0.5f, 1.1f), static_cast<int>(i), i % 3 ? Palette::Concrete : Palette::Leaf)
                          .Move(AtHeight(bank[i])));
        // Scaling a bank point by less than 1 pulls it towards the pond's middle, so the patches
        // lie in the water.
        site.Pave(Outlines::Moved(Outlines::Circle(0.6f, 6), bank[i] * random.Range(0.4f, 0.85f)), Surface::Fine,
                  Palette::Grass, 5);
    }
    return site;
}

Site PlayArea() {
    Site site;
    site.Pave(Outlines::Ellipse({11, 7}, 16), Surface::Fine, Palette::Sand);
    // Only the half at positive x is modelled: one pair of legs, half the top beam and one seat on
    // two ropes. MirrorX completes the frame and adds the second seat, so it has to come before
    // the move.
    Shape swings = Beam({2.2f, 2.6f, 0}, {2.5f, 0, 1.1f}, 0.12f)
                       .MirrorZ()
                       .Add(Beam({0, 2.6f, 0}, {2.3f, 2.6f, 0}, 0.12f))
                       .Paint(Palette::Red);
    swings.Add(Beam({0.7f, 2.6f, 0}, {0.7f, 0.55f, 0}, 0.03f).Repeat(2, {0.55f, 0, 0}).Paint(Palette::Iron));
    site.Trim.Add(swings.Add(Box({0.65f, 0.06f, 0.28f}).Move({0.97f, 0.55f, 0}).Paint(Palette::Yellow))
                      .MirrorX()
                      .Move({-5, 0, 0}));

    Site slide;
    slide.AddSolid(Standing(Block({1.6f, MediumVault, 1.6f})).Paint(Palette::Blue));
    slide.Walkways = Wedge({1, MediumVault, 2.8f}).Move({0, 0, -2.2f});
    slide.Trim.Add(Shape(slide.Walkways).Paint(Palette::Yellow));
    slide.Offer(SpotKind::Vault, {0, MediumVault, 0});
    site.Add(std::move(slide), {3, 0}, 290);
    return site;
}

Site ParkGate() {
    Site site;
    for (float x : {-3.4f, 3.4f}) {
        site.AddSolid(Standing(Block({1, 4.6f, 1})).Paint(Palette::Stone).ShadeBase(4).Move({x, 0, 0}));
        site.Trim.Add(Sphere(0.45f, 6, 4).Move({x, 5, 0}).Paint(Palette::White));
        site.Add(Planter({4, 1.6f}, Palette::Amber), {x * 1.8f, 0});
    }
    // Exactly as wide as the gap between the pillars, whose inner faces are at ±2.9.
    site.Add(Fascia("SUNSET PARK", {5.8f, 0.9f}, 4.1f, Palette::DarkLeaf, Palette::Lamplight));
    return site;
}

Site FlowerBed(Color flowers, int seed) {
    Site bed;
    bed.Pave(Outlines::Ellipse({3.6f, 1.7f}, 10), Surface::Fine, Palette::Soil);
    // The middle bush is larger and green, with one of the flower colour on either side.
    for (int i = -1; i <= 1; ++i)
        bed.Trim.Add(Bush(i ? 0.75f : 1.05f, seed + i, i ? flowers : Palette::Leaf).Move({1.9f * i, 0, 0}));
    return bed;
}

void FurnishPath(Site& site, const Outline& path) {
    // Stops before the last point, because the direction needs a following one. Steps of three
    // alternate odd and even indices, so benches change sides along the path.
    for (size_t i = 2; i + 1 < path.size(); i += 3) {
        // Leaves the paving around the bandstand and a little more free.
        if (Distance(path[i], Bandstand) < 16) continue;
        const Vec2 outwards = LeftOf(Normalized(path[i + 1] - path[i])) * (i % 2 ? 1.f : -1.f);
        // Benches and lanterns stand 2.6 from the path's middle on opposite sides, and the flower
        // bed 5.2 out, behind the bench.
        const float yaw = Yaw(AtHeight(outwards)), verge = PathWidth / 2 + 0.6f;
        site.Stand(PropTemplate(Prop::Bench), path[i] + outwards * verge, yaw);
        site.Stand(PropTemplate(Prop::Lantern), path[i] - outwards * verge, yaw);
        site.Add(FlowerBed(i % 2 ? Palette::Pink : Palette::Gold, static_cast<int>(i)),
                 path[i] + outwards * (verge + 2.6f), yaw);
    }
}

void PlantWoods(Site& site, const std::vector<Outline>& paths, RandomSource& random) {
    constexpr Tree Trees[]{Tree::Pine, Tree::Cherry, Tree::Lime, Tree::Maple, Tree::Pine};
    constexpr float Spacing = 10;
    // The gate closes the polygon on the city side. Shore points are appended as they come, so
    // those of the park must follow one another along the coast.
    Outline land{Gate};
    for (const ShorePoint& point : Shore()) {
        if (DistrictAt(AtHeight(point.Position)) == District::Park && point.BeachWidth > 0)
            land.push_back(point.Position);
    }
    land = Outlines::Inset(land, 8);
    // The path test measures to the outline's points and not to the lines between them, so the
    // points have to be close together. It comes last, since it may visit all of them.
    const auto isFree = [&](Vec2 place) {
        const auto isNear = [&](Vec2 point) { return Distance(point, place) < 7.5f; };
        return Outlines::Contains(land, place) && Distance(place, Lawn) > LawnRadius && Distance(place, Pond) > 25 &&
               Distance(place, Bandstand) > 17 && Distance(place, Fairground) > 17 &&
               Distance(place, Playground) > 13 && std::ranges::none_of(paths | std::views::join, isNear);
    };
    for (float x = Gate.x; x > -300; x -= Spacing) {
        for (float z = Gate.y; z > -300; z -= Spacing) {
            // Shifting a grid point by up to 4 breaks up the rows, yet two trees on a grid of 10
            // still stay at least 2 apart.
            const Vec2 place = Vec2{x, z} + random.InUnitCircle() * 4.f;
            // Groves with glades between them, each mostly of one kind.
            if (!isFree(place) || Noise(place / 30.f, 3) < 0.38f) continue;
            // Seven times in ten a slowly changing noise picks the kind, so trees close together
            // tend to match: 0.5 gives index 2, a lime. The noise must stay below 1 to keep the
            // index in range.
            const Tree kind =
                random.Chance(0.3f) ? random.Pick(Trees) : Trees[ToInt(Noise(place / 40.f) * std::size(Trees))];
            site.Stand(TreeTemplate(kind), place, random.Range(0.f, 360.f), random.Range(1.f, 1.65f));
        }
    }
}

Site BeachHut(Color paint) {
    Site site;
    Shell(site, "Beach hut", RimOf({{-1.5f, 0}, {1.5f, 3}}))
        .Storeys(1, {Facade::Ribbed, paint, 2.4f, 2})
        .PitchedRoof(1, Palette::White, Palette::White, true, Facade::Ribbed);
    site.Trim.Add(Panel({1, 1.9f}).Move({0, 0.95f, -0.03f}).Paint(Palette::White));
    return site;
}

/// What stands along one stretch of the shore, with the sea towards −z.
Site BeachStretch(float beachWidth, RandomSource& random) {
    Site site;
    for (float x : {-14.f, 13.f})
        site.Stand(TreeTemplate(Tree::Palm), {x, 1.5f}, random.Range(0.f, 360.f), random.Range(1.f, 1.3f));
    const int first = random.Range(0, 5);
    for (int i = 0; i < 3; ++i)
        site.Add(BeachHut(BeachPaints[(first + i) % std::size(BeachPaints)]), {-9.f + 4.2f * i, 0.5f});

    // The height lost for each unit towards the sea, so the width must not be zero. A drop of 2
    // over a beach of 40 makes it -0.05, and a camp 10 out lies 0.5 lower, tilted by the same
    // slope.
    const float fall = (SeaLevel - PavementLevel) / beachWidth;
    for (float x : {-12.f, -3.f, 11.f}) {
        const float out = random.Range(6.f, 15.f);
        Shape camp = Parasol(1.6f, random.Pick(BeachPaints));
        camp.Add(Floor(Outlines::Rectangle({0.9f, 1.9f})).Move({1.2f, 0.06f, 0}).Paint(random.Pick(BeachPaints)));
        site.Trim.Add(camp.Turn(Vec3{std::atan(fall) * RadToDeg, 0, 0}).Move({x, out * fall, -out}));
    }
    site.Landmarks[Landmark::Beach] = {{5, 8 * fall, -8}, 180};
    return site;
}

/// Rows of posts along the top of every beach, with the land on the left of the shore's run: a car stops at them
/// before the sand and the sea, while people walk between them. Each short run is a site of its own, so that only
/// the nearby runs are drawn.
std::vector<Site> BeachBollards() {
    constexpr float Inland = 0.6f;
    constexpr float RunLength = 20;
    std::vector<Site> runs;
    const std::vector<ShorePoint>& shore = Shore();
    for (size_t i = 0; i < shore.size(); ++i) {
        // The last point is joined to the first, so the shore is followed all the way round.
        const ShorePoint &from = shore[i], &to = shore[(i + 1) % shore.size()];
        // Passes over a stretch only if there is no beach at either end.
        if (from.BeachWidth + to.BeachWidth == 0) continue;
        const Vec2 along = Normalized(to.Position - from.Position), start = from.Position + LeftOf(along) * Inland;
        const float length = Distance(from.Position, to.Position);
        // A stretch of 65 is cut into three runs of about 21.7, centred near 10.8, 32.5 and 54.2.
        const int pieces = std::max(RoundToInt(length / RunLength), 1);
        for (int piece = 0; piece < pieces; ++piece) {
            const Vec2 middle = start + along * (length * (piece + 0.5f) / pieces);
            runs.emplace_back().Add(Bollards(length / pieces), middle, Yaw(AtHeight(LeftOf(along))));
        }
    }
    return runs;
}

Site Beach(RandomSource& random) {
    constexpr float WideEnough = 30;
    Site beach;
    const std::vector<ShorePoint>& shore = Shore();
    for (size_t i = 0; i + 1 < shore.size(); ++i) {
        const ShorePoint &from = shore[i], &to = shore[i + 1];
        // Both ends must be wide enough, which also keeps BeachStretch from dividing by zero.
        if (std::min(from.BeachWidth, to.BeachWidth) < WideEnough) continue;
        // Faces the land, so that -z in the stretch points out to sea.
        const float inland = Yaw(AtHeight(LeftOf(to.Position - from.Position)));
        beach.Add(BeachStretch((from.BeachWidth + to.BeachWidth) / 2, random), (from.Position + to.Position) / 2.f,
                  inland);
    }
    return beach;
}

}

std::vector<Site> Parkland(RandomSource& random) {
    const std::vector<Outline> paths = Paths();
    Site park;
    for (const Outline& path : paths) {
        park.Pave(Ribbon(path, PathWidth), Surface::Fine, Gravel, 2);
        FurnishPath(park, path);
    }
    // Draws from the shared source before the pond and the beach do, so any change to the planting
    // alters those as well.
    PlantWoods(park, paths, random);
    park.Add(Pavilion(), Bandstand);
    park.Add(LilyPond(random), Pond);
    park.Add(PlayArea(), Playground);
    park.Add(ParkGate(), Gate - Vec2{9, 10.8f}, 220);
    park.Stand(BigWheelTemplate(), Fairground, 45);
    park.Pave(Outlines::Moved(Outlines::Circle(14, 20), Fairground), Surface::Planks, Palette::Wood, 3);
    park.Landmarks[Landmark::Lawn] = {AtHeight(Lawn), 0};
    // Two inside the lawn's rim, where PlantWoods sets no trees.
    park.Offer(SpotKind::Open, AtHeight(Lawn + Vec2{0, LawnRadius - 2}));
    park.Offer(SpotKind::Open, AtHeight(Pond + Vec2{0, 18}));
    std::vector<Site> sites{park, Beach(random)};
    std::ranges::move(BeachBollards(), std::back_inserter(sites));
    return sites;
}

}
