/*
 * Assembles the freight side of the city: container stacks, cranes, warehouses, tanks and ships,
 * and from them a warehouse block with a walled depot and the wharves along two edges of the land.
 * Small builders return a site in its own coordinates, and larger ones place and turn those sites.
 * Many positions depend on each other, such as crane legs on their rails and ships within reach of
 * the booms, so a change to one measure usually needs its partners changed too.
 */
#include "content/city/districts/Boats.h"
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Props.h"

namespace Content::City {
namespace {

constexpr Vec3 ContainerSize{12, 2.6f, 2.5f};
constexpr Color ContainerPaints[]{Color::Hex(0xC9533F), Color::Hex(0x3F7FBF), Color::Hex(0xE3A83B),
                                  Color::Hex(0x4E9A72), Color::Hex(0xD9D6CE), Color::Hex(0xD97A3A),
                                  Color::Hex(0x35A0A8)};

/// Rows of containers side by side, none higher than `tiers`.
Site ContainerStack(int rows, int tiers, RandomSource& random) {
    // An empty row at either end stands in for the missing neighbours, so that looking one row
    // aside stays within the vector and the outer walls are kept.
    std::vector<int> counts(rows + 2);
    // All heights are drawn before anything is built, because a wall's visibility depends on the
    // rows on both sides. At least one container stands in each row, so `tiers` must be 1 or more.
    for (int row = 1; row <= rows; ++row) counts[row] = random.Range(1, tiers + 1);

    Site site;
    for (int row = 1; row <= rows; ++row) {
        const Rect area = Rect::FromCenter({0, (row - (rows + 1) / 2.f) * ContainerSize.z}, OnPlan(ContainerSize));
        Color paint;
        for (int tier = 0; tier < counts[row]; ++tier) {
            paint = random.Pick(ContainerPaints);
            // Drops long walls that a neighbouring row covers. With rows of 2, 3 and 1, the second
            // tier of the middle row loses its wall towards the first row, where 1 < 2, and keeps
            // the one towards the last, where 1 < 1 fails. The short end walls have no z in their
            // normal and always stay.
            const auto hidden = [&](Vec3, Vec3 normal) {
                return normal.z != 0 && tier < counts[row + RoundToInt(normal.z)];
            };
            site.Mass.Add(Walls(RimOf(area), tier * ContainerSize.y, 1, {Facade::Ribbed, paint, ContainerSize.y, 2.6f})
                              .RemoveFaces(hidden));
        }
        const float top = counts[row] * ContainerSize.y;
        // `paint` outlives the loop so that the lid matches the topmost container. Lower
        // containers need no lid, since the next one covers them.
        site.Mass.Add(Floor(RimOf(area)).Move({0, top, 0}).Paint(paint.Shaded(0.9f)));
        site.Obstruct({AtHeight(area.Min), AtHeight(area.Max, top)});
    }
    return site;
}

/// Its boom reaches out towards −z.
Site Crane(Color paint) {
    constexpr float HalfSpan = 6, Deck = 24;
    Site site;
    // Legs and boom get one obstacle each. A single box round the crane would also block the space
    // between the legs.
    const auto addGirder = [&](Vec3 corner, Vec3 opposite) {
        const Shape girder = BoxBetween(corner, opposite);
        site.Mass.Add(girder);
        site.Obstruct(girder.Extent());
    };
    for (Vec2 foot : Outlines::Rectangle(Vec2{2 * HalfSpan}))
        addGirder(AtHeight(foot - 0.6f), AtHeight(foot + 0.6f, Deck));
    addGirder({-1.5f, Deck, -36}, {1.5f, Deck + 1.6f, 16});
    Shape frame = Beam({HalfSpan, 9, -HalfSpan}, {HalfSpan, 9, HalfSpan}, 1);
    frame.Add(Beam({HalfSpan, 9, -HalfSpan}, {HalfSpan, Deck - 1, HalfSpan}, 0.6f));
    // The mirroring covers everything in the frame so far. The cross-beam below already spans both
    // sides, so it is added afterwards and mirrors only itself, from front to back.
    frame.Add(Beam({HalfSpan, Deck, -HalfSpan}, {0, Deck + 13, -3}, 0.7f)).MirrorX();
    frame.Add(Box({2 * HalfSpan + 1.4f, 1.3f, 1.4f}).Move({0, Deck - 0.6f, HalfSpan}).MirrorZ());
    // This paints all of the mass, including the girders, which were added bare. The white and
    // glass parts have to come later to keep their own colours.
    site.Mass.Add(frame).Paint(paint);

    for (float z : {-33.f, -18.f, 15.f})
        site.Relief.Add(Beam({0, Deck + 13, -3}, {0, Deck + 1.6f, z}, 0.25f).Paint(Palette::White));
    site.AddSolid(Block({5, 3.4f, 7}).Move({0, Deck + 1.6f, 9}).Paint(Palette::White));
    site.Mass.Add(Block({2.4f, 2.4f, 3}).Move({0, Deck - 2.4f, -14}).Paint(Palette::DarkGlass).Gloss(0.6f));
    site.Trim.Add(Beam({1, Deck, -22}, {4, 16, -22}, 0.1f).MirrorX().Paint(Palette::Black));
    site.Trim.Add(Box({10, 0.5f, 2.2f}).Move({0, 16, -22}).Paint(Palette::Yellow));
    site.Offer(SpotKind::Roof, {0, Deck + 1.6f, -10}, 180);
    return site;
}

Site Shed(const Lot& lot, Color paint, std::string name) {
    Site site;
    Shell shell(site, "Warehouse", RimOf(lot.Area()));
    // A fifth of the width per bay gives five loading doors whatever the size of the shed.
    shell.StreetStorey({Facade::LoadingBays, paint, 5.5f, lot.Width / 5}, {Facade::Ribbed, paint}, false);
    shell.Storeys(1, {Facade::Clerestory, Palette::White, 4.5f, 4.5f})
        .PitchedRoof(3.5f, Palette::Steel, paint, true, Facade::Ribbed);
    site.Add(Fascia(std::move(name), {9, 1.6f}, 11, Palette::Charcoal));
    return site;
}

Site BrickStore(const Lot& lot, std::string name, RandomSource& random) {
    Site site;
    Shell(site, "Bonded store", RimOf(lot.Area()))
        .StreetStorey({Facade::LoadingBays, Palette::Slate, 5, lot.Width / 5}, {Facade::Brick}, false)
        .Belt(Palette::Stone)
        .Storeys(3, {Facade::BrickWindows, {0.85f, 0.8f, 0.78f}, 3.6f, 3.6f})
        .FlatRoof(Palette::Stone, random);
    site.Add(Fascia(std::move(name), {14, 1.2f}, 5.2f, Palette::Navy), {0, -0.1f});
    return site;
}

Site Silo() {
    constexpr float Radius = 5;
    Site site;
    Shell shell(site, "Silo", Outlines::Circle(Radius, 10));
    // The walls rise 15 + 1.5 + 5 = 21.5, and the roof brings the silo to 24.
    shell.Storeys(3, {Facade::Ribbed, Palette::White, 5}).Storeys(1, {Facade::Plain, Palette::Red, 1.5f});
    shell.Storeys(1, {Facade::Ribbed, Palette::White, 5}).HippedRoof(2.5f, Palette::Steel);
    return site;
}

Site Cargo(RandomSource& random) {
    Site site;
    site.Add(Crate(), {0, 0}, random.Range(-10.f, 10.f));
    site.Add(Crate(), {1.6f, 0.2f}, random.Range(-10.f, 10.f));
    site.Add(Crate(LowVault), {0.5f, -1.5f}, random.Range(0.f, 90.f));
    for (Vec2 place : {Vec2{-1.6f, 0.3f}, {-1.9f, -0.6f}}) site.Stand(PropTemplate(Prop::Barrel), place);
    return site;
}

Site FloodlightMast() {
    constexpr float Height = 18;
    Site site;
    site.Mass = Lathe({{0.35f, 0}, {0.15f, Height}}, 5).Paint(Palette::Steel);
    // Measured before the lamp is added, and the lamp goes to the relief, so the obstacle is only
    // as wide as the pole.
    site.Obstruct(site.Mass.Extent());
    site.Relief.Add(Lathe({{0, Height - 0.4f}, {1.4f, Height}, {0, Height + 0.7f}}, 6)
                        .Flat()
                        .Paint(Palette::Lamplight, Palette::Steel)
                        .Glow(0.4f));
    return site;
}

/// A yellow line painted round an area.
void MarkOut(Site& site, Rect area) {
    const Outline outer = RimOf(area), inner = Outlines::Inset(outer, 0.25f);
    for (size_t i = 0; i < outer.size(); ++i) {
        const size_t next = (i + 1) % outer.size();
        site.Pave({outer[i], outer[next], inner[next], inner[i]}, Surface::Fine, Palette::Gold, 2);
    }
}

/// A walled yard with its gate towards −z and a hangar at the back.
Site Depot(RandomSource& random) {
    constexpr float Half = 26, Depth = 72, Gate = 7;
    Site site;
    // Takes its ends in either order, which lets the mirrored side use the same calls. Each wall
    // is 0.6 thick and also runs 0.3 past both ends.
    const auto addWall = [&](Vec2 from, Vec2 to) {
        const Shape wall =
            Standing(BoxBetween(AtHeight(glm::min(from, to) - 0.3f), AtHeight(glm::max(from, to) + 0.3f, 2.8f)));
        site.Mass.Add(Shape(wall).Paint(Lerp(Palette::Concrete, Palette::Olive, 0.35f)).ShadeBase(2.8f));
        site.Obstruct(wall.Extent());
    };
    for (float side : {-1.f, 1.f}) {
        addWall({side * Gate, 1}, {side * Half, 1});
        // Starting at 1.6, less the 0.3 added at the end, the side wall begins at 1.3, just where
        // the front wall's inner face is. The back wall is shortened in the same way, so no walls
        // overlap.
        addWall({side * Half, 1.6f}, {side * Half, Depth});
        site.AddSolid(Block({1.2f, 7, 1.2f}).Move({side * Gate, 0, 1}).Paint(Palette::Olive));
    }
    addWall({0.6f - Half, Depth}, {Half - 0.6f, Depth});
    site.Add(Fascia("DEPOT", {2 * Gate, 1.6f}, 7, Palette::Olive, Palette::Yellow), {0, 0.5f});
    // The shed is 20 deep and ends 2 in front of the back wall.
    site.Add(Shed({30, 20}, Palette::Olive.Shaded(1.3f), "HANGAR 7"), {0, Depth - 22});
    site.Pave(RimOf({{-Half, 1}, {Half, Depth}}), Surface::Concrete, Lerp(Palette::Concrete, Palette::Soil, 0.25f));
    for (float x : {-9.f, 0.f, 9.f}) MarkOut(site, Rect::FromCenter({x, 25}, {7.5f, 12}));
    for (float side : {-1.f, 1.f}) {
        site.Add(FloodlightMast(), {side * (Half - 2), 3.5f});
        site.Add(Cargo(random), {side * (Half - 3.5f), 14}, side * 90);
        site.Add(ContainerStack(1, 2, random), {side * (Half - 2.5f), 36}, 90);
        site.Add(LowWall(7, Palette::Olive), {side * 13, 5});
    }
    site.Driveways.push_back(RimOf({{-Gate - 3, -BuildingLine}, {Gate + 3, 0}}));
    site.Landmarks[Landmark::Depot] = {{0, 0, 25}, 180};
    return site;
}

Site FuelTank() {
    Site site;
    Shell(site, "Fuel tank", Outlines::Circle(8, 12))
        .Storeys(1, {Facade::Ribbed, Palette::White, 6})
        .Storeys(1, {Facade::Plain, Palette::Teal, 1.6f})
        .Storeys(1, {Facade::Ribbed, Palette::White, 3})
        .HippedRoof(1.5f, Palette::Chrome);
    return site;
}

/// 80 m of quay, with the water towards −z from its edge at z = 0.
Site Berth(Color cranePaint, RandomSource& random) {
    Site site;
    // The crane's legs stand 6 either side of its middle, so at z = 9 they meet the rails at 3 and
    // 15. Its boom then reaches 27 out over the water.
    site.Add(Crane(cranePaint), {0, 9});
    for (float z : {3.f, 15.f}) site.Pave(RimOf({{-40, z - 0.2f}, {40, z + 0.2f}}), Surface::Fine, Palette::Iron);
    site.Pave(RimOf({{-40, 0.2f}, {40, 0.7f}}), Surface::Fine, Palette::Yellow);
    for (float x : {-30.f, -15.f, 15.f, 30.f}) {
        site.AddSolid(Lathe({{0.3f, 0}, {0.22f, 0.45f}, {0.38f, 0.6f}, {0, 0.72f}}, 6)
                          .Move({x, 0, 1.4f})
                          .Paint(Palette::Charcoal));
    }
    // The wide gap between −7 and 22 is left for loose cargo and the open spot.
    for (float x : {-22.f, -7.f, 22.f}) {
        for (float z : {29.f, 44.f}) {
            site.Add(ContainerStack(3, z < 30 ? 4 : 2, random), {x, z});
            MarkOut(site, Rect::FromCenter({x, z}, {14, 10}));
        }
    }
    site.Add(FloodlightMast(), {34, 36});
    site.Add(Cargo(random), {-24, 9}, 20);
    site.Add(Cargo(random), {17, 19}, 170);
    site.Add(Cargo(random), {8, 30});
    // Midway between the stacks that end at x = −16 and begin at −13.
    site.Offer(SpotKind::Alley, {-14.5f, 0, 36.5f}, 90);
    site.Offer(SpotKind::Open, {8, 0, 42});
    return site;
}

Site Freighter(RandomSource& random) {
    constexpr float Deck = 4.5f;
    Site ship = Hull({20, Deck, 110}, Palette::Navy, Palette::Rust);
    // Turned a quarter, the five rows lie across the ship and take 12.5 of its beam of 20. Each
    // stack is 12 long, so steps of 13 leave a gap of 1.
    for (int bay = 0; bay < 5; ++bay) ship.Add(ContainerStack(5, 3, random), Spot{{0, Deck, -24.f + 13 * bay}, 90});
    Site bridge;
    Shell(bridge, "Ship", RimOf({{-7.5f, -46}, {7.5f, -35}}))
        .Storeys(3, {Facade::Siding, Palette::White, 2.8f})
        .Storeys(1, {Facade::Ribbon, Palette::White, 2.8f})
        .Deck(Palette::White);
    // Emptied before the bridge joins the ship, so that nothing in this list is carried over from
    // it.
    bridge.Buildings.clear();
    bridge.Mass.Add(Cone(2, 1.6f, 4.5f, 8).Move({0, 11.2f, -43}).Paint(Palette::Red));
    bridge.Offer(SpotKind::Roof, {0, 11.2f, -38});
    ship.Add(std::move(bridge), Spot{{0, Deck, 0}});
    return ship;
}

}

Site WarehousesBlock(Vec2 size, RandomSource& random) {
    constexpr Color Paints[]{Color::Hex(0x6C9CC0), Color::Hex(0xC9765A), Color::Hex(0x7FB09A), Color::Hex(0xE0C070)};
    constexpr const char* Stores[]{"VARNOK FREIGHT", "COLD STORE"};
    Site block;
    // Counts sheds across both rows, from 0 to 3, and so picks paint and pier number. Halved at
    // the start of a row it gives 0, then 1, for the store's name. More sheds would need longer
    // arrays.
    int shed = 0;
    for (Side side : {Side::South, Side::North}) {
        Site row;
        // The north row is turned to face the other way, so its x is flipped to keep the brick
        // stores at the west end of both rows. The farthest wall is 86 from the middle, so the
        // block must be at least 172 wide.
        const float west = side == Side::South ? -1.f : 1.f;
        row.Add(BrickStore({28, 24}, Stores[shed / 2], random), {west * 72, 2});
        for (float x : {38.f, 4.f}) {
            row.Add(Shed({26, 26}, Paints[shed], fmt::format("PIER {}", shed + 1)), {west * x, 4});
            row.Add(Cargo(random), {west * x - 6, 33});
            row.Offer(SpotKind::Alley, {west * (x + 16.5f), 0, 16});
            ++shed;
        }
        block.Add(std::move(row), Frontage(size, side));
    }
    for (float z : {-24.f, -12.f, 12.f, 24.f}) block.Add(Silo(), {21, z});
    block.Offer(SpotKind::Open, {-20, 0, 0});
    block.Add(Depot(random), {size.x / 2 - 28, size.y / 2}, 180);
    return block;
}

std::vector<Site> Wharves(RandomSource& random) {
    constexpr float Edge = 325;
    // The six pieces exist before the railings are appended at the end, so the fixed indices below
    // stay valid.
    std::vector<Site> sites(6);
    sites[0].Add(Berth(Palette::Red, random), {125, -Edge});
    sites[1].Add(Berth(Palette::Amber, random), {210, -Edge});
    sites[2].Add(Berth(Palette::Blue, random), {Edge, -205}, 270);
    sites[3].Add(Berth(Palette::Red, random), {Edge, -115}, 270);
    // Half the ship's beam is 10, so an offset of 12.5 leaves 2.5 of water beside the quay. The
    // hull has its waterline at zero and is therefore placed at sea level.
    sites[4].Add(Freighter(random), Spot{{165, SeaLevel, -Edge - 12.5f}, 270});
    sites[5].Add(Freighter(random), Spot{{Edge + 12.5f, SeaLevel, -150}, 0});

    sites[1].Landmarks[Landmark::CargoPort] = {{262, 0, -305}, 0};
    sites[1].Landmarks[Landmark::Quay] = {{285, 0, 40 - Edge}, 180};
    sites[1].Offer(SpotKind::Open, {296, 0, -268});
    // The ramp is 6 wide and covers x = 305 to 311, inside the stretch from 270 to 325 that has no
    // railing.
    sites[1].Add(Slipway(), {308, -Edge});
    for (float z : {-305.f, -286.f}) sites[1].Add(FuelTank(), {313, z});
    // The wharves are railed against cars, but for the stretch by the slipway, left open to the deep water.
    constexpr float OpenFrom = 270;
    std::ranges::move(RailingAlong({{70, -276}, {70, -Edge}, {OpenFrom, -Edge}}, Palette::Yellow),
                      std::back_inserter(sites));
    std::ranges::move(RailingAlong({{Edge, -Edge}, {Edge, -62}, {276, -62}, {276, -60}}, Palette::Yellow),
                      std::back_inserter(sites));
    sites[1].Add(BrickStore({20, 14}, "PORT OFFICE", random), {262, -292});
    sites[1].Add(ContainerStack(2, 2, random), {312, -260}, 15);
    return sites;
}

}
