/*
 * Paints the city's map and fits the same picture onto the distant ground. The bare island comes
 * first, as sea, shore and a road-coloured area; patches, pools, road lines, trees and roofs then
 * go over it in that order. Roads therefore show wherever no patch covers them. OnMap ties it
 * together, since both the painting and the far ground's texture coordinates go through it.
 */
#include "content/city/maps/MapPicture.h"

#include "content/city/fixtures/Plants.h"
#include "content/city/streets/Ground.h"

namespace Content::City {
namespace {

constexpr int Pixels = 1536;
constexpr float CrownRadius = 2.3f;
/// Neighbouring pieces are grown by this, so that no seam shows between them.
constexpr float SeamCover = 0.35f;
constexpr Color RoadColour = Palette::Asphalt.Shaded(1.3f);

/// On the map north is up and the origin is in the corner.
Vec2 OnMap(Vec2 point) {
    // The point (−Extent / 2, Extent / 2), the north-west corner, becomes (0, 0).
    return Vec2{point.x, -point.y} + Extent / 2;
}

Figure OnMap(Outline plan) {
    for (Vec2& point : plan) point = OnMap(point);
    return Figures::Polygon(plan);
}

Color RoofColour(const Building& building) {
    // The first corner of the plan decides the district for the whole building.
    switch (DistrictAt(AtHeight(building.Plan.front()))) {
        case District::Downtown: return Color::Hex(0x86A9C9);
        case District::Docks: return Color::Hex(0x8794A3);
        default: return Color::Hex(0xD39A7A);
    }
}

void PaintGround(Canvas& map, const Site& city) {
    for (const Patch& patch : city.Patches) map.Fill(OnMap(patch.Plan).Grown(SeamCover), patch.Tint);
    const std::vector<Shape::Point>& corners = city.Pools.Points;
    // Three indices make a triangle, which takes the tint of its first corner.
    for (auto index = city.Pools.Indices.begin(); index != city.Pools.Indices.end(); index += 3) {
        const auto corner = [&](int n) { return OnPlan(corners[index[n]].Position); };
        map.Fill(OnMap({corner(0), corner(1), corner(2)}).Grown(SeamCover), corners[*index].Tint);
    }
    for (const Road& road : Roads()) {
        if (road.Lanes() == 1) continue;
        // The line stops short by StopLine at both ends, which leaves the junctions clear.
        map.Fill(Figures::Line(OnMap(road.Point(StopLine)), OnMap(road.Point(RoadLength - StopLine)), 0.9f),
                 Palette::Gold);
    }
}

}

Canvas PaintBareIsland() {
    Canvas map({Pixels, Pixels}, {Extent, Extent});
    map.Fill(Palette::Sea).Soft(OnMap(Coastline(1.3f, 4)), 24, Palette::Shallows);
    map.Fill(OnMap(Coastline(1)), Palette::Sand).Fill(OnMap(Alongside(RingRoad(), BuildingLine)), RoadColour);
    return map;
}

TexturePtr PaintMap(Canvas map, const Site& city) {
    map.SharedOut([&](Canvas& rows) {
        PaintGround(rows, city);
        for (const Fixture& fixture : city.Fixtures) {
            if (!IsTree(fixture.What)) continue;
            rows.Fill(Figures::Circle(OnMap(OnPlan(fixture.Where.Position)), CrownRadius * fixture.Scale.x),
                      Palette::Leaf);
        }
        for (const Building& building : city.Buildings) {
            // The darker fill stays visible as a rim 0.7 wide round the lighter one.
            const Figure roof = OnMap(building.Plan);
            rows.Fill(roof, RoofColour(building).Shaded(0.7f)).Fill(roof.Grown(-0.7f), RoofColour(building));
        }
    });
    return map.Build();
}

Shape FarGround() {
    Shape ground = Floor(Coastline(0)).Add(Banks());
    // Dividing by Extent brings map positions into the 0 to 1 range of a texture.
    for (Shape::Point& point : ground.Paint(Colors::White).Points) point.Uv = OnMap(OnPlan(point.Position)) / Extent;
    return ground;
}

}
