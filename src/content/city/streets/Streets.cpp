/*
 * Paints a road's markings and furnishes its pavements, one half at a time. Each half is worked
 * out for the road as seen from one end, then again for the reversed road. Markings are drawn in
 * the road's own frame and placed as the last step, while the roadside objects go straight to city
 * positions. Both use the same tree places, parking bays and district test, so that pits match
 * trees and bay lines match parking spots. Random numbers are drawn for one side, then the other,
 * then the median, so a change of that order changes the result.
 */
#include "content/city/streets/Streets.h"

#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"
#include "content/modelling/Noise.h"

namespace Content::City {
namespace {

constexpr float PaintLevel = 0.01f;
constexpr float LineWidth = 0.16f;
constexpr float MedianStart = 26;
constexpr float TreePlaces[]{31, 68};
constexpr float ParkingBay = 6.5f;
constexpr int ParkingBays = 4;
// Centres the row of bays on the road, so that it covers the same stretch from either end.
constexpr float ParkingStart = (RoadLength - ParkingBays * ParkingBay) / 2;

// Each half of a road is laid out along +z from its junction, with its traffic on the +x side.

Shape Stripe(Vec2 corner, Vec2 opposite, Color paint = Palette::RoadPaint) {
    return Floor(RimOf({corner, opposite})).Move({0, PaintLevel, 0}).Paint(paint);
}

Shape Line(float x, float from, float to, Color paint = Palette::RoadPaint) {
    return Stripe({x - LineWidth / 2, from}, {x + LineWidth / 2, to}, paint);
}

// Stretches or squeezes the pitch so that a whole number of dashes fits, with half a gap at both
// ends. Over 40 m, 40 / 7 rounds to 6 dashes with a pitch of 6.67, and the first begins 1.83 m in.
// The span must be long enough to round to at least one dash, since it is divided by the count.
Shape Dashes(float x, float from, float to) {
    constexpr float Pitch = 7, Dash = 3;
    const int count = RoundToInt((to - from) / Pitch);
    const float pitch = (to - from) / count, first = from + (pitch - Dash) / 2;
    return Line(x, first, first + Dash).Repeat(count, {0, 0, pitch});
}

/// How far from a junction the lane lines begin.
float Clearance(const Junction& junction) {
    return junction.IsCrossing() ? StopLine : junction.IsBend() ? CornerSetback : 0;
}

Shape CrossingAhead(const Road& road) {
    constexpr float HalfWidth = 1.5f, Bar = 0.65f;
    const float middle = RoadLength - CrosswalkMiddle, stop = RoadLength - StopLine;
    // The first bar runs from 0.325 to 0.975, half a bar off the middle, so that it and its mirror
    // image are 0.65 apart, as far as the other bars are from each other.
    Shape paint = Stripe({Bar / 2, middle - HalfWidth}, {Bar * 1.5f, middle + HalfWidth}).Repeat(5, {2 * Bar, 0, 0});
    paint
        .Add(Wedge({2 * HalfWidth, PavementLevel, 0.5f})
                 .Place({KerbLine - 0.2f, 0, middle}, 90)
                 .Paint(Palette::Pavement))
        .MirrorX();
    // Added after the mirroring, so that the stop line crosses only the side that drives towards
    // the junction.
    paint.Add(Stripe({0.3f, stop - 0.5f}, {KerbLine - 0.4f, stop}));

    const Outline arrow = Outlines::Symmetric({{0, 4}, {0.5f, 2.4f}, {0.13f, 2.4f}, {0.13f, 0}});
    // The arrow is 4 m long and starts 8 m before the stop line, so its tip ends 4 m short of it.
    // The number of arrows comes from the junction ahead.
    Shape arrows = Floor(arrow).Move({road.Spacer() + LaneWidth / 2, PaintLevel, stop - 8}).Paint(Palette::RoadPaint);
    return paint.Add(arrows.Repeat(JunctionAt(road.To).Lanes(), {LaneWidth, 0, 0}));
}

/// The lines round a bend that lies ahead, on the right of the middle.
Shape BendAhead(const Road& road) {
    constexpr int Steps = 7;
    const Junction& bend = JunctionAt(road.To);
    // The comparison serves as an index: if arm 0 leads back to where this road comes from, arm 1
    // leads onward, otherwise arm 0 does.
    const Vec2 onward = bend.Arms[bend.Arms[0].To == road.From].Direction();
    // 1 for a bend to the right, -1 for one to the left.
    const float right = -Dot(LeftOf(road.Direction()), onward);
    // Maps an offset `x` to the right of the middle, and a step along the bend, to a point on an
    // arc round the inner corner. On a right bend a larger `x` gives a smaller radius, on a left
    // bend a larger one. At step 0 the two uses of `right` cancel and the point lies at `x`
    // itself, where the straight lines stop.
    const auto at = [&](float x, float step) {
        const Vec2 turn = Outlines::OnCircle(90 * step / Steps, CornerSetback - right * x);
        return Vec3{right * (CornerSetback - turn.x), PaintLevel, RoadLength - CornerSetback + turn.y};
    };
    Shape paint;
    const auto stroke = [&](float x, float step, Color colour) {
        const float left = x - LineWidth / 2;
        paint.AddFace({at(left, step), at(left, step + 1), at(left + LineWidth, step + 1), at(left + LineWidth, step)},
                      colour);
    };
    for (int step = 0; step < Steps; ++step) {
        stroke(LineWidth, step, Palette::Gold);
        // Steps 1, 3 and 5 are painted, so the lane line has three dashes, with a gap at either
        // end of the bend.
        if (step % 2) stroke(LaneWidth, step, Palette::RoadPaint);
    }
    return paint;
}

// Looks at one side only, half-way along, so the two halves of a road can belong to different
// districts.
District DistrictBeside(const Road& road) {
    return DistrictAt(AtHeight(road.Point(RoadLength / 2, BuildingLine)));
}

// Decides both whether pits are drawn and which trees stand there; no value means neither.
std::optional<Tree> StreetTreeOf(District district) {
    switch (district) {
        case District::OldTown:
        case District::Park: return Tree::Lime;
        case District::Downtown: return Tree::Maple;
        case District::Gardens: return Tree::Cherry;
        default: return std::nullopt;
    }
}

Shape HalfMarkings(const Road& road) {
    const Junction& ahead = JunctionAt(road.To);
    const float from = Clearance(JunctionAt(road.From)), to = RoadLength - Clearance(ahead);
    Shape paint = ahead.IsCrossing() ? CrossingAhead(road) : ahead.IsBend() ? BendAhead(road) : Shape{};
    if (road.Kind == RoadKind::Street) {
        // The kerb mirrored about the parking line, so that a car on that line is in the middle of
        // its bay.
        const float edge = 2 * ParkingLine - KerbLine;
        // The middle line belongs to both halves, so each paints it only from half-way to its own
        // end.
        paint.Add(Dashes(0, RoadLength / 2, to)).Add(Line(edge, ParkingStart, RoadLength - ParkingStart));
        paint.Add(Stripe({edge, ParkingStart}, {KerbLine - 0.4f, ParkingStart + LineWidth})
                      .Repeat(ParkingBays + 1, {0, 0, ParkingBay}));
    } else {
        paint.Add(Dashes(road.Spacer() + LaneWidth, from, to));
        // Without a spacer the line still keeps 0.16 off the middle. The two halves then leave a
        // double line, from 0.08 to 0.24 on either side.
        paint.Add(Line(std::max(road.Spacer(), LineWidth), from, to, Palette::Gold));
    }
    if (StreetTreeOf(DistrictBeside(road))) {
        const Shape pit = Floor(Outlines::Rectangle(Vec2{1.1f})).Paint(Palette::Soil);
        for (float along : TreePlaces)
            paint.Add(Shape(pit).Move({FurnitureLine + 0.1f, PavementLevel + PaintLevel, along}));
    }
    // Hashed from the road's ends rather than drawn at random, so the manhole stays put and
    // Markings needs no random source.
    const float cover = Lerp(22, 70, Hash(ToInt(road.From.x), ToInt(road.To.y)));
    Shape manhole = Floor(Outlines::Circle(0.45f, 8)).Paint(Palette::Slate.Shaded(1.15f));
    manhole.Add(Floor(Outlines::Rectangle({0.55f, 0.07f}))
                    .Move({0, PaintLevel, -0.16f})
                    .Repeat(3, {0, 0, 0.16f})
                    .Paint(Palette::Charcoal));
    paint.Add(manhole.Move({2.4f, PaintLevel, cover}));
    return paint.Place(AtHeight(road.From), road.Heading());
}

void FurnishSide(Site& site, const Road& road, const std::vector<Outline>& driveways, RandomSource& random) {
    const float facingStreet = road.Heading() + 90;
    // Tests a single point on the furniture line, whatever the size of the object. Parking bays
    // are judged by that same line, not by the parking line.
    const auto isFree = [&](float along) {
        return std::ranges::none_of(
            driveways, [&](const Outline& way) { return Outlines::Contains(way, road.Point(along, FurnitureLine)); });
    };
    const auto stand = [&](Template what, float along, float yaw, float scale = 1) {
        if (!isFree(along)) return;
        site.Fixtures.push_back({what, {AtHeight(road.Point(along, FurnitureLine), PavementLevel), yaw}, Vec3{scale}});
    };

    const District district = DistrictBeside(road);
    const bool quaint = district == District::OldTown || district == District::Park || district == District::Gardens;
    for (float along : {22.f, 56.f})
        stand(PropTemplate(quaint ? Prop::Lantern : Prop::StreetLamp), along, facingStreet);
    if (const std::optional<Tree> tree = StreetTreeOf(district)) {
        for (float along : TreePlaces) {
            // The numbers are drawn before `stand` looks for a driveway, so a tree that is left
            // out uses up as many as one that is planted, and what follows does not change.
            stand(TreeTemplate(*tree), along, random.Range(0.f, 360.f), random.Range(0.85f, 1.05f));
        }
    }
    stand(PropTemplate(Prop::Bench), 41, facingStreet + 180);
    stand(PropTemplate(Prop::Bin), 43, 0);
    stand(PropTemplate(random.Chance(0.7f) ? Prop::Hydrant : Prop::Postbox), 63, facingStreet + 180);
    if (random.Chance(0.5f)) stand(PropTemplate(Prop::RoadSign), 76, road.Heading());

    // These places keep at least 3 m along the road from everything set up above; the closest pair
    // is 73 and the sign at 76.
    for (float along : {26.f, 50.f, 73.f}) {
        if (isFree(along))
            site.Offer(SpotKind::Sidewalk, AtHeight(road.Point(along, FurnitureLine + 0.4f), PavementLevel),
                       facingStreet + 180);
    }
    for (int bay = 0; bay < ParkingBays && road.Kind == RoadKind::Street; ++bay) {
        const float along = ParkingStart + (bay + 0.5f) * ParkingBay;
        if (isFree(along)) site.Offer(SpotKind::Parking, AtHeight(road.Point(along, ParkingLine)), road.Heading());
    }
}

// True if shops' blocks lie on both sides: exactly two Old Town blocks, squares aside, must reach
// the road's midpoint. Growing the areas by 1 lets a point on an edge, or just outside it, count
// for both neighbours.
bool RunsBetweenShops(const Road& road) {
    return std::ranges::count_if(Blocks(), [&](const CityBlock& block) {
               const Rect reach{block.Area.Min - 1.f, block.Area.Max + 1.f};
               return block.Within == District::OldTown && block.Use != BlockUse::Square &&
                      reach.Contains(road.Point(RoadLength / 2));
           }) == 2;
}

Site Median(RandomSource& random) {
    constexpr float Length = RoadLength - 2 * MedianStart;
    const Outline plan = Outlines::Rectangle({1.6f * MedianSpacer, Length}, 0.7f);
    Site median;
    median.Walkways = Loft({Level(plan, {}), Level(Outlines::Inset(plan, 0.2f), {0, PavementLevel, 0})}).Flat();
    // The sides slope in by 0.2, so only the top has a normal that points almost straight up. It
    // turns to grass and the sloping rim stays white.
    median.Mass = Standing(median.Walkways).Paint(Palette::White).PaintFaces(Palette::Grass, [](Vec3, Vec3 normal) {
        return normal.y > 0.99f;
    });
    for (float z : {-18.f, 0.f, 18.f})
        median.Stand(TreeTemplate(Tree::Palm), {0, z}, random.Range(0.f, 360.f), random.Range(1.1f, 1.3f));
    return median;
}

}

Shape Markings(const Road& road) {
    return HalfMarkings(road).Add(HalfMarkings(road.Reversed()));
}

Site Roadside(const Road& road, const std::vector<Outline>& driveways, RandomSource& random) {
    Site site;
    FurnishSide(site, road, driveways, random);
    FurnishSide(site, road.Reversed(), driveways, random);
    if (RunsBetweenShops(road)) {
        // Each string crosses the road at a slant, ending 6 m farther along than it starts.
        for (float along : {18.f, 32.f, 62.f, 76.f}) {
            site.Trim.Add(Bunting(AtHeight(road.Point(along, BuildingLine), 9.5f),
                                  AtHeight(road.Point(along + 6, -BuildingLine), 9.5f)));
        }
    }
    // Added once for the whole road, not per side; its plan is centred on its origin, hence the
    // road's midpoint.
    if (road.Kind == RoadKind::Boulevard) site.Add(Median(random), road.Point(RoadLength / 2), road.Heading());
    return site;
}

}
