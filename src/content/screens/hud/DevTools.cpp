#include "content/characters/Humanoid.h"
#include "content/characters/Looks.h"
#include "content/city/CityPlaces.h"
#include "content/hero/Hero.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "content/screens/hud/HudParts.h"
#include "content/vehicles/robot/Robot.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Device.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/characters/helpers/RealFixedJoint.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/player/PlayerSetuper.h"
#include "game/characters/player/PlayerSetuperHelper.h"
#include "game/core/devtools/DevelopmentTools.h"
#include "game/core/devtools/InterfaceTests.h"
#include "game/core/devtools/TestTools.h"
#include "game/input/GameInput.h"
#include "game/input/InputManager.h"
#include "game/input/demo/AIController.h"
#include "game/input/demo/DummyPlayer.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/progression/cheats/CheatManager.h"
#include "game/ui/widgets/GivesWay.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Content {

using namespace Ui;

namespace {

constexpr Vec2 CheatButton{186, 50};
constexpr float CheatTextSize = 24;
constexpr float Gap = 6;
constexpr Vec2 ToolButton{124, 54};
constexpr float ToolTextSize = 22;

/// A row at the left edge, between the map's column and the move stick: the frame rate, kill and wipe. Gives the frame
/// rate's label.
SceneObject& AddDevRow(SceneObject& hud) {
    SceneObject& row = Plate(hud, "DevTools", At(Anchor::TopLeft, {Margin, -526}, {520, 76}), HudPlate, 20).Object();
    Label& rate = Heading(row, "FrameRate", At(Anchor::Left, {16, 0}, {150, 60}), "", 28, Anchor::Left);
    rate.Object().Add<FPSCounter>();

    PlayerKiller& killer = row.Add<PlayerKiller>();
    Button& kill = TextButton(row, "Kill", At(Anchor::Right, {-190, 0}, {160, 60}), "KILL", Style::Bad, Icon::Skull);
    kill.Clicked.Subscribe(&killer, &PlayerKiller::KillPlayer);
    // The whole row is the development build's alone.
    killer.KillButton = row;

    // The frame rate of each second, in the corner beside the map; its longer readout would cover the map.
    row.Add<DebugController>();

    ClearPrefsButton& wiper = row.Add<ClearPrefsButton>();
    TextButton(row, "Wipe", At(Anchor::Right, {-12, 0}, {170, 60}), "WIPE", Style::Bad, Icon::Close)
        .Clicked.Subscribe(&wiper, &ClearPrefsButton::Click);
    return rate.Object();
}

/// A figure that a body can be set up with in place of its own model.
Template ModelTemplate(const Look& look) {
    return Template::Shared("Model" + look.Name, [&look](SceneObject& model) {
        BuildHumanoid(model, look);
        model.Add<Animator>(nullptr, HumanoidAvatar());
    });
}

/// Dresses the present body in its second model, and then in turn in its first and the second again: the hero and the
/// giant in the trainee's figure, the robot in a road robot's livery, its folding model too. The body's own model waits
/// hidden, and the others are dropped as they are replaced.
void SwitchPlayersModel() {
    PlayerSetuperHelper& body = *PlayerManager::Instance()->Player->Object().Get<PlayerSetuperHelper>();
    const Ref<Transformer> robot = body.PlayerScript->Transformer;
    // Halfway through a change, or as a car, neither model of the robot is the one in view.
    if (robot && (robot->transformating || robot->currentForm != TransformerForm::Robot)) return;
    SceneObject& old = *body.AnimationController->CharacterModel;
    const Template second = robot ? Robot::FigureTemplate(true) : ModelTemplate(Looks::Trainee());
    const Template first = robot ? Robot::FigureTemplate(false) : ModelTemplate(Looks::Hero());
    const bool wearsSecond = old.Name == second.Name() + "(Clone)";
    SceneObject& model = PlayerSetuper::SwitchModel(body, wearsSecond ? first : second, old);
    if (robot) {
        PlayerSetuper::SwitchTransformationModel(body, Robot::FoldingModelTemplate(!wearsSecond),
                                                 *robot->transformationModel);
    }
    body.PlayerScript->SetRootModel(model);
    if (old.Name == "Model")
        old.SetActive(false);
    else
        old.Destroy();
}

/// Puts the present body's pose on the pointing man, bone by bone.
void CopyPoseOnto(TransformTweaker& tweaker) {
    tweaker.TargetTransform = PlayerManager::Instance()->AnimationController->CharacterModel->Find("metarig");
    tweaker.Tweak();
}

/// Hands the present body to the demonstration controller, which walks it to the map's pin and fights whoever stands
/// there, or where the stick points; and takes it back.
void SwitchDemo(AIController& demo) {
    const bool on = !demo.IsEnabled();
    PlayerManager::Instance()->Player->SetEnabled(!on);
    InputManager::Instance()->SetInputPreset(on ? InputPreset::RPG : InputPreset::ThirdPerson);
    demo.Activate(on);
}

/// Hands the present body to the demonstration body, which the stick moves straight with no motor; and takes it back.
void SwitchPuppet(DummyPlayer& puppet) {
    const bool on = !puppet.IsEnabled();
    Player& hero = *puppet.Object().Get<Player>();
    hero.SetEnabled(!on);
    if (const Ref<RigidBody> body = hero.Object().Get<RigidBody>()) body->SetVelocity({});
    puppet.SetEnabled(on);
}

/// A page of the test tools, in rows of four.
SceneObject& AddToolPage(SceneObject& panel, std::string name) {
    SceneObject& page = Group(panel, std::move(name));
    GridLayout& grid = page.Add<GridLayout>();
    grid.CellSize = ToolButton;
    grid.Spacing = {Gap, Gap};
    grid.Padding = Insets::All(Gap);
    grid.Columns = 4;
    return page;
}

Button& AddToolButton(SceneObject& page, std::string name, std::string text) {
    Button& button = TextButton(page, std::move(name), Centered(ToolButton), std::move(text), Style::Normal);
    button.Object().Find("Text")->Get<Label>()->FontSize = ToolTextSize;
    return button;
}

/// The tools on the hero and on the pointing man.
void AddBodyTests(Scene& scene, SceneObject& panel, SceneObject& page, const Ref<TransformTweaker>& tweaker) {
    const auto add = [&](std::string name, std::string text, auto action) {
        AddToolButton(page, std::move(name), std::move(text)).Clicked.Subscribe(&panel, std::move(action));
    };

    TestsHelper& tests = panel.Add<TestsHelper>();
    tests.dmg = 25;  // A quarter of the hero's health, so that a tap hurts him without killing him.
    // Each tap is meant for the body in play, which may have been switched since the helper took the hero.
    const auto aimed = [&tests]() -> TestsHelper& {
        tests.CurrentHitEntity = PlayerInteractionsManager::Instance()->Player();
        return tests;
    };
    add("Hurt", "HURT", [aimed] { aimed().SetDamage(); });
    add("Fell", "FELL", [aimed] { aimed().ChangeOnRagdoll(); });
    add("Offers", "OFFERS", [&tests] { tests.HelpfulAds(); });
    add("Model", "MODEL", [] { SwitchPlayersModel(); });

    PlayerSwitchTest& switcher = panel.Add<PlayerSwitchTest>();
    switcher.NewPlayerPref = BruteTemplate();
    add("Body", "BODY", [&switcher] {
        if (PlayerManager::Instance()->IsOriginalPlayer())
            switcher.StartTest();
        else
            switcher.StopTest();
    });
    if (tweaker) add("Mimic", "MIMIC", [tweaker] { CopyPoseOnto(*tweaker); });

    SceneObject& hero = scene.Get<Player>()->Object();
    AIController& demo = hero.Add<AIController>();
    demo.SetEnabled(false);
    demo.AttackDistance = 1.2f;  // Metres: the fists' reach from the hero's middle.
    RPGInput& clicks = scene.Get<InputManager>()->Object().Add<RPGInput>();
    clicks.GroundMask = Masks::Scenery;
    DummyPlayer& puppet = hero.Add<DummyPlayer>();
    puppet.SetEnabled(false);
    // Each of the two takes the hero only from his own step, and gives him back to it.
    add("Demo", "DEMO", [&demo, &puppet] {
        if (!puppet.IsEnabled()) SwitchDemo(demo);
    });
    add("Puppet", "PUPPET", [&demo, &puppet] {
        if (!demo.IsEnabled()) SwitchPuppet(puppet);
    });
}

/// The windows of the developer controls in three skins, hidden until they are asked for.
SkinTest& AddSkinTest(SceneObject& panel) {
    SkinTest& skins = panel.Add<SkinTest>();
    skins.thisOrangeGUISkin = {.Window = Color::Hex(0x2A1A0E, 0.94f),
                               .Title = Color::Hex(0xC8661A),
                               .Control = Color::Hex(0x7A3F12),
                               .Active = Color::Hex(0xF29A3A),
                               .Accent = Color::Hex(0xFFD08A),
                               .Text = Color::Hex(0xFFF3E4)};
    skins.thisMetalGUISkin = {.Window = Color::Hex(0x2B3036, 0.94f),
                              .Title = Color::Hex(0x5E6A76),
                              .Control = Color::Hex(0x4A535D),
                              .Active = Color::Hex(0x8A98A6),
                              .Accent = Color::Hex(0xD6DEE6),
                              .Text = Color::Hex(0xEEF2F5)};
    skins.thisAmigaGUISkin = {.Window = Color::Hex(0x1D4E9E, 0.96f),
                              .Title = Color::Hex(0xD9700B),
                              .Control = Color::Hex(0x3B6FC4),
                              .Active = Color::Hex(0x7FA8E8),
                              .Accent = Color::Hex(0xFF8A00),
                              .Text = Color::Hex(0xFFFFFF)};
    skins.SetEnabled(false);
    return skins;
}

/// The tools of the interface and the catalogue: the log's test line, a spinning gear and frame rate, the items listed
/// in the log, the scene loaded afresh and the developer windows' skins.
void AddScreenTests(SceneObject& panel, SceneObject& page, SceneObject& frameRate) {
    TestUI& screen = panel.Add<TestUI>();
    AddToolButton(page, "Log", "LOG").Clicked.Subscribe(&screen, &TestUI::Work);
    AddToolButton(page, "Spin", "SPIN").Clicked.Subscribe(&screen, &TestUI::Rotate);
    AddToolButton(page, "Turn", "TURN").Clicked.Subscribe(&screen, &TestUI::RotateCanvas);
    TestItemSystem& items = panel.Add<TestItemSystem>();
    AddToolButton(page, "Items", "ITEMS").Clicked.Subscribe(&items, &TestItemSystem::ShowAllItems);
    AddToolButton(page, "Reload", "RELOAD").Object().Add<LevelReset>();
    SkinTest& skins = AddSkinTest(panel);
    AddToolButton(page, "Skins", "SKINS").Clicked.Subscribe(&skins, [&skins] { skins.SetEnabled(!skins.IsEnabled()); });
    // The gear turns in its page, the frame rate straight on the screen's canvas.
    SceneObject& cell = Group(page, "Spinner", Centered(ToolButton));
    screen.UIObject = Picture(cell, "Gear", Centered({48, 48}), Icons::Plain(Icon::Settings)).Object();
    screen.UIObjectOnCanvas = frameRate;
}

/// A straw target on a post that logs the damage it takes.
Template StrawTarget() {
    static const Template target = Template::Shared("StrawTarget", [](SceneObject& root) {
        constexpr float Height = 2;
        static const MeshPtr mesh = [] {
            Shape dummy = Cylinder(0.07f, 0.9f, 8).Paint(Palette::DarkWood);
            dummy.Add(Cylinder(0.3f, 0.85f, 12, 0.05f).Move({0, 0.9f, 0}).Paint(Palette::Sand));
            dummy.Add(Cylinder(0.31f, 0.12f, 12).Move({0, 1.25f, 0}).Paint(Palette::Red));
            dummy.Add(Sphere(0.2f).Move({0, 1.95f, 0}).Paint(Palette::Sand));
            return dummy.Build();
        }();
        root.SetLayer(Layer::Character);
        root.Add<MeshRenderer>(mesh);
        DPSMeter& meter = root.Add<DPSMeter>();
        meter.MainCollider = root.Add<CapsuleCollider>(0.32f, Height, Vec3{0, Height / 2, 0});
    });
    return target;
}

/// A row of stands behind the dummy and to its right, which the placer fills with more straw targets, one row for each
/// tap, and empties of the last row that it placed.
void AddWorldTests(Scene& scene, SceneObject& panel, SceneObject& page) {
    constexpr int Stands = 3;
    constexpr float Spacing = 1.5f;  ///< Metres.
    const Spot square = City::At(Landmark::StartSquare);
    SceneObject& row = scene.Add("TargetStands");
    PrefabsSetuper& placer = panel.Add<PrefabsSetuper>();
    placer.Prefab = StrawTarget();
    for (int stand = 0; stand < Stands; ++stand) {
        placer.Holders.push_back(row.AddChild(fmt::format("Stand{}", stand),
                                              square.Offset({-3 + Spacing * stand, 0, 9}), square.Rotation()));
    }
    AddToolButton(page, "Place", "PLACE").Clicked.Subscribe(&placer, &PrefabsSetuper::SetMeUp);
    AddToolButton(page, "Clear", "CLEAR").Clicked.Subscribe(&placer, &PrefabsSetuper::DeleteLastCreated);
}

/// Pages of tools in rows of four over the frame rate, and above them the page's name and the button to the next.
void AddTestTools(Scene& scene, SceneObject& hud, SceneObject& frameRate, const Ref<TransformTweaker>& tweaker) {
    constexpr Vec2 Size{4 * ToolButton.x + 5 * Gap, 2 * ToolButton.y + 3 * Gap};
    SceneObject& panel = Plate(hud, "TestTools", At(Anchor::TopLeft, {Margin, -392}, Size), HudPlate, 20).Object();
    SceneObject& body = AddToolPage(panel, "Body tests");
    AddBodyTests(scene, panel, body, tweaker);
    SceneObject& screen = AddToolPage(panel, "Screen tests");
    AddScreenTests(panel, screen, frameRate);
    screen.SetActive(false);
    SceneObject& world = AddToolPage(panel, "World tests");
    AddWorldTests(scene, panel, world);
    world.SetActive(false);

    constexpr Vec2 HeaderSize{Size.x, ToolButton.y + 2 * Gap};
    SceneObject& header =
        Plate(hud, "ToolPages", At(Anchor::TopLeft, {Margin, -392 + HeaderSize.y + Gap}, HeaderSize), HudPlate, 20)
            .Object();
    Label& name =
        Heading(header, "Page", At(Anchor::Left, {16, 0}, {Size.x - ToolButton.x - 40, 48}), "", 26, Anchor::Left);
    CameraSwitch& pages = header.Add<CameraSwitch>();
    pages.objects = {body, screen, world};
    pages.text = name;
    TextButton(header, "Next", At(Anchor::Right, {-Gap, 0}, ToolButton), "NEXT", Style::Normal, Icon::Next)
        .Clicked.Subscribe(&pages, &CameraSwitch::NextCamera);

    // The message log begins under the map, where the tools now lie: it moves to their right.
    for (const char* log : {"Log", "LogStart"}) {
        const Ref<SceneObject> group = hud.Find(log);
        if (!group) continue;
        Widget& place = *group->Get<Widget>();
        place.SetAnchoredPosition(place.AnchoredPosition() + Vec2{Size.x + 2 * Gap, 0});
    }
}

/// Two rows of four at the right edge, in the band between the key caps of the goods under the purse (down to 422)
/// and the highest buttons of the action arc (from 545): anything taller covers the rope, flight, the tank's gun or
/// the mech's turns, and a covered button answers neither a finger nor its key. The roulette's chip buttons share the
/// band; while one is up, the panel shows icons alone and stands to their left, still clear of the crosshair.
void AddCheatButtons(Scene& scene, SceneObject& hud) {
    constexpr int Columns = 4;
    constexpr Vec2 NarrowButton{120, CheatButton.y};
    const auto sizeFor = [](Vec2 cell) { return Vec2{Columns * cell.x + (Columns + 1) * Gap, 2 * cell.y + 3 * Gap}; };
    const Vec2 wideAt{-Margin, -RightEdge::ChipsTop};
    SceneObject& panel =
        Plate(hud, "Cheats", At(Anchor::TopRight, wideAt, sizeFor(CheatButton)), HudPlate, 20).Object();

    CheatManager& cheats = panel.Add<CheatManager>();
    cheats.cheatPanel = panel;
    cheats.m_StaticMask = LayerMask::Of(Layer::Terrain) | Masks::Buildings;

    GivesWay& way = panel.Add<GivesWay>();
    way.WideSize = sizeFor(CheatButton);
    way.NarrowSize = sizeFor(NarrowButton);
    way.WideAt = wideAt;
    way.NarrowAt = wideAt - Vec2{RightEdge::ChipSlots * RightEdge::ChipStep, 0};
    const auto giveWayTo = [&](const RouletteController* chips) {
        if (chips && chips->m_ShowButton) way.Controls.push_back(chips->m_ShowButton->Object());
    };
    giveWayTo(scene.Get<SurvivalRouletteController>(Inactive::Include).Get());
    giveWayTo(scene.Get<WaveRouletteController>(Inactive::Include).Get());

    const auto form = [&](std::string name, Vec2 cell) -> SceneObject& {
        SceneObject& buttons = Group(panel, std::move(name), Fill());
        GridLayout& grid = buttons.Add<GridLayout>();
        grid.CellSize = cell;
        grid.Spacing = {Gap, Gap};
        grid.Padding = Insets::All(Gap);
        grid.Columns = Columns;
        return buttons;
    };
    SceneObject& wide = form("Wide", CheatButton);
    SceneObject& narrow = form("Narrow", NarrowButton);
    narrow.SetActive(false);
    way.Wide = wide;
    way.Narrow = narrow;

    const auto add = [&](const std::string& name, std::string text, Icon icon, void (CheatManager::*action)()) {
        Button& button = TextButton(wide, name, Centered(CheatButton), std::move(text), Style::Normal, icon);
        button.Object().Find("Text")->Get<Label>()->FontSize = CheatTextSize;
        button.Clicked.Subscribe(&cheats, action);
        IconButton(narrow, name, Centered(NarrowButton), icon).Clicked.Subscribe(&cheats, action);
    };
    add("Experience", "EXP", Icon::Star, &CheatManager::AddExperience);
    add("Health", "HEALTH", Icon::Heart, &CheatManager::AddHealth);
    add("Stamina", "STAMINA", Icon::Bolt, &CheatManager::ResetStamina);
    add("Money", "MONEY", Icon::Money, &CheatManager::AddMoney);
    add("Gems", "GEMS", Icon::Gem, &CheatManager::AddGems);
    add("Weapon", "WEAPON", Icon::Pistol, &CheatManager::GetWeapon);
    add("Task", "TASK", Icon::Quest, &CheatManager::CompleteTask);
    add("Teleport", "TO PIN", Icon::Pin, &CheatManager::Teleport);
}

/// One target to the left ahead of where a new game begins.
void AddDamageDummy(Scene& scene) {
    StrawTarget().AddTo(scene.Add("DamageDummy", City::At(Landmark::StartSquare).Offset({-3, 0, 6})));
}

/// A passer-by across from the dummy who keeps his right arm pointed at the hero's chest, wherever he goes.
TransformTweaker& AddPointingMan(Scene& scene) {
    constexpr float ChestHeight = 1.4f;
    const Spot start = City::At(Landmark::StartSquare);
    const Vec3 angles{0, start.Yaw + 180, 0};
    SceneObject& man = scene.Add("PointingMan", start.Offset({3, 0, 7}), Euler(angles));
    const Humanoid body = BuildHumanoid(man, Looks::Civilians()[0]);
    man.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});

    RealFixedJoint& joint = body.Bones[Bone::RightUpperArm].Add<RealFixedJoint>();
    joint.Forearm = body.Bones[Bone::RightForearm];
    joint.Hand = body.Bones[Bone::RightHand];
    joint.Target = scene.Get<Player>()->Object().AddChild("PointedAt", {0, ChestHeight, 0});
    joint.RooTransform = man;
    // The solve turns the man to his own standing angles, and bones of this skeleton need no correction.
    joint.OfsetRotation = angles;
    joint.ForearmOfsetRotation = joint.HandOfsetRotation = {};

    TransformTweaker& mimic = man.Add<TransformTweaker>();
    mimic.ChangeableTransform = man.Find("metarig");
    mimic.recursive = mimic.copyLocalValue = mimic.copyRotation = true;
    mimic.howDeep = BoneCount;
    return mimic;
}

}

void AddDevTools(Scene& scene) {
    // The cheat panel hides itself in a release build; the other tools are not placed there at all.
    AddCheatButtons(scene, Hud(scene));
    if (!Device::Current().IsDevelopmentBuild) return;
    SceneObject& frameRate = AddDevRow(Hud(scene));
    AddDamageDummy(scene);
    AddTestTools(scene, Hud(scene), frameRate, AddPointingMan(scene));
}

}
