/*
 * Puts up the hospital, garage, police station and arena, with the grounds round the first and
 * last. Each building is modelled with its street front towards −z, storey by storey from the
 * ground, and badges and signs are then hung from the height its shell has reached. The two block
 * functions finally turn the whole arrangement to face its street.
 */
#include "content/city/fixtures/Doors.h"
#include "content/city/districts/Districts.h"
#include "content/city/fixtures/Furnishings.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"

namespace Content::City {
namespace {

/// A flat roof on two posts before a door at z = 0, with a name along its edge.
Site Porch(std::string name, Vec2 size, Color colour) {
    constexpr float Height = 4.2f;
    Site site;
    const Shape roof = Block({size.x, 0.5f, size.y}).Move({0, Height, -size.y / 2}).Paint(Palette::White);
    site.Mass.Add(roof);
    // Only the roof's own box is an obstacle here. A box round roof and posts together would reach
    // the ground and close off the door.
    site.Obstruct(roof.Extent());
    for (float side : {-1.f, 1.f}) {
        site.AddSolid(
            Cylinder(0.25f, Height, 8).Move({side * (size.x / 2 - 0.5f), 0, 0.5f - size.y}).Paint(Palette::White));
    }
    site.Add(Fascia(std::move(name), {size.x + 0.2f, 1.5f}, Height + 0.6f, colour), {0, -size.y});
    return site;
}

Shape CareBadge() {
    // Only the right half is drawn, from the tip at the bottom to the notch at the top; mirroring
    // supplies the left.
    const Outline heart = Outlines::Symmetric(Pen({0, -1.6f}, 5).CurveTo({3, 0.7f}, {1.3f, 2.4f}, {0, 0.8f}));
    Shape badge = Extrude(Outlines::Rectangle({5.4f, 5.4f}, 1, 3), 0.4f).Paint(Palette::Health);
    return badge.Add(Panel(heart).Move({0, 0, -0.25f}).Paint(Palette::White)).Glow(0.4f);
}

Site Helipad() {
    Site site;
    site.Pave(Outlines::Circle(10, 24), Surface::Fine, Palette::Yellow);
    // The smaller disc lies a tier higher and leaves 0.6 of the yellow one showing as a rim. The
    // letter goes on the tier above that.
    site.Pave(Outlines::Circle(9.4f, 24), Surface::Fine, Palette::Slate, 2);
    const Outline letter = Outlines::Symmetric(
        {{0, -0.6f}, {1.7f, -0.6f}, {1.7f, -4}, {3, -4}, {3, 4}, {1.7f, 4}, {1.7f, 0.6f}, {0, 0.6f}});
    site.Pave(letter, Surface::Fine, Palette::White, 3);
    site.Trim = Lathe({{0.18f, 0}, {0, 0.2f}}, 5).Move({10.5f, 0, 0}).RepeatAround(12).Paint(Palette::Amber).Glow();
    site.Landmarks[Landmark::Helipad] = {{}, 180};
    return site;
}

Site Hospital(RandomSource& random) {
    const Cladding wards{Facade::Ribbon, Palette::White, 3.5f};
    Site site;
    Shell main(site, "Hospital", RimOf({{-13, 0}, {13, 24}}));
    // The storeys add up to 5 + 6 × 3.5 + 3 = 29. The plain top one, from 26 to 29, is the blank
    // ground for the name, which takes up 26 to 28.4.
    main.Storeys(1, {Facade::Lobby, Palette::White, 5})
        .Storeys(6, wards)
        .Storeys(1, {Facade::Plain, Palette::White, 3});
    main.FlatRoof(Palette::Mint, random);
    for (float side : {-1.f, 1.f}) {
        // A wing 21 wide centred on 23.5 starts at x = 13, exactly where the main block ends. It
        // stands 3 back from the main front.
        Shell(site, "Hospital", RimOf(Rect::FromCenter({side * 23.5f, 12}, {21, 18})))
            .Storeys(1, {Facade::Doors, Palette::Mint, 4})
            .Storeys(3, wards)
            .FlatRoof(Palette::Mint, random);
        site.Add(Planter({12, 2}, Palette::Pink), {side * 20, -2});
    }
    site.Mass.Add(CareBadge().Move({-8.5f, main.Height() - 2, -0.5f}));
    // The name runs from x = −4.8 to 11.2, and the badge ends at −5.8, which leaves a gap of 1
    // between them.
    site.Signs.push_back({"HOSPITAL", {{3.2f, main.Height() - 1.8f, -0.35f}, 180}, {16, 2.4f}, Palette::Health});
    site.Add(Porch("HOSPITAL", {12, 6}, Palette::Health));
    site.Stand(SlidingDoorTemplate(), {0, -0.55f});
    site.Landmarks[Landmark::Hospital] = {{0, 0, -9}, 180};
    return site;
}

}

// The bay is a real opening, left between two wings and closed only by a box above it and one
// behind it. The lot must therefore be wider than 8.4 and deeper than 12, or the wings and the
// rear box turn inside out.
Site RepairShop(const Lot& lot, RandomSource& random) {
    constexpr float BayHalfWidth = 4.2f, BayHeight = 5, BayDepth = 12, Height = 6.8f;
    const float half = lot.Width / 2;
    Site site;
    for (Rect wing : {Rect{{-half, 0}, {-BayHalfWidth, lot.Depth}}, Rect{{BayHalfWidth, 0}, {half, lot.Depth}}}) {
        Shell(site, "Garage", RimOf(wing))
            .StreetStorey({Facade::Lobby, Palette::Orange, 3.8f}, {Facade::Ribbed, Palette::Chrome}, false)
            .Storeys(1, {Facade::Clerestory, Palette::White, Height - 3.8f})
            .Deck(Palette::Orange);
    }
    for (const Shape& part : {BoxBetween({-BayHalfWidth, BayHeight, 0}, {BayHalfWidth, Height, lot.Depth}),
                              BoxBetween({-BayHalfWidth, 0, BayDepth}, {BayHalfWidth, BayHeight, lot.Depth})}) {
        site.Mass.Add(Shape(part).Paint(Palette::Concrete));
        site.Obstruct(part.Extent());
    }
    site.Add(Fascia("GARAGE", {12, 2.2f}, 6.2f, Palette::Orange), {0, -0.3f});
    site.Trim.Add(Box({0.3f, 0.08f, 8}).Move({2, BayHeight - 0.05f, 6}).MirrorX().Paint(Palette::Lamplight).Glow());
    site.Trim.Add(Block({2.4f, 1.1f, 0.6f}).Move({-2, 0, BayDepth - 0.3f}).Paint(Palette::Red));
    site.Trim.Add(Torus(0.3f, 0.13f, 8, 4)
                      .Move({3, 0.13f, BayDepth - 0.5f})
                      .Repeat(random.Range(3, 6), {0, 0.25f, 0})
                      .Paint(Palette::Rubber));

    const float apron = BuildingLine - KerbLine;
    site.Pave(RimOf({{-BayHalfWidth, -apron + 0.4f}, {BayHalfWidth, BayDepth}}), Surface::Fine, Palette::Concrete);
    for (float x : {-2.4f, 2.4f}) site.Pave(RimOf({{x - 0.1f, 1}, {x + 0.1f, 10}}), Surface::Fine, Palette::Yellow, 2);
    site.Driveways.push_back(RimOf({{-8, -BuildingLine}, {8, 0}}));
    site.Landmarks[Landmark::Garage] = {{0, 0, BayDepth / 2}, 180};
    return site;
}

Site PoliceStation(const Lot& lot, RandomSource& random) {
    constexpr float Forecourt = 4;
    Site site;
    // The front wall stands 4 behind the building line. The porch is 3.5 deep and so still ends
    // 0.5 short of that line.
    Shell shell(site, "Police station", RimOf({{-lot.Width / 2, Forecourt}, lot.Area().Max}));
    shell.Storeys(1, {Facade::Lobby, Palette::Navy, 4.6f})
        .Belt(Palette::Blue, 0.6f)
        .Storeys(3, {Facade::Piers, Palette::White, 3.6f});
    shell.FlatRoof(Palette::Navy, random);
    site.Add(Porch("POLICE", {10, 3.5f}, Palette::Blue), {0, Forecourt});

    const Outline shield =
        Outlines::Symmetric(Pen({0, -2.6f}, 4).CurveTo({2.3f, -1.4f}, {2.1f, 1.7f}).LineTo({0, 2.3f}));
    Shape badge = Extrude(shield, 0.5f, 0.12f).Paint(Palette::Blue);
    badge.Add(Extrude(Outlines::Star(5, 1.5f, 0.62f), 0.2f).Move({0, 0.1f, -0.3f}).Paint(Palette::Gold));
    site.Relief.Add(badge.Glow(0.3f).Move({0, shell.Height() - 2, Forecourt - 0.5f}));
    // The mast's place is fixed, so the roof has to reach beyond x = 12 and z = 9.
    site.Mass.Add(Cone(0.3f, 0.04f, 12, 4).Move({12, shell.Height(), 9}).Paint(Palette::Chrome));
    for (float x : {-11.f, 11.f}) site.Add(Hedge(9), {x, Forecourt - 1.2f});
    site.Landmarks[Landmark::PoliceStation] = {{0, 0, -0.3f}, 180};
    return site;
}

// The layout uses fixed distances, with the hospital from z = 12 to 36, and the lawn and helipad
// behind it. The size only decides where the frontage lies, so the block must have room for about
// 70 by 76.
Site HospitalBlock(Vec2 size, RandomSource& random) {
    Site grounds;
    grounds.Add(Hospital(random), {0, 12});
    grounds.Pave(RimOf({{-35, 40}, {35, 73}}), Surface::Fine, Palette::Grass);
    grounds.Pave(RimOf({{-2, 36}, {2, 76}}), Surface::Slabs, Palette::Stone, 2);
    Site pad = Helipad();
    // The pad's lowest disc and the lawn are both paved on the default tier. Raising the whole pad
    // by one puts it on top of the grass and keeps its own layers in order.
    for (Patch& patch : pad.Patches) ++patch.Tier;
    grounds.Add(pad, {19, 57});
    for (Vec2 place : {Vec2{-30, 46}, {-20, 52}, {-29, 62}, {-9, 46}, {-10, 66}, {-21, 69}, {-30, 4}, {30, 4}}) {
        grounds.Stand(TreeTemplate(random.Chance(0.4f) ? Tree::Cherry : Tree::Lime), place, random.Range(0.f, 360.f),
                      1.1f);
    }
    grounds.Stand(PropTemplate(Prop::Bench), {-2.8f, 56}, 270);
    grounds.Offer(SpotKind::Open, {-12, 0, 57});
    Site block;
    block.Add(grounds, Frontage(size, Side::West));
    return block;
}

// Nothing here is drawn at random, so the random source stays unnamed.
Site ArenaBlock(Vec2 size, RandomSource&) {
    constexpr float Radius = 30;
    constexpr int Sides = 16;
    Site arena;
    Shell shell(arena, "Arena", Outlines::Circle(Radius, Sides));
    shell.Storeys(1, {Facade::Lobby, Palette::Cream, 6, 4}).Belt(Palette::Red, 0.8f, 0.5f);
    shell.Storeys(2, {Facade::Arches, Palette::Cream, 5.5f, 4}).Deck(Palette::Red);
    const Shape dome = Lathe({{Radius - 4, 0}, {Radius - 7, 3.5f}, {15, 6.5f}, {6, 8}, {0, 8}}, Sides)
                           .Flat()
                           .Move({0, shell.Height(), 0});
    arena.Hulls.Add(dome);
    // Each of the 16 panels spans 22.5 degrees, so a yaw of 67.5 gives 3 and is painted red, while
    // 45 gives 2 and stays white. Negative yaws leave a remainder of −1, which is why the test is
    // against 0 and not 1.
    const auto oddPanel = [](Vec3 centre, Vec3) { return RoundToInt(Yaw(centre) * Sides / 360) % 2 != 0; };
    arena.Mass.Add(Shape(dome).Paint(Palette::White).PaintFaces(Palette::Red, oddPanel));

    Shape mast = Cone(0.25f, 0.12f, 9, 4).Paint(Palette::White);
    mast.Add(Panel({{0, 9}, {0, 7.2f}, {3.4f, 8.1f}}).TwoSided().Paint(Palette::Amber));
    arena.Relief.Add(mast.Move({0, shell.Height(), Radius - 2}).RepeatAround(8));
    // The flat wall lies at 30 × cos(11.25°) = 29.42 from the centre, so a porch starting at 29.3
    // runs slightly into it and leaves no gap.
    arena.Add(Porch("GATE 1", {11, 4}, Palette::Charcoal), {0, 0.7f - Radius});
    // Against the flat face of the sixteen-sided wall.
    arena.Stand(ArenaDoorTemplate(), {0, -Radius * std::cos(Pi / Sides) - 0.55f});
    arena.Add(Fascia("ARENA", {17, 4.6f}, 11, Palette::Red), {0, 0.2f - Radius});
    arena.Landmarks[Landmark::Arena] = {{0, 0, -Radius - 5.5f}, 180};

    for (Vec2 corner : RimOf(Rect::FromCenter({}, size - 12.f))) {
        // The product of the coordinates serves as a yaw that varies between neighbouring corners
        // yet is the same on every run.
        arena.Stand(TreeTemplate(Tree::Palm), corner, corner.x * corner.y);
        arena.Offer(SpotKind::Open, AtHeight(corner * 0.86f));
    }
    Site block;
    block.Add(arena, {0, 0}, 90);
    return block;
}

}
