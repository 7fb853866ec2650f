/*
 * Builds the floating hulls that ships and boats start from, a small sailing boat on one of them,
 * and a ramp into the water. Parts are stacked by heights above the waterline.
 */
#include "content/city/districts/Boats.h"

namespace Content::City {

Site Hull(Vec3 size, Color sides, Color deck) {
    const Outline unit =
        Outlines::Symmetric({{0.38f, -0.5f}, {0.5f, -0.38f}, {0.5f, 0.22f}, {0.34f, 0.39f}, {0, 0.5f}});
    // Length shrinks less than beam: a flare of 0.8 keeps 0.92 of the length. Scaling one outline
    // gives all rings matching points for the loft.
    const auto ring = [&](float flare, float height, Color tint) {
        return Level(Outlines::Scaled(unit, Vec2{size.x * flare, size.z * Lerp(flare, 1, 0.6f)}),
                     {0, size.y * height, 0}, tint);
    };
    Site site;
    site.Hulls = Loft(
        {ring(0.8f, -0.5f, Palette::Red), ring(0.88f, 0.22f, sides), ring(1, 0.88f, Palette::White), ring(1, 1, deck)});
    site.Mass = site.Hulls;
    return site;
}

Site SailingBoat(Color stripe, bool underSail) {
    constexpr float Deck = 0.9f, Mast = 10;
    Site boat = Hull({3, Deck, 9}, stripe, Palette::Wood);
    // Moved before the cabin and sails are added, so that only the hull's look goes to the relief.
    boat.Relief = std::exchange(boat.Mass, {});
    boat.AddSolid(Block({1.9f, 0.7f, 3.2f}).Taper({0.8f, 0.75f}).Move({0, Deck, -0.3f}).Paint(Palette::White));
    boat.Relief.Add(Lathe({{0.09f, Deck}, {0.05f, Mast}}, 3).Move({0, 0, 1}).Paint(Palette::White));
    boat.Trim.Add(Beam({0, 2.1f, 1}, {0, 2.1f, -3.4f}, 0.2f).Paint(stripe));
    if (!underSail) return boat;
    Shape sails;
    sails.AddFace({{0, 2.2f, 0.9f}, {0, Mast, 0.9f}, {0.5f, 2.2f, -3.4f}}, Palette::White);
    sails.AddFace({{0, 1.2f, 4.3f}, {0, Mast - 1, 1.1f}, {0.7f, 1.6f, 1.2f}}, stripe);
    boat.Mass.Add(sails.TwoSided().Glow(0.3f));
    return boat;
}

Site Slipway() {
    constexpr Vec3 Size{6, 5, 20};
    Site site;
    // Drops 5 over a length of 20, with its top at the quay's level.
    site.Walkways = Wedge(Size).Move({0, -Size.y, -Size.z / 2});
    site.Mass = Shape(site.Walkways).Paint(Palette::DarkLeaf, Palette::Concrete);
    return site;
}

}
