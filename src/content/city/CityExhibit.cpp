/*
 * Sets up the pictures by which the city can be looked over: street and air views of landmarks and
 * districts, a sheet of props and trees, and the map and facade pictures. The object at the end
 * holds the function that runs the three Show functions on a studio. Small helpers turn a spot or
 * a flat point into a camera position and a target, so most views need only a place and a
 * distance.
 */
#include "content/city/CityLayout.h"
#include "content/city/buildings/Facades.h"
#include "content/city/fixtures/Plants.h"
#include "content/city/fixtures/Props.h"
#include "content/gallery/Exhibit.h"
#include "engine/render/Material.h"

namespace Content::City {
namespace {

struct DistrictViews {
    const char* Name;
    Vec2 Middle;
    Spot Street;
};

/// As the camera stands behind somebody on foot.
Viewpoint From(Spot spot, int quality = 8) {
    // Camera and target share a height, so the view is level, from 4 behind the spot to 20 ahead
    // of it.
    return {.Position = spot.Offset({0, 2.4f, -4}), .LookAt = spot.Offset({0, 2.4f, 20}), .Quality = quality};
}

Viewpoint Facing(Landmark landmark, float distance) {
    const Spot spot = At(landmark);
    // A distance of 30 stands 10 to the side, 3 up and 30 out, and looks up at a point 7 high and
    // 6 behind the spot.
    return {.Position = spot.Offset({distance / 3, 3, distance}), .LookAt = spot.Offset({0, 7, -6})};
}

Viewpoint Above(Vec2 middle, float distance) {
    // The offset is about 1.06 long, so a distance of 150 gives a height of 90 and a range of
    // about 159. The shadow distance of 330 then reaches well past the middle.
    return {.Position = AtHeight(middle) + Vec3{-0.35f, 0.6f, -0.8f} * distance,
            .LookAt = AtHeight(middle),
            .ShadowDistance = 2.2f * distance};
}

void ShowDistricts(Studio& studio) {
    constexpr DistrictViews Districts[]{{"old-town", {0, -100}, {{-25, 0, -147}, 80}},
                                        {"downtown", {150, 150}, {{52, 0, 28}, 25}},
                                        {"gardens", {-170, 130}, {{-215, 0, 147}, 75}},
                                        {"docks", {200, -260}, {{92, 0, -308}, 80}},
                                        {"park", {-170, -170}, {{-92, 0, -98}, 230}}};
    for (const DistrictViews& district : Districts) {
        studio.View(fmt::format("{}-air", district.Name), "Game", Above(district.Middle, 150));
        studio.View(fmt::format("{}-street", district.Name), "Game", From(district.Street));
    }
}

void ShowLandmarks(Studio& studio) {
    studio.View("start", "Game", From(At(Landmark::StartSquare)));
    studio.View("start-low", "Game", From(At(Landmark::StartSquare), 6));
    studio.View("square-air", "Game", Above({0, 0}, 75));
    studio.View("hospital", "Game", Facing(Landmark::Hospital, 30));
    studio.View("police", "Game", Facing(Landmark::PoliceStation, 20));
    studio.View("garage", "Game", Facing(Landmark::Garage, 22));
    studio.View("arena", "Game", Facing(Landmark::Arena, 22));
    // From the side away from the square's blossom tree, which would fill the frame.
    const Spot metro = At(Landmark::MetroSquare);
    studio.View("metro", "Game", {.Position = metro.Offset({9, 3, 10}), .LookAt = metro.Offset({0, 5, -6})});
    // Only the position is taken from the landmark; the view gives its own direction.
    studio.View("marina", "Game", From({At(Landmark::Marina).Position, 30}));
    studio.View("beach", "Game", From({At(Landmark::Beach).Position, 130}));
    studio.View("quay-corner", "Game", From({{255, 0, 238}, 45}));
    studio.View("harbour", "Game", From({{-30, 0, -258}, 215}));
    studio.View("wharf-edge", "Game", From({{200, 0, -314}, 100}));
    studio.View("crossing", "Game", From({At(Landmark::LitCrossing).Offset({3, 0, -28}), 0}));
    studio.View("alley", "Game", From(At(Landmark::Alley)));
    studio.View("depot", "Game", From({At(Landmark::Depot).Offset({0, 0, 18}), 180}));
    studio.View("roof", "Game", From({Nearest(SpotKind::Roof, {-80, 20, -20}, 1).front().Position, 55}));
    studio.View("island", "Game", Above({0, -50}, 560));
    // A shop front from where a wall pulls the camera in.
    const Spot sidewalk = Nearest(SpotKind::Sidewalk, {-25, 0, -147}, 1).front();
    // The last term comes to -3.8, the way back from 0.4 past the furniture line to the building
    // line.
    const Vec3 wall = sidewalk.Offset({0, 0, FurnitureLine + 0.4f - BuildingLine});
    // The camera stands 60% of the way to the wall, 2.28 from the spot. The offsets added after
    // that run along the world's axes, not the spot's.
    studio.View(
        "facade-close", "Game",
        {.Position = Lerp(sidewalk.Position, wall, 0.6f) + Vec3{0.3f, 2.2f, 0}, .LookAt = wall + Vec3{2, 5.5f, 0}});
}

void ShowParts(Studio& studio) {
    std::vector<Specimen> parts;
    const auto add = [&](Template part) {
        // The stored function outlives this call's argument, so it holds a copy.
        parts.push_back({part.Name(), [part](SceneObject& root) { part.AddTo(root); }});
    };
    // The last enumerator is the bound: a prop added after TurningSign is left out until this
    // changes, and likewise a tree after Palm.
    for (int i = 0; i <= static_cast<int>(Prop::TurningSign); ++i) add(PropTemplate(static_cast<Prop>(i)));
    for (int i = 0; i <= static_cast<int>(Tree::Palm); ++i) add(TreeTemplate(static_cast<Tree>(i)));
    studio.Sheet("fixtures", parts);
    studio.Pictures("map", [] { return std::vector{MapPicture()}; });
    studio.Pictures("facades", [] { return std::vector{FacadeMaterial()->Picture}; });
}

const Exhibit city("city", [](Studio& studio) {
    ShowLandmarks(studio);
    ShowDistricts(studio);
    ShowParts(studio);
});

}
}
