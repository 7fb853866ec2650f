/*
 * Builds blocks of terraced houses with shops below, alleys between them and a yard in the middle.
 * A Design turns one Lot into a house whose front wall is on z = 0. Terraces chooses designs and
 * lot widths, sets the houses along the sides and gathers everything in one Site. It keeps a
 * running house number and the last design from one side to the next, so the order in which sides
 * are lined affects the result. Finish comes last, because it furnishes the yard and gives the
 * Site away.
 */
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"

namespace Content::City {
namespace {

// Also the width of a corner house, which therefore fills the square where two rows meet.
constexpr float RowDepth = 14;
constexpr float AlleyWidth = 4.5f;
constexpr float ShopHeight = 4.3f;
constexpr float UsualFrontage = 12;

constexpr Color Plasters[]{Palette::Cream, Palette::Rose,        Palette::Mint,       Color::Hex(0xF3CE85),
                           Palette::White, Color::Hex(0xB9CFE3), Color::Hex(0xE9A178)};
constexpr Color Bricks[]{Colors::White, {0.8f, 0.74f, 0.74f}, {0.96f, 0.86f, 0.8f}};
constexpr Facade Shops[]{Facade::GreenShop, Facade::RedShop, Facade::OchreShop, Facade::GreyShop};
constexpr const char* ShopNames[]{"BAKERY",  "CAFE LUNA", "BOOKS",     "FLOWERS",      "BARBER",   "PIZZA",
                                  "GROCER",  "RECORDS",   "TAILOR",    "FISH & CHIPS", "PHARMACY", "TOYS",
                                  "NOODLES", "ANTIQUES",  "ICE CREAM", "THE ANCHOR",   "HARDWARE", "LAUNDRY"};

using Design = Site (*)(const Lot&, RandomSource&);

/// Neighbours never have as many storeys as each other.
int StoreysFor(const Lot& lot, RandomSource& random) {
    // An even number gives 2 or 4 storeys, an odd one 3 or 5. Terraces counts up by one for each
    // house it fills in, so the parity changes from door to door.
    return 2 + lot.Number % 2 + 2 * random.Chance(0.4f);
}

Color PlasterFor(const Lot& lot) {
    // Steps of 3 through seven colours reach all of them before one returns, and consecutive
    // numbers always differ: 0, 1 and 2 take entries 0, 3 and 6.
    return Plasters[lot.Number * 3 % std::size(Plasters)];
}

Site ShopSign(float width, Color paint, RandomSource& random) {
    Site sign = Fascia(random.Pick(ShopNames), {width - 1.2f, 0.8f}, 3.7f, paint.Shaded(0.6f), Palette::Lamplight);
    if (random.Chance(0.2f)) return sign;
    // The awning covers 45 % of the front, up to 6, and ends 0.5 short of the right edge. On a
    // front of 12 it is 5.4 wide, centred at 2.8 and ends at 5.5. The template is stretched in x
    // alone.
    const float span = std::min(width * 0.45f, 6.f);
    sign.Fixtures.push_back({AwningTemplate(random.Range(0, AwningColours)),
                             {{width / 2 - span / 2 - 0.5f, 0, 0}},
                             {span / AwningWidth, 1, 1}});
    return sign;
}

/// Begins a house with a shop under it.
Shell OverShop(Site& site, std::string_view kind, const Lot& lot, const Cladding& back, RandomSource& random) {
    // Builds the ground floor only: the caller has to go on with the returned shell, adding
    // storeys and a roof.
    const Facade shop = Shops[lot.Number % std::size(Shops)];
    const Color paint = PaintOf(shop);
    Shell shell(site, kind, RimOf(lot.Area()));
    shell.StreetStorey({shop, Colors::White, ShopHeight, 3, 4 * random.Range(0, 2)}, back, lot.OnCorner);
    shell.Belt(Palette::Stone);
    site.Add(ShopSign(lot.Width, paint, random));
    // A corner house has its free side wall on the left, so the second sign is turned by 90 and
    // sized by the lot's depth.
    if (lot.OnCorner) site.Add(ShopSign(lot.Depth, paint, random), {-lot.Width / 2, lot.Depth / 2}, 90);
    return shell;
}

/// Iron landings and ladders up a wall at z = 0, from its first upper storey.
Shape FireEscape(int storeys, float storeyHeight) {
    // Modelled with the lowest landing at y = 0 and lifted above the shop at the very end, so the
    // heights in between count from that landing. Negative z points away from the wall.
    Shape flight = Floor(RimOf({{-1.4f, -0.9f}, {1.4f, 0}}));
    flight.AddFace(
        {{-1.2f, 0, -0.85f}, {0.9f, storeyHeight, -0.85f}, {1.15f, storeyHeight, -0.85f}, {-0.95f, 0, -0.85f}});
    flight.Add(Panel({2.8f, 0.08f}).Move({0, 0.04f, -0.9f}).Repeat(3, {0, 0.45f, 0}));
    // One flight fewer than there are storeys, because the lowest landing already belongs to the
    // first upper storey. Four storeys of 3.3 get flights at 0, 3.3 and 6.6, between posts 11.2
    // high.
    flight.Repeat(storeys - 1, {0, storeyHeight, 0});
    const float height = storeys * storeyHeight - 2;
    flight.Add(Panel({0.08f, height}).Move({1.4f, height / 2, -0.9f}).MirrorX());
    return flight.TwoSided().Move({0, ShopHeight + 0.6f, 0}).Paint(Palette::Charcoal);
}

Site BrickTenement(const Lot& lot, RandomSource& random) {
    constexpr float StoreyHeight = 3.3f;
    Site site;
    const Color brick = random.Pick(Bricks);
    const int storeys = StoreysFor(lot, random);
    Shell shell = OverShop(site, "Tenement", lot, {Facade::Brick, brick}, random);
    shell.Storeys(storeys, {Facade::BrickWindows, brick, StoreyHeight, 2.9f, lot.Number})
        .FlatRoof(Palette::Stone, random);
    // With its half width of 1.4 the escape stays 0.2 inside the lot's left edge.
    if (storeys > 2) site.Trim.Add(FireEscape(storeys, StoreyHeight).Move({1.6f - lot.Width / 2, 0, 0}));
    // Only the lowest tenements carry a billboard, and only on a corner.
    if (storeys == 2 && lot.OnCorner) site.Add(Billboard(random), Spot{{0, shell.Height(), 0.7f}});
    return site;
}

Site Townhouse(const Lot& lot, RandomSource& random) {
    Site site;
    const Color plaster = PlasterFor(lot);
    OverShop(site, "Townhouse", lot, {Facade::Doors, plaster}, random)
        .Storeys(StoreysFor(lot, random), {Facade::Shutters, plaster, 3.3f, 3.1f, lot.Number})
        .FlatRoof(Palette::White, random);
    return site;
}

Site Mansion(const Lot& lot, RandomSource& random) {
    Site site;
    const Color plaster = PlasterFor(lot);
    Shell(site, "Mansion", RimOf(lot.Area()))
        .Storeys(1, {Facade::Doors, Lerp(plaster, Palette::Stone, 0.5f), ShopHeight})
        .Belt(Palette::White)
        .Storeys(StoreysFor(lot, random), {Facade::Arches, plaster, 3.5f, 2.8f, lot.Number})
        .FlatRoof(Palette::White, random);
    return site;
}

Site GabledHouse(const Lot& lot, RandomSource& random) {
    Site site;
    const Color plaster = PlasterFor(lot);
    Shell shell = OverShop(site, "Gabled house", lot, {Facade::Doors, plaster}, random);
    // Counts storeys without StoreysFor, so a gabled house has just 2 or 3 above the shop, though
    // the parity still follows the number.
    shell.Storeys(2 + lot.Number % 2, {Facade::Shutters, plaster, 3.1f, 3.1f, lot.Number});
    const float rise = lot.Width * 0.36f, half = lot.Width / 2;
    shell.PitchedRoof(rise, Palette::Terracotta, plaster, true);

    constexpr int GableSteps = 4;
    Outline right;
    // Traces the right half of a stepped gable from the bottom up, two points for each step: the
    // foot of the riser, at the height where the last one ended, and its top. For a width of 12
    // the steps are at x = 6, 4.65, 3.3 and 1.95, and the tops at about 1.31, 2.61, 3.92 and 5.22.
    // The last is 0.9 above the roof's rise of 4.32, so the gable hides the roof's edge. Symmetric
    // supplies the other half.
    for (int step = 0; step < GableSteps; ++step) {
        const float x = half * (1 - (step * 0.9f) / GableSteps);
        right.insert(right.end(), {{x, step ? right.back().y : 0}, {x, (rise + 0.9f) * (step + 1) / GableSteps}});
    }
    site.Relief.Add(
        Extrude(Outlines::Symmetric(right), 0.5f).Move({0, shell.Height(), 0}).Paint(plaster.Shaded(0.93f)));
    Shape oculus = Panel(Outlines::Circle(0.8f)).Paint(Palette::White);
    // Set 0.02 further out than the white disc, which is left showing as a frame.
    oculus.Add(Panel(Outlines::Circle(0.6f)).Move({0, 0, -0.02f}).Paint(Palette::DarkGlass).Gloss(0.6f));
    site.Trim.Add(oculus.Move({0, shell.Height() + rise * 0.45f, -0.27f}));
    return site;
}

Site Flats(const Lot& lot, RandomSource& random) {
    Site site;
    const Color plaster = PlasterFor(lot);
    // Three more than the usual count makes 5 to 8 storeys over the shop.
    OverShop(site, "Flats", lot, {Facade::Doors, plaster}, random)
        .Storeys(StoreysFor(lot, random) + 3, {Facade::Balconies, plaster, 3.1f, lot.Width / 4})
        .FlatRoof(Palette::White, random);
    return site;
}

/// Drainpipes, a cooler and posters on both walls of a passage that runs along +z, and washing across it.
Site AlleyClutter(RandomSource& random) {
    constexpr Color Inks[]{Palette::Amber, Palette::Teal, Palette::Pink, Palette::White, Palette::Blue};
    Site alley;
    for (float side : {-1.f, 1.f}) {
        // Each wall is laid out as if seen from the front, with its clutter at negative z, and
        // then turned by 90 to either side so that the clutter points into the passage.
        Site wall;
        wall.Trim = Lathe({{0.08f, 0}, {0.08f, 10}}, 4).Move({-5.5f, 0, -0.08f}).Paint(Palette::Slate);
        wall.Trim.Add(Box({1, 0.7f, 0.4f}).Move({2.5f, 3.4f, -0.2f}).Paint(Palette::Chrome));
        wall.Trim.Add(Panel(Outlines::Circle(0.26f, 6)).Move({2.65f, 3.4f, -0.41f}).Paint(Palette::Iron));
        for (float x : {-3.4f, -2.45f, 4.3f}) {
            Shape poster = Panel({0.8f, 1.1f}).Paint(random.Pick(Inks));
            poster.Add(Panel(Outlines::Star(random.Range(3, 7), 0.3f, 0.17f))
                           .Move({0, 0.12f, -0.01f})
                           .Paint(Palette::Charcoal));
            wall.Trim.Add(poster.Turn(Vec3{0, 0, random.Range(-4.f, 4.f)}).Move({x, 1.7f, -0.02f}));
        }
        wall.Stand(PropTemplate(side < 0 ? Prop::Bin : Prop::Barrel), {-4.7f, -0.45f});
        alley.Add(std::move(wall), {side * AlleyWidth / 2, RowDepth / 2}, side * 90);
    }
    Shape washing = Panel({AlleyWidth, 0.03f}).Paint(Palette::White);
    for (float x : {-1.3f, -0.2f, 1.1f})
        washing.Add(Panel({0.8f, 0.9f}).Move({x, -0.45f, 0}).Paint(Lerp(random.Pick(Inks), Palette::White, 0.4f)));
    // Two lines, at z = 5 and z = 11, the further one 1.5 higher.
    alley.Trim.Add(washing.TwoSided().Glow(0.3f).Move({0, 6, 5}).Repeat(2, {0, 1.5f, 6}));
    return alley;
}

/// Lines the sides of a block with houses, each side beginning at its left corner.
class Terraces {
public:
    // Keeps a reference to the source, which must outlive this object. The first house number is
    // drawn here, before any house is built.
    Terraces(Vec2 size, std::vector<Design> designs, RandomSource& random)
        : size(size), designs(std::move(designs)), random(random), number(random.Range(0, 100)) {}

    void Line(Side side, bool withAlley) {
        // A row stops RowDepth short of the far corner, which belongs to the next side's first
        // house. All sides are measured by size.x, so the block has to be square. For a size of
        // 100 the row is 86 long, with houses from 0 to 40.75 and from 45.25 to 86 and the alley's
        // mouth centred at 43.
        const float length = size.x - RowDepth, half = (length - AlleyWidth) / 2;
        if (!withAlley) return Fill(side, 0, length);
        Fill(side, 0, half);
        Fill(side, half + AlleyWidth, length);
        const Spot mouth = Along(side, length / 2);
        block.Add(AlleyClutter(clutter), mouth);
        block.Offer(SpotKind::Alley, mouth.Offset({0, 0, RowDepth * 0.7f}), mouth.Yaw);
    }

    /// Puts a building of its own design between ordinary neighbours.
    void LineAround(Side side, Design design, const Lot& lot, float leftEdge) {
        // The left edge must leave room for at least one house, since Fill builds one however
        // short the stretch is. This side gets no alley.
        Fill(side, 0, leftEdge);
        block.Add(design(lot, random), Along(side, leftEdge + lot.Width / 2));
        Fill(side, leftEdge + lot.Width, size.x - RowDepth);
    }

    Site Finish() {
        FurnishYard();
        // The block is moved out, so nothing more can be lined afterwards.
        return std::move(block);
    }

private:
    Spot Along(Side side, float distance) const {
        // Turns a distance from the left corner into an offset from the side's middle: 43 on a
        // side of 100 becomes -7.
        const Spot middle = Frontage(size, side);
        return {middle.Offset({distance - size.x / 2, 0, 0}), middle.Yaw};
    }

    void Fill(Side side, float from, float to) {
        // Splits the stretch into lots of roughly the usual frontage. The share is worked out anew
        // after each house and the last one takes all that remains, so the row ends exactly at the
        // given point. From 0 to 40.75 there are three: 14 for the corner, then about 13.4 each,
        // give or take 1.5.
        for (int left = std::max(RoundToInt((to - from) / UsualFrontage), 1); left > 0; --left) {
            const float share = (to - from) / left;
            // Only stretches that begin at the literal 0 start at a corner, so the exact
            // comparison holds.
            const bool onCorner = from == 0;
            const float width = left == 1 ? share : onCorner ? RowDepth : share + random.Range(-1.5f, 1.5f);
            // Moves on by at least one entry instead of picking afresh, which keeps neighbours
            // apart. A design listed twice can still follow itself.
            design = (design + random.Range(1, static_cast<int>(designs.size()))) % designs.size();
            block.Add(designs[design]({width, RowDepth, onCorner, number++}, random), Along(side, from + width / 2));
            from += width;
        }
    }

    void FurnishYard() {
        constexpr Color SkipPaints[]{Palette::DarkLeaf, Palette::Rust, Palette::Slate};
        // What the rows leave free inside. Each side's furniture is placed from the backs of its
        // houses, with +z towards the middle.
        const Vec2 yard = size - 2 * RowDepth;
        block.Pave(Outlines::Rectangle({18, 18}, 4, 3), Surface::Fine, Palette::Grass);
        block.Offer(SpotKind::Yard, {});
        for (Side side : {Side::South, Side::West, Side::North, Side::East}) {
            Site corner;
            corner.Add(Skip(random.Pick(SkipPaints)), {-18.5f, 1.2f});
            corner.Add(Crate(), {15.5f, 1.2f}, random.Range(-15.f, 15.f));
            corner.Add(Crate(LowVault), {17.2f, 1.6f}, random.Range(0.f, 90.f));
            corner.Stand(TreeTemplate(random.Chance(0.5f) ? Tree::Lime : Tree::Maple), {random.Range(3.f, 5.f), 19},
                         random.Range(0.f, 360.f), 1.2f);
            corner.Offer(SpotKind::Alley, {-17, 0, 5});
            block.Add(corner, Frontage(yard, side));
        }
    }

    Vec2 size;
    std::vector<Design> designs;
    RandomSource& random;
    int number;
    // Alley clutter has its own source, so that changing it doesn't shift the draws that shape the
    // houses. The seed is read from number, which must therefore be declared above this member.
    RandomSource clutter{static_cast<std::uint64_t>(number)};
    size_t design = 0;
    Site block;
};

Terraces OldTerraces(Vec2 size, RandomSource& random) {
    // Listing the tenement twice makes it turn up more often.
    return {size, {BrickTenement, Townhouse, GabledHouse, BrickTenement, Mansion}, random};
}

Site LineAllSides(Terraces terraces) {
    for (Side side : {Side::South, Side::West, Side::North, Side::East}) terraces.Line(side, side != Side::West);
    return terraces.Finish();
}

/// A block whose north side holds a building of its own design.
Site BlockWith(Design design, const Lot& lot, float leftEdge, Vec2 size, RandomSource& random) {
    Terraces terraces = OldTerraces(size, random);
    // The special building goes in first, and the three remaining sides each get an alley.
    terraces.LineAround(Side::North, design, lot, leftEdge);
    for (Side side : {Side::East, Side::South, Side::West}) terraces.Line(side, true);
    return terraces.Finish();
}

}

Site ShopsBlock(Vec2 size, RandomSource& random) {
    return LineAllSides(OldTerraces(size, random));
}

Site FlatsBlock(Vec2 size, RandomSource& random) {
    return LineAllSides({size, {Flats, Mansion, Flats, BrickTenement}, random});
}

Site GarageBlock(Vec2 size, RandomSource& random) {
    Site block = BlockWith(RepairShop, {22, RowDepth}, 27, size, random);
    // There is an alley spot to take, because BlockWith lines three sides with alleys and each of
    // them offers one.
    block.Landmarks[Landmark::Alley] = block.Spots[SpotKind::Alley].front();
    return block;
}

Site PoliceBlock(Vec2 size, RandomSource& random) {
    return BlockWith(PoliceStation, {34, RowDepth}, 16, size, random);
}

}
