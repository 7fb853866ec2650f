/*
 * Sets up the 3D scene behind the menu. The ledge, the caped hero and a boom hang from one lookout
 * object, so changing Lookout moves them and the view together. The boom is turned by a looping
 * clip and the camera is its child, so the camera swings around the hero instead of turning on the
 * spot.
 */
#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/city/CityPlaces.h"
#include "content/city/CityScene.h"
#include "content/clips/Graphs.h"
#include "content/hero/HeroEffects.h"
#include "content/modelling/Solids.h"
#include "content/screens/menu/Menu.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Cloth.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/quality/QualityManager.h"
#include "game/progression/items/PreviewVariables.h"

namespace Content {

namespace {

constexpr Spot Lookout{{-42, 30, -58}, 38};
constexpr float ViewDistance = 420;
constexpr Vec3 Breeze{4.5f, 0, 2.5f};
constexpr int HandsOnHips = static_cast<int>(PreviewAnimType::Body);

GraphPtr BuildSwayGraph() {
    constexpr float Period = 36;
    constexpr float Degrees = 7;
    AnimationClip clip{.Name = "Sway", .Length = Period, .Loops = true};
    // The last key equals the first, so the loop closes without a jump: -7 degrees at 0, 7 at 18
    // and -7 again at 36.
    clip.Track().Rotation = {{0, Euler(0, -Degrees, 0)},
                             {Period / 2, Euler(0, Degrees, 0), Easing::Smooth},
                             {Period, Euler(0, -Degrees, 0), Easing::Smooth}};
    return GraphOf(std::move(clip));
}

/// The corner of a roof, which points at the skyline.
MeshPtr BuildLedge() {
    constexpr int Stones = 10;
    constexpr float Stone = 0.9f;
    constexpr float Side = Stones * Stone;
    // The wall reaches down by the lookout's own height, 30, to world height 0, and stops 0.5
    // under the hero's feet to leave room for the coping.
    Shape ledge = BoxBetween({-Side, -Lookout.Position.y, -Side}, {0, -0.5f, 0}).Paint(Palette::Slate);
    const Shape coping = Block({Stone, 0.5f, Stone}, 0.03f).Move({-0.3f, -0.5f, -0.3f}).Paint(Palette::Terracotta);
    ledge.Add(Shape(coping).Repeat(Stones, {-Stone, 0, 0})).Add(Shape(coping).Repeat(Stones, {0, 0, -Stone}));
    // The shift comes before the turn, while the edges still lie along the axes: it puts the
    // origin, where the hero stands, 0.3 in from both. The turn then points the corner straight
    // ahead.
    return ledge.Move({0.3f, 0, 0.3f}).Turn(Vec3{0, -45, 0}).Build();
}

}

void AddMenuBackdrop(Scene& scene) {
    static const GraphPtr sway = BuildSwayGraph();
    static const MeshPtr ledge = BuildLedge();
    AddCityScenery(scene.Add("City"));

    SceneObject& lookout = scene.Add("Lookout", Lookout.Position, Lookout.Rotation());
    lookout.Add<MeshRenderer>(ledge);
    SceneObject& hero = lookout.AddChild("Hero", {}, Euler(0, 222, 0));
    // Breeze is given relative to the lookout, so it is turned with it before the cloth gets it.
    AddCape(BuildHumanoid(hero, Looks::Hero())).Get<Cloth>()->Wind = Lookout.Rotation() * Breeze;
    AddRealTimeAnimator(hero, Graphs::ShopDummy(), HumanoidAvatar()).SetInt("AnimationType", HandsOnHips);

    SceneObject& boom = lookout.AddChild("Boom");
    AddRealTimeAnimator(boom, sway);
    Camera& camera = boom.AddChild("Camera", {-1.1f, 1.25f, -3.6f}, Euler(1, 0, 0)).Add<Camera>();
    camera.Object().Tag = "MainCamera";
    camera.FieldOfView = 46;
    camera.FarClip = ViewDistance;
    RenderSettings::Current().Fog = false;
    RenderSettings::Current().QualityLevel = QualityManager::QualityLevel();
}

}
