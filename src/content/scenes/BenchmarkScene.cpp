/*
 * Builds the scene that measures the device: a beach to look at, tests in two groups, a progress
 * card and a result dialog. Everything meets in one PerformanceDetecting component, which is given
 * the test groups, the two loaders and the widgets to write to. The services and the set come
 * first, and the component has to exist before AddScreen, which fills its fields and subscribes
 * its handlers to the buttons.
 */
#include "content/city/fixtures/Plants.h"
#include "content/modelling/Solids.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/Services.h"
#include "content/screens/menu/Menu.h"
#include "content/shop/Ads.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/core/benchmark/PerformanceDetecting.h"
#include "game/core/benchmark/PerformanceTests.h"
#include "game/core/flow/LoadSceneController.h"
#include "game/core/quality/QualityManager.h"

namespace Content {

using namespace Ui;

namespace {

constexpr float GroupSeconds = 3;
constexpr float BallRadius = 0.55f;
constexpr float PoolRadius = 7;
constexpr float IslandRadius = 22;
constexpr float ThrowSpeed = 3;

/// Far finer than it needs to be: together they make a load that only a graphics processor carries at full speed.
Template BeachBall(const std::string& name, Color color) {
    return Template::Shared(name, [color](SceneObject& root) {
        // The statics belong to the one lambda that all colours go through, so the three ball
        // templates share a single mesh. The generator is shared too: it starts from a fixed value
        // and moves on with each draw, which gives the balls different directions.
        static const MeshPtr ball = Sphere(BallRadius, 48, 32).Gloss(0.3f).Build();
        root.Add<MeshRenderer>(ball, color);
        root.Add<SphereCollider>(BallRadius);
        static RandomSource scatter(1);
        root.Add<RigidBody>().SetVelocity(scatter.OnUnitSphere() * ThrowSpeed);
    });
}

void AddSet(Scene& scene) {
    Camera& camera = scene.Add("Camera", {0, 5, -13}, Euler(14, 0, 0)).Add<Camera>();
    camera.Object().Tag = "MainCamera";
    camera.FieldOfView = 50;

    static const MeshPtr ground = Cylinder(IslandRadius, 1, 48).Move({0, -1, 0}).Paint(Palette::Sand).Build();
    // The water lies 0.3 below the top of the ground at height 0, so the island's rim stays above
    // it.
    static const MeshPtr sea = Floor(Outlines::Circle(900)).Move({0, -0.3f, 0}).Paint(Palette::Sea).Build();
    scene.Add("Sea").Add<MeshRenderer>(sea, Share(Material{.Shade = Shading::Water})).CastsShadow = false;

    SceneObject& beach = scene.Add("Ground");
    beach.Add<MeshRenderer>(ground).CastsShadow = false;
    // The box spans heights -1 to 0, as the drawn ground does, but is 140 wide where the island is
    // 44 across. Balls that leave the sand therefore roll on instead of falling.
    beach.Add<BoxCollider>(Vec3{20 * PoolRadius, 1, 20 * PoolRadius}, Vec3{0, -0.5f, 0});
    // All within the island's radius of 22: the furthest palm, at (-15, 11), is about 18.6 from
    // the centre.
    for (const Vec3& place : {Vec3{-12, 0, 5}, Vec3{-15, 0, 11}, Vec3{13, 0, 7}, Vec3{11, 0, 14}}) {
        City::TreeTemplate(City::Tree::Palm).AddTo(beach).SetLocalPosition(place);
    }
}

template <class Test>
Test& AddTest(SceneObject& owner) {
    Test& test = owner.AddChild(std::string(TypeName<Test>())).template Add<Test>();
    test.DetectingTime = GroupSeconds;
    return test;
}

InstantiateTest& AddLoad(SceneObject& owner) {
    InstantiateTest& load = AddTest<InstantiateTest>(owner);
    // The flag marks this test as one without a result of its own: it is there to burden the frame
    // that FpsTest, in the same group, measures.
    load.IsNotReturnResults = true;
    load.InstantiateObjects = {BeachBall("AmberBall", Palette::Amber), BeachBall("RedBall", Palette::Health),
                               BeachBall("BlueBall", Palette::Stamina)};
    load.InstantiateObjectsCount = 140;
    load.MaxObjectOnScene = 140;
    for (int i = 0; i < 6; ++i) {
        // Six points 60 degrees apart, from 15 to 315, on a circle of 3.5 stretched to 5.6 along
        // x. The heights repeat as 5, 6, 7, so neighbouring points never drop from the same level.
        const Vec2 plan = Outlines::OnCircle(60.f * i + 15, PoolRadius / 2);
        load.InstantiatePoints.push_back(owner.AddChild("Point", {plan.x * 1.6f, 5.f + i % 3, plan.y}));
    }
    return load;
}

LoadSceneController& AddLoader(SceneObject& owner, Constants::Scenes scene) {
    LoadSceneController& loader = owner.AddChild("To" + EnumName(scene)).Add<LoadSceneController>();
    loader.SceneToLoad = scene;
    loader.Delay = 0.2f;
    return loader;
}

void AddScreen(SceneObject& canvas, PerformanceDetecting& benchmark) {
    AddLogo(canvas, At(Anchor::Top, {0, -50}, {720, 270}));
    SceneObject& card = Ui::Panel(canvas, "Card", At(Anchor::Bottom, {0, 50}, {1100, 230}));
    Heading(card, "Title", At(Anchor::TopLeft, {48, -28}, {820, 64}), "Choosing the graphics for your device", 44,
            Anchor::Left);
    benchmark.ProgressText =
        Heading(card, "Percent", At(Anchor::TopRight, {-48, -28}, {160, 64}), "0%", 48, Anchor::Right);
    benchmark.ProgressText->Tint = Palette::Amber;
    benchmark.ProgressBar = Bar(card, "Progress", At(Anchor::Top, {0, -108}, {1004, 34}), Palette::Amber);
    Text(card, "MemoryCaption", At(Anchor::BottomLeft, {48, 26}, {200, 44}), "Memory, MB:", 30, Anchor::Left).Tint =
        MutedText;
    benchmark.Test = Text(card, "Memory", At(Anchor::BottomLeft, {244, 26}, {200, 44}), "", 30, Anchor::Left);

    benchmark.ResultPanel = Group(canvas, "Result");
    // The dialog is built in full but starts hidden, so its buttons are already subscribed when
    // the panel is switched on.
    benchmark.ResultPanel->SetActive(false);
    SceneObject& result = AddCard(*benchmark.ResultPanel, "This device may be slow", {1100, 340});
    TextButton(result, "PlayAnyway", At(Anchor::BottomRight, {-56, 48}, {470, 120}), "TO THE MENU", Style::Primary)
        .Clicked.Subscribe(&benchmark, &PerformanceDetecting::PlayAnyway);
    TextButton(result, "PlayBonusGame", At(Anchor::BottomLeft, {56, 48}, {470, 120}), "TRY THE CITY")
        .Clicked.Subscribe(&benchmark, &PerformanceDetecting::PlayBonusGame);
}

}

void BuildBenchmarkScene(Scene& scene) {
    AddServices(scene);
    AddSet(scene);
    // Sets the level outright, so that the tests do not depend on the one in force before this
    // scene.
    RenderSettings::Current().QualityLevel = QualityManager::HighQualityLevelIndex;

    SceneObject& owner = scene.Add("Benchmark");
    PerformanceDetecting& benchmark = owner.Add<PerformanceDetecting>();
    // FpsTest shares a group with the load, while the processor test stands alone so that the
    // balls do not weigh on it. Braced lists are evaluated left to right, so the child objects are
    // created in the order written.
    benchmark.TestGroups = {{"Processor", {AddTest<CPUTest>(owner)}},
                            {"Graphics", {AddTest<FpsTest>(owner), AddLoad(owner)}}};
    benchmark.MainMenuLoader = AddLoader(owner, Constants::Scenes::Menu);
    benchmark.BonusGameLoader = AddLoader(owner, Constants::Scenes::Game);
    AddScreen(AddCanvas(scene.Add("UI"), "Canvas").Object(), benchmark);
    AddBenchmarkAds(scene);
}

}
