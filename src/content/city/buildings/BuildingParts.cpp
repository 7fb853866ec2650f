/*
 * Raises buildings run by run and writes their visible shapes, solids and records into a Site. A
 * Shell holds the present plan and height: wall calls add to the height, StepBack shrinks the
 * plan, and a roof call ends the building. Every roof leads to MakeSolid, which covers the walls
 * raised since the last one and brings the building's record up to date; until then the record's
 * height is 0. The small sites at the top are the things that FlatRoof sets on its corners.
 */
#include "content/city/buildings/BuildingParts.h"

#include "content/city/fixtures/Furnishings.h"

namespace Content::City {
namespace {

constexpr float Eaves = 0.45f;
constexpr Color Roofings[]{Color::Hex(0x8F8E8C), Color::Hex(0x6F7682), Color::Hex(0xA98A78), Color::Hex(0xABA99F)};

Site StairHead(Color walls) {
    Site site;
    site.AddSolid(Standing(Block({2.6f, 2.4f, 3})).Paint(walls).ShadeBase(2.4f));
    site.Trim.Add(Block({2.9f, 0.15f, 3.3f}).Move({0, 2.4f, 0}).Paint(Palette::Slate));
    site.Trim.Add(Panel({0.9f, 1.9f}).Move({0, 0.95f, -1.52f}).Paint(Palette::Iron));
    return site;
}

Site AirCooler() {
    Site site;
    site.AddSolid(Standing(Block({2.4f, MediumVault, 1.4f})).Paint(Palette::Chrome).ShadeBase(MediumVault));
    site.Trim.Add(
        Floor(Outlines::Circle(0.48f, 7)).Move({0.58f, MediumVault + 0.02f, 0}).MirrorX().Paint(Palette::Iron));
    return site;
}

Site WaterTank() {
    Site site;
    Shape tank = Lathe({{0, 1.3f}, {1.2f, 1.3f}, {1.15f, 3.4f}}, 8).Paint(Palette::DarkWood, Palette::Wood);
    tank.Add(Lathe({{1.35f, 3.35f}, {0, 4.2f}}, 8).Flat().Paint(Palette::Slate));
    site.AddSolid(
        tank.Add(Lathe({{0.1f, 0}, {0.1f, 1.3f}}, 3).Move({0.75f, 0, 0.75f}).RepeatAround(4).Paint(Palette::Iron)));
    return site;
}

Site Skylight() {
    Site site;
    site.AddSolid(Standing(Block({2.6f, 0.35f, 2})).Paint(Palette::White));
    site.Trim.Add(Standing(Block({2.4f, 0.35f, 1.8f}))
                      .Taper({0.6f, 0.05f})
                      .Move({0, 0.35f, 0})
                      .Paint(Palette::Glass)
                      .Gloss(0.7f));
    return site;
}

/// Every other one of the sheets that a flat roof is covered with.
Shape FeltSheets(Rect area) {
    const int count = std::max(ToInt(area.Width() / 4.5f), 1);
    // There are 2 * count + 1 equal strips, so a bare one is left at both ends. A roof 20 wide
    // gets 4 sheets of 2.22, the first starting 2.22 in.
    const float width = area.Width() / (2 * count + 1);
    return Floor(RimOf({area.Min, {area.Min.x + width, area.Max.y}}))
        .Move({width, 0, 0})
        .Repeat(count, {2 * width, 0, 0});
}

/// A roof face from its eaves up to its ridge, in courses of about one bay.
Shape Slope(Vec3 eavesLeft, Vec3 ridgeLeft, Vec3 ridgeRight, Vec3 eavesRight, const Cladding& covering) {
    // Measured between the middles of the eaves and the ridge, which also works where the ridge is
    // a single point.
    const float length = Distance(eavesLeft + eavesRight, ridgeLeft + ridgeRight) / 2;
    const int courses = std::max(RoundToInt(length / covering.BayWidth), 1);
    Shape slope;
    for (int i = 0; i < courses; ++i) {
        const float low = static_cast<float>(i) / courses, high = static_cast<float>(i + 1) / courses;
        slope.Add(Clad(Lerp(eavesLeft, ridgeLeft, low), Lerp(eavesLeft, ridgeLeft, high),
                       Lerp(eavesRight, ridgeRight, high), Lerp(eavesRight, ridgeRight, low), covering));
    }
    return slope;
}

}

Spot Frontage(Vec2 size, Side side) {
    const int turns = static_cast<int>(side);
    const float yaw = 90.f * turns;
    // Odd sides face along x and so lie half the width away, the others half the depth: for a size
    // of {20, 30}, South is 15 out and West 10. The order of Side matters, as each step is a
    // quarter turn.
    return {Spot{{}, yaw}.Offset({0, 0, -(turns % 2 ? size.x : size.y) / 2}), yaw};
}

// The record is kept as an index, because a reference could dangle once another building is added.
// The body reads this->plan, as the parameter has been moved from by then.
Shell::Shell(Site& site, std::string_view kind, Outline plan)
    : site(site), record(site.Buildings.size()), plan(std::move(plan)) {
    site.Buildings.push_back({kind, this->plan, 0});
}

Shell& Shell::Storeys(int count, const Cladding& cladding) {
    site.Mass.Add(Walls(plan, height, count, cladding));
    height += count * cladding.StoreyHeight;
    return *this;
}

Shell& Shell::StreetStorey(const Cladding& street, const Cladding& elsewhere, bool onCorner) {
    for (size_t i = 0; i < plan.size(); ++i) {
        // Wall i runs from corner i to the next, so the plan must start with its front edge; the
        // last wall, back to corner 0, is the left one. All take the street's storey height, or
        // their tops would not meet.
        Cladding cladding = i == 0 || (onCorner && i + 1 == plan.size()) ? street : elsewhere;
        cladding.StoreyHeight = street.StoreyHeight;
        site.Mass.Add(Wall(plan[i], plan[(i + 1) % plan.size()], height, 1, cladding));
    }
    height += street.StoreyHeight;
    return *this;
}

Shell& Shell::Belt(Color colour, float thickness, float reach) {
    const Outline outer = Outlines::Inset(plan, -reach);
    site.Trim.Add(
        Loft({Level(plan, {0, height - thickness, 0}, colour), Level(outer, {0, height - thickness / 2, 0}, colour),
              Level(outer, {0, height + thickness / 2, 0}, colour), Level(plan, {0, height + thickness / 2, 0})},
             Ends::Open)
            .Flat());
    return *this;
}

Shell& Shell::StepBack(float distance, Color parapet) {
    // Deck must come first: it roofs and makes solid the plan that the walls below were built on.
    Deck(parapet);
    plan = Outlines::Inset(plan, distance);
    return *this;
}

void Shell::Deck(Color parapet) {
    // Low enough to be walked over, so that nothing but the wall itself has to be climbed.
    constexpr float Lip = 0.3f;
    const Outline outer = Outlines::Inset(plan, -0.3f), inner = Outlines::Inset(plan, 0.25f);
    const auto ring = [&](const Outline& rim, float rise) { return Level(rim, {0, height + rise, 0}, parapet); };
    // Picked from the building's own measures, so the same building gets the same covering again:
    // 13 wide and 20 high gives 111 % 4, the last one.
    const Color roofing = Roofings[ToInt(Area().Width() * 7 + height) % std::size(Roofings)];
    site.Mass.Add(Floor(plan).Move({0, height, 0}).Paint(roofing));
    if (plan.size() == 4) site.Trim.Add(FeltSheets(Area()).Move({0, height + 0.015f, 0}).Paint(roofing.Shaded(0.93f)));
    site.Relief.Add(
        Loft({ring(plan, -0.45f), ring(outer, -0.1f), ring(outer, Lip), ring(inner, Lip)}, Ends::Open).Flat());
    site.Trim.Add(Loft({ring(inner, 0), ring(inner, Lip)}, Ends::Open).Flat().InsideOut());
    MakeSolid();
}

void Shell::FlatRoof(Color parapet, RandomSource& random) {
    Deck(parapet);
    const Rect area = Area();
    const Vec2 reach = glm::min(area.Size() / 2.f - 2.4f, area.Size() * 0.28f);
    const Outline corners = RimOf({area.Center() - reach, area.Center() + reach});
    const Site things[]{StairHead(parapet), AirCooler(), random.Chance(0.4f) ? WaterTank() : Skylight()};
    size_t corner = random.Range(0, 4);
    // Successive corners from a random first one, so no two things share a corner and one stays
    // empty.
    for (const Site& thing : things) site.Add(thing, Spot{AtHeight(corners[corner++ % 4], height)});
    site.Offer(SpotKind::Roof, AtHeight(area.Center(), height), 180);
}

void Shell::PitchedRoof(float rise, Color tiles, Color gable, bool gableToStreet, Facade covering) {
    const Rect area = Area();
    const Vec2 half = (gableToStreet ? Vec2{area.Height(), area.Width()} : area.Size()) / 2.f;
    const Vec2 out = half + Vec2{0.2f, Eaves};
    // Carries the slope on below the wall top: with a rise of 3 over a half depth of 5, the eaves
    // hang 0.27 lower.
    const float eaves = -rise * Eaves / half.y, lift = 0.12f;

    Shape roof =
        Slope({-out.x, eaves, -out.y}, {-out.x, rise, 0}, {out.x, rise, 0}, {out.x, eaves, -out.y}, {covering, tiles});
    roof.Move({0, lift, 0});
    Shape soffit;
    soffit.AddFace({{out.x, eaves, -out.y}, {out.x, rise, 0}, {-out.x, rise, 0}, {-out.x, eaves, -out.y}},
                   Palette::White);
    // Added after the move, so that the gable stays on the wall. One slope and one gable are
    // enough, as RepeatAround(2) makes the opposite pair.
    roof.AddFace({{half.x, 0, -half.y}, {half.x, rise, 0}, {half.x, 0, half.y}}, gable.Shaded(0.9f));
    const Spot place{AtHeight(area.Center(), height), gableToStreet ? 90.f : 0};
    site.Mass.Add(roof.RepeatAround(2).Place(place.Position, place.Yaw));
    site.Relief.Add(soffit.RepeatAround(2).Place(place.Position, place.Yaw));
    site.Hulls.Add(
        ExtrudeSide({{-half.y, 0}, {half.y, 0}, {0, rise + lift}}, 2 * half.x).Place(place.Position, place.Yaw));
    MakeSolid();
    // Has to follow MakeSolid, which sets the record to the wall height.
    site.Buildings[record].Height += rise;
}

void Shell::HippedRoof(float rise, Color tiles) {
    const Rect area = Area();
    const Outline eaves = Outlines::Inset(plan, -Eaves);
    // The ridge is as long as the longer side exceeds the shorter: 20 by 12 gives {4, 0}, a ridge
    // of 8. A square gives a point, where all four slopes meet.
    const Vec2 halfRidge = (area.Size() - std::min(area.Width(), area.Height())) / 2.f;
    const auto ridge = [&](Vec2 corner) {
        return AtHeight(area.Center() + glm::sign(corner - area.Center()) * halfRidge, height + rise);
    };
    Shape roof = Floor(eaves).InsideOut().Move({0, height, 0}).Paint(Palette::White);
    for (size_t i = 0; i < eaves.size(); ++i) {
        const Vec2 left = eaves[i], right = eaves[(i + 1) % eaves.size()];
        roof.Add(
            Slope(AtHeight(left, height), ridge(left), ridge(right), AtHeight(right, height), {Facade::Tiles, tiles}));
    }
    site.Mass.Add(roof);
    site.Hulls.Add(roof);
    MakeSolid();
    site.Buildings[record].Height += rise;
}

Rect Shell::Area() const {
    Bounds extent;
    for (Vec2 corner : plan) extent.Add(AtHeight(corner));
    return {OnPlan(extent.Min), OnPlan(extent.Max)};
}

// Covers only the stretch from solidUpTo to height, on the present plan. Walls roofed at 12 and,
// after a step back, at 30 give two solids, 0 to 12 and 12 to 30.
void Shell::MakeSolid() {
    if (plan.size() == 4) {
        site.Obstruct({AtHeight(Area().Min, solidUpTo), AtHeight(Area().Max, height)});
    } else {
        site.Hulls.Add(ExtrudeUp(plan, height - solidUpTo).Move({0, solidUpTo, 0}));
    }
    site.Buildings[record].Height = solidUpTo = height;
}

}
