/*
 * Builds the square's block as a single Site out of smaller ones. Each builder works round its own
 * origin and hands back a Site, which SquareBlock then places by spot and yaw. The builders that
 * vary share one RandomSource by reference and draw from it in turn, so moving a call or adding a
 * draw changes what later pieces get. Where pavings overlap, their last number rises from the
 * larger figure to the smaller one laid on it.
 */
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"

namespace Content::City {
namespace {

// Both the fountain and the four quarters round it use this place, so they stay concentric when it
// changes.
constexpr Vec2 FountainPlace{-4, -4};
constexpr Color Copper = Color::Hex(0x74B8A4);

// The stone is lathed into Hulls first and then copied to Relief, so a profile added to Hulls
// after that copy would be missing from the painted stone.
Site Fountain() {
    constexpr float Radius = 5;
    constexpr int Sides = 12;
    Site site;
    site.Hulls =
        Lathe({{Radius, 0}, {Radius, LowVault}, {Radius - 0.7f, LowVault}, {Radius - 0.7f, 0.3f}, {0, 0.3f}}, Sides)
            .Flat();
    site.Hulls.Add(Lathe({{1.1f, 0.3f},
                          {0.5f, 1.1f},
                          {0.45f, 1.9f},
                          {2.2f, 2.5f},
                          {2.2f, 2.7f},
                          {0.35f, 2.7f},
                          {0.28f, 3.6f},
                          {1.1f, 4},
                          {1.1f, 4.15f},
                          {0, 4.15f}},
                         Sides));
    site.Relief = Shape(site.Hulls).Paint(Palette::Stone).ShadeBase(LowVault, 0.2f);
    // Here x is a radius and y a height. The lower pool's 4.4 reaches a little into the basin
    // wall, whose inner face is at 4.3, so no gap shows. The upper two lie 0.02 above their bowls'
    // rims at 2.7 and 4.15.
    for (Vec2 pool : {Vec2{Radius - 0.6f, 0.6f}, {2.05f, 2.72f}, {1, 4.17f}}) {
        site.Pools.Add(Floor(Outlines::Circle(pool.x, Sides)).Move({0, pool.y, 0}).Paint(Palette::Shallows));
    }
    // The arc is drawn with x outward and y up, swept as a thin three-sided tube and repeated
    // about the fountain's axis: 8 jets stand 45 degrees apart, 6 stand 60 apart.
    const auto jets = [](Outline arc, int count) {
        std::vector<Vec3> path;
        for (Vec2 point : arc) path.emplace_back(point, 0);
        return Sweep(Outlines::Circle(0.06f, 3), path, Ends::Open)
            .RepeatAround(count)
            .Paint(Palette::Shallows, Palette::Foam)
            .Glow(0.7f);
    };
    // These fall from the wide bowl's rim to height 0.6, the level of the basin's pool; the next
    // ones leave the top bowl and land in the wide one at 2.7. Changing a pool's height means
    // changing the arc that ends there.
    site.Trim.Add(jets(Pen({2.1f, 2.7f}, 4).CurveTo({3.1f, 2.9f}, {3.4f, 0.6f}), 8));
    site.Trim.Add(jets(Pen({0, 4.2f}, 5).CurveTo({0.9f, 7}, {1.6f, 2.7f}), 6));
    const Color rosy = Lerp(Palette::Terracotta, Palette::Stone, 0.4f);
    site.Pave(Outlines::Circle(13, 24), Surface::Setts, rosy, 2);
    site.Pave(Outlines::Circle(11.5f, 24), Surface::Setts, Palette::Stone, 3);
    site.Pave(Outlines::Star(8, 11.2f, 6.2f), Surface::Setts, Lerp(Palette::Slate, Palette::Stone, 0.4f), 4);

    constexpr float PoleHeight = 5.4f;
    const Outline poles = Outlines::Circle(12.3f, 8);
    // The poles stand at 12.3, on the rosy ring left showing between 11.5 and 13. The remainder in
    // the bunting's second end closes the ring, from pole 7 back to pole 0.
    for (size_t i = 0; i < poles.size(); ++i) {
        site.AddSolid(Lathe({{0.09f, 0}, {0.05f, PoleHeight}, {0, PoleHeight + 0.3f}}, 5)
                          .Move(AtHeight(poles[i]))
                          .Paint(Palette::White));
        site.Trim.Add(Bunting(AtHeight(poles[i], PoleHeight), AtHeight(poles[(i + 1) % poles.size()], PoleHeight)));
    }
    return site;
}

Shape Clock() {
    Shape clock = Extrude(Outlines::Circle(1.9f, 16), 0.2f).Paint(Palette::Gold);
    clock.Add(Panel(Outlines::Circle(1.65f, 16)).Move({0, 0, -0.12f}).Paint(Palette::White).Glow(0.4f));
    // The twelve marks are repeated before the hands join the shape; the other way round, the
    // hands would be repeated too.
    Shape marks = Panel({0.12f, 0.3f}).Move({0, 1.38f, 0}).RepeatAround(12, Axis::Forward);
    // Moving before turning makes the hand swing about the middle of the face instead of its own
    // middle.
    marks.Add(Panel({0.14f, 1.4f}).Move({0, 0.55f, 0}).Turn(Vec3{0, 0, 60}));
    marks.Add(Panel({0.2f, 1}).Move({0, 0.35f, 0}).Turn(Vec3{0, 0, -145}));
    return clock.Add(marks.Move({0, 0, -0.16f}).Paint(Palette::Charcoal));
}

Site TownHall(RandomSource& random) {
    constexpr float Terrace = 1.02f, TerraceDepth = 5, TowerWidth = 7, Half = 17;
    Site site;
    Site hall;
    for (Rect wing : {Rect{{-Half, 0}, {-TowerWidth / 2, 13}}, Rect{{TowerWidth / 2, 0}, {Half, 13}}}) {
        Shell(hall, "Town hall", RimOf(wing))
            .Storeys(1, {Facade::Arches, Palette::White, 4.6f, 3.4f})
            .Belt(Palette::White)
            .Storeys(2, {Facade::Arches, Color::Hex(0xF3CE85), 3.9f, 3.4f})
            .FlatRoof(Palette::White, random);
    }
    // The tower fills the gap of 7 between the wings and stands 1 in front of them. Its base is
    // square, from −1 to 6 in depth, which the clocks rely on to sit flush on four sides.
    const Rect base{{-TowerWidth / 2, -1}, {TowerWidth / 2, TowerWidth - 1}};
    Shell tower(hall, "Town hall", RimOf(base));
    tower.Storeys(1, {Facade::Doors, Palette::White, 4.6f, TowerWidth, 1}).Belt(Palette::White);
    tower.Storeys(3, {Facade::Arches, Palette::Cream, 3.9f}).Belt(Palette::White, 0.5f, 0.3f);
    // Has to run before the plain storey is added: Height() still gives the foot of that storey,
    // and 2.6 is half its 5.2, so the clocks sit halfway up it.
    hall.Relief.Add(
        Clock().Move({0, 0, -TowerWidth / 2}).RepeatAround(4).Move(AtHeight(base.Center(), tower.Height() + 2.6f)));
    tower.Storeys(1, {Facade::Plain, Palette::Cream, 5.2f}).HippedRoof(6.5f, Copper);
    hall.Add(Fascia("VARNOK CITY", {6.4f, 0.9f}, 4.3f, Palette::Navy, Palette::Gold), {0, -1.1f});
    // The hall is moved from here, so whatever belongs to it must be added above. It was built
    // from height 0 and is lifted onto the terrace as a whole.
    site.Add(std::move(hall), Spot{{0, Terrace, 0}});

    const Shape terrace = BoxBetween({-Half, 0, -TerraceDepth}, {Half, Terrace, 13});
    site.Walkways.Add(terrace);
    site.Mass.Add(Standing(terrace).Paint(Palette::Stone).ShadeBase(Terrace));
    // The steps' 2.4 appears again in their place, which puts them at −5 − 2.4 = −7.4; the two
    // have to change together.
    site.Add(Steps(12, Terrace, 2.4f), {0, -TerraceDepth - 2.4f});
    for (float x : {-11.6f, 11.6f}) site.Add(Planter({10, 1.8f}, Palette::Red), {x, -TerraceDepth - 1});
    site.Landmarks[Landmark::Stairs] = {{0, 0, -TerraceDepth - 4}, 0};
    return site;
}

constexpr Color StallCloths[]{Palette::Red, Palette::Teal, Palette::Orange, Palette::Blue};

/// Its own object, so that the camera can fade it when the hero shops beneath it.
Template StallCanopy(int cloth) {
    // Built on the first call and then shared by later stalls. The array takes its length from
    // StallCloths, so a new colour needs no other change here.
    static const std::array<Template, std::size(StallCloths)> canopies = [] {
        std::array<Template, std::size(StallCloths)> made;
        for (size_t i = 0; i < made.size(); ++i) {
            const Shape canopy =
                StripedCloth({{-1.4f, 2.2f}, {-1.4f, 2.4f}, {0, 3}, {1.4f, 2.4f}}, 3.7f, StallCloths[i]);
            // The box matches the cloth's profile: heights 2.2 to 3 give 0.8 centred on 2.6, and
            // depths −1.4 to 1.4 give 2.8.
            made[i] = SeenThroughCanopy("StallCanopy", canopy, {3.7f, 0.8f, 2.8f}, {0, 2.6f, 0});
        }
        return made;
    }();
    // at() throws for an index outside StallCloths, a negative one included.
    return canopies.at(cloth);
}

Site MarketStall(int cloth, RandomSource& random) {
    constexpr Color Produce[]{Palette::Red, Palette::Orange, Palette::Yellow, Palette::Green, Palette::Purple};
    Site site;
    site.AddSolid(Standing(Block({3.2f, LowVault, 1.5f})).Paint(Palette::Wood).ShadeBase(LowVault));
    site.Stand(StallCanopy(cloth), {});
    // One post mirrored both ways makes four. At 0.75 from the ridge the cloth hangs at about
    // 2.68, so posts of 2.65 end just beneath it.
    site.Trim.Add(
        Lathe({{0.05f, 0}, {0.05f, 2.65f}}, 4).Move({1.6f, 0, 0.75f}).MirrorX().MirrorZ().Paint(Palette::DarkWood));
    for (float x : {-1.15f, -0.38f, 0.38f, 1.15f}) {
        site.Trim.Add(Standing(Block({0.68f, 0.28f, 1.1f}))
                          .Taper({0.7f, 0.6f})
                          .Move({x, LowVault, 0})
                          .Paint(random.Pick(Produce)));
    }
    return site;
}

Site Kiosk() {
    Site site;
    Shell(site, "Kiosk", RimOf({{-4.5f, 0}, {4.5f, 6}}))
        .Storeys(1, {Facade::GreenShop, Colors::White, 4.2f, 3})
        .Deck(Palette::White);
    site.Add(Fascia("CAFE VARNOK", {7.5f, 0.8f}, 3.6f, Palette::Charcoal, Palette::Lamplight));
    // The yaw comes from x, which turns the tables differently without a random source: −4.5 gives
    // −90 degrees, 3 gives 60.
    for (Vec2 place : {Vec2{-4.5f, -4}, {0, -5.5f}, {4.5f, -4}, {-2.5f, -9}, {3, -9.5f}})
        site.Stand(PropTemplate(Prop::CafeTable), place, place.x * 20);
    site.Pave(RimOf({{-7.5f, -12}, {7.5f, 0}}), Surface::Planks, Palette::Wood, 2);
    site.Offer(SpotKind::Roof, {0, 4.2f, 3}, 180);
    return site;
}

Site Grove(Vec2 size, Tree kind, RandomSource& random) {
    Site site;
    site.Pave(Outlines::Rectangle(size + 0.7f, 2.3f, 3), Surface::Fine, Palette::White, 2);
    site.Pave(Outlines::Rectangle(size, 2, 3), Surface::Fine, Palette::Grass, 3);
    // Trees stand 2.5 in from the edges, so both sides of size must exceed 5. For 24 by 18 they
    // are at ±9.5, ±6.5 and the bushes at ±2.85, ±7.8, still on the grass.
    for (Vec2 corner : Outlines::Rectangle(size - 5.f)) {
        site.Stand(TreeTemplate(kind), corner, random.Range(0.f, 360.f), random.Range(0.95f, 1.2f));
        site.Trim.Add(Bush(0.8f, random.Range(0, 99)).Move(AtHeight(corner * Vec2{0.3f, 1.2f})));
    }
    return site;
}

/// Three bays off the street to the south.
Site ParkingBays() {
    Site site;
    // The white piece is 0.4 larger on three sides than the slate laid over it, and that margin is
    // the painted edge.
    site.Pave(RimOf({{-5.4f, 0}, {5.4f, 18.4f}}), Surface::Fine, Palette::White, 2);
    site.Pave(RimOf({{-5, -4.6f}, {5, 18}}), Surface::Setts, Palette::Slate.Shaded(1.35f), 3);
    // The two lines split the width of 10 into bays of 3.4, 3.2 and 3.4. The car's landmark at x =
    // −3.3 is the middle of the first, so it has to follow if the lines move.
    for (float x : {-1.6f, 1.6f})
        site.Pave(RimOf({{x - 0.07f, 12}, {x + 0.07f, 18}}), Surface::Fine, Palette::RoadPaint, 4);
    site.Driveways.push_back(RimOf({{-7, -BuildingLine}, {7, 0}}));
    site.Landmarks[Landmark::StartCar] = {{-3.3f, 0, 12.3f}, 180};
    return site;
}

/// Bands of darker stone that cross the square in both directions.
void LayBands(Site& square, Vec2 size) {
    constexpr float Pitch = 6, HalfWidth = 0.3f;
    const Color stone = Lerp(Palette::Terracotta, Palette::Stone, 0.55f);
    // Thirteen bands each way, from −36 to 36. Steps of 6 are exact in floating point, so the last
    // one isn't lost to rounding. Size sets the bands' length, not how far they spread.
    for (float at = -6 * Pitch; at <= 6 * Pitch; at += Pitch) {
        square.Pave(RimOf({{at - HalfWidth, -size.y / 2}, {at + HalfWidth, size.y / 2}}), Surface::Setts, stone);
        square.Pave(RimOf({{-size.x / 2, at - HalfWidth}, {size.x / 2, at + HalfWidth}}), Surface::Setts, stone);
    }
}

}

Site SquareBlock(Vec2 size, RandomSource& random) {
    Site square;
    LayBands(square, size);
    square.Landmarks[Landmark::StartSquare] = {{-20.5f, 0, -25.5f}, 38};
    square.Add(Fountain(), FountainPlace);
    square.Add(TownHall(random), {-18, 24});
    // The town hall's east wall is at −18 + 17 = −1, so this spot is 3 away from it and faces
    // west. It doesn't follow when the hall is moved.
    square.Landmarks[Landmark::ClimbingWall] = {{2, 0, 30}, 270};
    // Puts the bays' z = 0 on the block's southern edge, so that their driveway reaches out from
    // there. Apart from the bands, this is the one place that follows size.
    square.Add(ParkingBays(), {-4, -size.y / 2});
    square.Add(Kiosk(), {27, -4}, 90);
    square.Stand(TreeTemplate(Tree::Cherry), {6, -19}, 0, 1.1f);
    square.Add(MetroEntrance(Landmark::MetroSquare), {9.6f, -29}, 180);
    square.Add(Grove({24, 18}, Tree::Cherry, random), {23, 25});
    square.Add(Grove({16, 14}, Tree::Lime, random), {27, -28});

    // The index also chooses the cloth, so the count can't exceed the number of StallCloths. Each
    // stall is 4.2 further west and 0.8 further north, a slope of about 11 degrees that nearly
    // matches their yaw of 10.
    for (int i = 0; i < 4; ++i) square.Add(MarketStall(i, random), {-19.5f - 4.2f * i, -14.f + 0.8f * i}, 10);
    square.Add(Grove({14, 12}, Tree::Maple, random), {-30, 3});
    square.Add(Crate(), {-30, -19});
    square.Landmarks[Landmark::MediumWall] = {{-30, 0, -21.6f}, 0};
    square.Add(Crate(LowVault), {-16.9f, -14.9f}, 25);
    square.Add(LowWall(9), {-31, -34});
    square.Landmarks[Landmark::LowWall] = {{-31, 0, -31.64f}, 180};

    // One quarter is described south-to-north from the fountain's centre and turned by 0, 90, 180
    // and 270 degrees. Furniture at 14.2 clears the paving's radius of 13, and opposite quarters
    // get the same flower colour.
    for (int i = 0; i < 4; ++i) {
        Site quarter;
        quarter.Stand(PropTemplate(Prop::Bench), {0, 14.2f});
        quarter.Stand(PropTemplate(Prop::Lantern), {3, 14.2f});
        quarter.Add(Planter({3, 1.4f}, i % 2 ? Palette::Amber : Palette::Pink), {-3.4f, 14.4f});
        quarter.Offer(SpotKind::Open, {6, 0, 6}, 225);
        square.Add(std::move(quarter), FountainPlace, 90.f * i);
    }
    square.Stand(PropTemplate(Prop::TurningSign), {-10.5f, -19});
    square.Stand(PropTemplate(Prop::Bin), {-10.2f, -29.5f});
    return square;
}

}
