/*
 * Paints a top-down picture of the city once and keeps it. PaintMap lays colours on one canvas
 * from the bottom up: sea, beach, roads and patches first, then round fixtures, then roofs, so
 * that later layers cover earlier ones. Plan coordinates pass through OnMap on their way to the
 * canvas, which is measured in the city's units and not in pixels.
 */
#include "content/city/CityModel.h"
#include "content/city/Ground.h"
#include "content/modelling/Canvas.h"

namespace Content::City {
namespace {

constexpr int Pixels = 1536;
constexpr Color RoadColour = Color::Hex(0x565D69);

/// On the map north is up and the origin is in the corner.
Vec2 OnMap(Vec2 point) {
    // Flips y and shifts by half the extent: the city's centre lands mid-canvas, and (-Extent / 2,
    // Extent / 2) lands on (0, 0).
    return Vec2{point.x, -point.y} + Extent / 2;
}

Figure OnMap(Outline plan) {
    for (Vec2& point : plan) point = OnMap(point);
    return Figures::Polygon(plan);
}

Color RoofColour(const Building& building) {
    switch (DistrictAt(AtHeight(building.Plan.front()))) {
        case District::Downtown: return Color::Hex(0x86A9C9);
        case District::Docks: return Color::Hex(0x8794A3);
        default: return Color::Hex(0xD39A7A);
    }
}

void PaintGround(Canvas& map) {
    map.Fill(Palette::Sea).Soft(OnMap(Coastline(1.3f, 4)), 24, Palette::Shallows);
    map.Fill(OnMap(Coastline(1)), Palette::Sand).Fill(OnMap(Alongside(RingRoad(), BuildingLine)), RoadColour);
    // Grown a little, so that no seam shows between neighbours.
    for (const Patch& patch : Model().Whole.Patches) map.Fill(OnMap(patch.Plan).Grown(0.35f), patch.Tint);
    for (const Road& road : Roads()) {
        if (road.Lanes() == 1) continue;
        map.Fill(Figures::Line(OnMap(road.Point(StopLine)), OnMap(road.Point(RoadLength - StopLine)), 0.9f),
                 Palette::Gold);
    }
}

TexturePtr PaintMap() {
    Canvas map({Pixels, Pixels}, {Extent, Extent});
    PaintGround(map);
    for (const Fixture& fixture : Model().Whole.Fixtures) {
        // Only fixtures whose prototype carries a sphere collider are drawn, since its radius
        // gives the size of the disc.
        if (const Ref<SphereCollider> crown = fixture.What.Prototype().Get<SphereCollider>()) {
            map.Fill(Figures::Circle(OnMap(OnPlan(fixture.Where.Position)), 1.2f * crown->Radius() * fixture.Scale.x),
                     Palette::Leaf);
        }
    }
    for (const Building& building : Model().Whole.Buildings) {
        const Figure roof = OnMap(building.Plan);
        map.Fill(roof, RoofColour(building).Shaded(0.7f)).Fill(roof.Grown(-0.7f), RoofColour(building));
    }
    return map.Build();
}

}

TexturePtr MapPicture() {
    static const TexturePtr picture = PaintMap();
    return picture;
}

}
