/*
 * Builds detached houses, each in a garden of its own, and joins them into streets. HouseAndGarden
 * takes a house's design, colours and boundary from its number and leaves the planting to the
 * RandomSource. Street gives consecutive numbers to its plots, and the two functions at the end
 * set whole streets down in a block or by the sea. A house is built with its front wall on z = 0
 * and its back towards +z, and only then moved behind its front garden.
 */
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"

namespace Content::City {
namespace {

constexpr float PlotWidth = 25;
constexpr float PlotDepth = 38;
constexpr float FrontGarden = 7;
constexpr Color Paints[]{Palette::Cream, Color::Hex(0xB9CFE3), Palette::Rose,       Palette::White,
                         Palette::Mint,  Color::Hex(0xF5DC8E), Color::Hex(0xD9C2DD)};
constexpr Color Tiles[]{Palette::Terracotta, Palette::Slate, Color::Hex(0xA5503F), Color::Hex(0x5F8A86)};

// Stands at the origin, so every design must have its front wall on z = 0 and across x = 0.
Site FrontDoor(Color roof) {
    Site site;
    site.Trim = Box({1.5f, 2.35f, 0.1f}).Move({0, 1.17f, 0}).Paint(Palette::White);
    site.Trim.Add(Panel({1.1f, 2.1f}).Move({0, 1.05f, -0.07f}).Paint(roof.Shaded(0.8f)));
    // Everything but the two upward slopes has a normal with y of 0.1 or less and turns white, so
    // only the slopes keep the roof's colour.
    site.Trim.Add(Extrude({{-1.5f, 2.5f}, {1.5f, 2.5f}, {0, 3.3f}}, 1.6f)
                      .Move({0, 0, -0.8f})
                      .Paint(roof)
                      .PaintFaces(Palette::White, [](Vec3, Vec3 normal) { return normal.y <= 0.1f; }));
    site.Trim.Add(Lathe({{0.09f, 0}, {0.09f, 2.5f}}, 4).Move({1.25f, 0, -1.4f}).MirrorX().Paint(Palette::White));
    return site;
}

/// Solid, so that neither the hero nor the camera passes into it.
void AddChimney(Site& site, Vec3 foot) {
    // The cap is added before the final move, so its height of 3.4 counts from the chimney's own
    // foot.
    const Shape chimney = Standing(Block({0.9f, 3.4f, 0.9f}))
                              .Paint(Palette::Brick)
                              .Add(Block({1.1f, 0.2f, 1.1f}).Move({0, 3.4f, 0}).Paint(Palette::Stone))
                              .Move(foot);
    site.Hulls.Add(chimney);
    site.Relief.Add(chimney);
}

void Cottage(Site& site, Color paint, Color tiles, RandomSource& random) {
    Shell shell(site, "Cottage", RimOf({{-5, 0}, {5, 10}}));
    shell.Storeys(2, {Facade::Siding, paint, 3}).PitchedRoof(3.4f, tiles, paint, random.Chance(0.6f));
    AddChimney(site, {2.2f, shell.Height() + 0.8f, 7});
    Shell(site, "Carport", RimOf({{5, 2}, {9.5f, 9}}))
        .StreetStorey({Facade::LoadingBays, Palette::White, 3, 4, 1}, {Facade::Plain, paint.Shaded(0.9f)}, false)
        .Deck(Palette::White);
    // Runs from 1.2 behind the plot's front edge, once the house has been moved back by
    // FrontGarden, to the mouth of the carport at z = 2.
    site.Pave(RimOf({{5.4f, -FrontGarden + 1.2f}, {9.1f, 2}}), Surface::Setts, Palette::Pavement, 2);
}

// The source goes unused, but the parameter has to stay: the designs share one array and so need
// the same signature.
void Bungalow(Site& site, Color paint, Color tiles, RandomSource&) {
    Shell shell(site, "Bungalow", RimOf({{-8, 0}, {8, 10}}));
    shell.Storeys(1, {Facade::Shutters, paint, 3.5f}).HippedRoof(3, tiles);
    AddChimney(site, {-3.5f, shell.Height() + 0.5f, 6});
}

void Manor(Site& site, Color paint, Color tiles, RandomSource&) {
    Shell shell(site, "Manor", RimOf({{-7.5f, 0}, {7.5f, 11}}));
    shell.Storeys(1, {Facade::BrickWindows, Colors::White, 3.3f, 3}).Belt(Palette::White);
    shell.Storeys(1, {Facade::Shutters, paint, 3.1f, 3}).HippedRoof(3.2f, tiles);
    for (const float side : {-4.f, 4.f}) AddChimney(site, {side, shell.Height() + 0.6f, 5.5f});
}

void Villa(Site& site, Color paint, Color, RandomSource&) {
    Shell(site, "Villa", RimOf({{-8, 0}, {2, 11}}))
        .Storeys(2, {Facade::Ribbon, Palette::White, 3.3f})
        .Deck(Palette::Wood);
    Shell(site, "Villa", RimOf({{2, 1.5f}, {9, 10}})).Storeys(1, {Facade::Lobby, paint, 3.3f}).Deck(Palette::White);
    // The deck over two storeys of 3.3 is at 6.6, and the spot is the middle of that wing's plan.
    site.Offer(SpotKind::Roof, {-3, 6.6f, 5.5f}, 180);
    site.Pave(RimOf({{-7, 11}, {5, 20}}), Surface::Slabs, Palette::White, 2);
    // Raised by 0.04 to show above the terrace, which surrounds it on all sides: the pool covers x
    // from -5 to 3 and z from 13.75 to 18.25.
    site.Pools = Floor(Outlines::Rectangle({8, 4.5f}, 0.8f, 2)).Move({-1, 0.04f, 16}).Paint(Palette::Shallows);
}

// The number must not be negative, since it picks from the tables by remainder. Number 7 gives a
// Manor in the first paint with the fourth tiles, behind a hedge. As the tables hold 5, 7, 4 and 3
// choices, a combination returns only after 420 houses.
Site HouseAndGarden(int number, RandomSource& random) {
    constexpr std::array designs{Cottage, Bungalow, Manor, Cottage, Villa};
    constexpr Tree Trees[]{Tree::Lime, Tree::Maple, Tree::Cherry, Tree::Pine};
    // Run is 12.5 - 1.4 - 0.4 = 10.7: half the plot without half the gateway and a gap of 0.4 at
    // the edge. Each piece is centred at 6.75 and reaches from 1.4 to 12.1.
    constexpr float Gate = 1.4f, Run = PlotWidth / 2 - Gate - 0.4f;
    const Color tiles = Tiles[number % std::size(Tiles)];

    Site house = FrontDoor(tiles);
    designs[number % designs.size()](house, Paints[number % std::size(Paints)], tiles, random);
    house.Trim.Add(Bush(0.9f, number).Move({-3, 0, -1}))
        .Add(Bush(0.7f, number + 1, Palette::Blossom).Move({2.9f, 0, -0.9f}));

    Site plot;
    plot.Add(std::move(house), {0, FrontGarden});
    plot.Pave(RimOf({{-0.9f, 0}, {0.9f, FrontGarden}}), Surface::Slabs, Palette::Stone, 2);
    const Site boundary = number % 3 == 0   ? Railing(Run, Palette::White)
                          : number % 3 == 1 ? Hedge(Run)
                                            : LowWall(Run, Palette::Brick);
    for (float side : {-1.f, 1.f}) plot.Add(boundary, {side * (Gate + Run / 2), 0.7f});
    plot.Stand(TreeTemplate(random.Pick(Trees)), {-9.6f, 4}, random.Range(0.f, 360.f), random.Range(0.75f, 0.95f));
    plot.Stand(TreeTemplate(random.Pick(Trees)), {random.Range(-9.f, 9.f), 32}, random.Range(0.f, 360.f),
               random.Range(1.f, 1.4f));
    plot.Offer(SpotKind::Alley, {8, 0, 22});
    return plot;
}

/// Plots side by side along x, centred on the origin.
Site Street(int plots, RandomSource& random) {
    Site street;
    const int first = random.Range(0, 100);
    for (int i = 0; i < plots; ++i) {
        // Three plots stand at -25, 0 and 25, four at -37.5, -12.5, 12.5 and 37.5.
        const float x = (i - (plots - 1) / 2.f) * PlotWidth;
        street.Add(HouseAndGarden(first + i, random), {x, 0});
        // Plots share one hedge on their common edge, so the first plot adds none and the street's
        // ends stay open. Turned by 90, it covers z from 8 to 34.
        if (i > 0) street.Add(Hedge(PlotDepth - 12), {x - PlotWidth / 2, PlotDepth / 2 + 2}, 90);
    }
    return street;
}

}

Site HousesBlock(Vec2 size, RandomSource& random) {
    Site block;
    // The rows stand back to back, and the other two sides get no houses. Width that makes no
    // whole plot is left at the ends: 110 holds four plots with 5 to spare on each side.
    for (Side side : {Side::South, Side::North})
        block.Add(Street(ToInt(size.x / PlotWidth), random), Frontage(size, side));
    return block;
}

std::vector<Site> SeasideHouses(RandomSource& random) {
    std::vector<Site> sites(3);
    for (int i = 0; i < std::ssize(sites); ++i) {
        // The streets run along z, one RoadLength apart, and each is a site of its own.
        const Vec2 middle{-250 - BuildingLine, RoadLength * i + 4};
        sites[i].Add(Street(3, random), middle, 270);
        sites[i].Offer(SpotKind::Open, AtHeight(middle + Vec2{-22, 54}));
    }
    // Only the first site gets the metro entrance.
    sites[0].Add(MetroEntrance(Landmark::MetroGardens), {-264.4f, 54}, 270);
    return sites;
}

}
