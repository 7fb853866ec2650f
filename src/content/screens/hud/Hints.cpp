/*
 * Builds the tutorial: a manager object whose children are the single hints, and one shared panel
 * in the game screen that frames a control and shows a note beside it. AddHints makes the manager
 * first, then the panel, then the list of what the note must not cover, and last the hints, each
 * tied to the widget of the control it explains. The control panels and the HUD, with its shop
 * button, have to be built before, since the hints look their controls up at once and
 * ControlButton throws on a name it cannot find.
 */
#include "content/screens/Screens.h"
#include "content/screens/controls/ControlPanels.h"
#include "content/screens/hud/HudParts.h"
#include "engine/animation/AnimationClip.h"
#include "game/ui/tutorial/ClickableReverse.h"
#include "game/ui/tutorial/HintNotePlacement.h"
#include "game/ui/tutorial/TrainingBase.h"
#include "game/ui/tutorial/TrainingManager.h"

namespace Content {

using namespace Ui;

namespace {

GraphPtr BuildPulseGraph() {
    AnimationClip clip{.Name = "Pulse", .Length = 0.9f, .Loops = true};
    // The scale swells to 1.14 at half time and is back at 1 by 0.9, the clip's full length, so
    // the loop restarts without a jump.
    clip.Track().Scale = {{0, Vec3(1)}, {0.45f, Vec3(1.14f), Easing::Smooth}, {0.9f, Vec3(1), Easing::Smooth}};
    return GraphOf(std::move(clip));
}

void AddPointers(SceneObject& panel, TrainingManager& manager) {
    // Built on the first call and shared by every later one.
    static const GraphPtr pulse = BuildPulseGraph();
    SceneObject& shape = Picture(panel, "Shape", Centered({}), nullptr, Palette::Amber.WithAlpha(0.2f)).Object();
    SceneObject& ring = Picture(panel, "Ring", Centered({}), Skin::OpenRing(), Palette::Amber).Object();
    // It runs on real time because a hint may pause the game, and a pulse on game time would then
    // freeze.
    AddRealTimeAnimator(ring, pulse);
    // The order matters: AddHintPanel takes the first pointer as the frame that the note is placed
    // by. That is the shape, which keeps still, and not the ring, whose scale pulses.
    manager.Pointers = {shape.Get<Widget>(), ring.Get<Widget>()};
}

void AddHintPanel(SceneObject& gamePanel, TrainingManager& manager) {
    SceneObject& panel = Group(gamePanel, "Hint");
    panel.SetActive(false);
    manager.TrainingPanel = panel;
    // This must come before the note is built, which reads Pointers.front(); on an empty list that
    // is undefined.
    AddPointers(panel, manager);

    // The hint ends before its tap is handed on, so that a tap on the pause button leaves the game paused.
    SceneObject& blocker = Group(panel, "Blocker");
    blocker.Add<Button>().Clicked.Subscribe(&manager, &TrainingManager::ClickOnBlockerPanel);
    blocker.Add<ClickableReverse>();

    // The note stands beside the framed control, so that the middle of the screen stays on the hero.
    SceneObject& card =
        Plate(panel, "Note", At(Anchor::Top, {0, -250}, {780, 150}), Palette::Panel.WithAlpha(0.92f), 30).Object();
    HintNotePlacement& placement = card.Add<HintNotePlacement>();
    placement.Frame = manager.Pointers.front();
    Frame(card, "Rim", Fill(), Palette::Amber, 30);
    manager.MessageText = Paragraph(card, "Message", Fill(), "", 34, Anchor::Left);
    manager.ToContinueMessageText = Text(card, "Continue", Fill(), "", 28, Anchor::Left);
    manager.ToContinueMessageText->Tint = Palette::Amber;
    Button& skip = TextButton(card, "Skip", Centered({140, 110}), "SKIP");
    skip.Clicked.Subscribe(&manager, &TrainingManager::SkipTraining);
    placement.Message = manager.MessageText->Object().Get<Widget>();
    placement.Continue = manager.ToContinueMessageText->Object().Get<Widget>();
    placement.Skip = skip.Object().Get<Widget>();
}

/// What a note keeps clear of: every button of the game screen, the readouts and the sticks, each while it is shown.
void AvoidTheControls(Scene& scene, HintNotePlacement& placement) {
    SceneObject& screen = *scene.Find("UI/Canvas/Game");
    // The note's parent is the "Hint" panel. Its blocker and skip button are buttons of the game
    // screen as well, and have to be left out or the note would be avoiding its own parts.
    const SceneObject& hint = *placement.Object().Parent();
    // Most control panels are inactive while the scene is built, so a search without the inactive
    // ones would miss their buttons. The list is taken once: a button added to the screen later is
    // not avoided.
    for (const Ref<Button>& button : screen.GetAllInChildren<Button>(Inactive::Include)) {
        if (!button->Object().IsUnder(hint)) placement.Avoid.push_back(button->Object().Get<Widget>());
    }
    // A readout that is not there is passed over, whereas a missing stick or wheel below throws.
    for (const char* readout : {"Minimap", "Status", "Police", "Money", "Gems"}) {
        if (const Ref<SceneObject> part = Hud(scene).Find(readout)) placement.Avoid.push_back(part->Get<Widget>());
    }
    if (const Ref<SceneObject> radio = screen.Find("Radio")) placement.Avoid.push_back(radio->Get<Widget>());
    // Sticks and the wheel are named one by one because the search for buttons does not cover
    // them. These are the three panels that the hints point into.
    for (const char* stick : {"OnGroundControls/Move/Base", "FlightControls/Move/Base", "Car/Wheel"})
        placement.Avoid.push_back(ControlButton(scene, stick).Get<Widget>());
}

/// The look pad is as large as the screen, so its hint frames a hand on it.
SceneObject& AddLookSpot(SceneObject& lookPad) {
    Image& hand = Picture(lookPad, "Spot", Around(Anchor::Center, {330, -70}, {170, 170}), Icons::Colored(Icon::Tap));
    // Only the image is switched off. The object and its widget remain, and give the hint a spot
    // of 170 by 170 to frame.
    hand.SetEnabled(false);
    return hand.Object();
}

template <class Hint>
Hint& AddHint(TrainingManager& manager, const std::string& name, SceneObject& control, std::string text) {
    SceneObject& object = manager.Object().AddChild(name);
    // Hints start inactive, except those of exactly this type; a type derived from it would start
    // inactive too.
    object.SetActive(std::is_same_v<Hint, TrainingOffSceneObject>);
    Hint& hint = object.Add<Hint>();
    hint.TrainingName = name;
    hint.ObjectForActive = control.Get<Widget>();
    hint.ObjectDescription = std::move(text);
    hint.AdditionalPointerScalling = 0.16f;
    return hint;
}

/// Taught in the air, where a pause would hold the hero still: it ends once the player has flown at full speed.
TrainingBase& FlightHint(TrainingManager& manager, SceneObject& sprint) {
    auto& flight = AddHint<TrainingInput>(manager, "Flight", sprint,
                                          "You fly where you look: look well up to rise. Hold this for full speed.");
    // Sprint is read as a button and has a hold time, so a brief tap does not finish the hint.
    flight.TestableAxis = {{.AxisName = "Sprint", .HoldTime = 1, .IsButton = true}};
    return flight;
}

}

void AddHints(Scene& scene) {
    TrainingManager& manager = scene.Add("Hints").Add<TrainingManager>();
    manager.TimeToStartTrainings = 1;
    manager.TimeBetweenTrainings = 1.5f;
    AddHintPanel(*scene.Find("UI/Canvas/Game"), manager);
    // The path exists only once AddHintPanel has run.
    AvoidTheControls(scene, *scene.Find("UI/Canvas/Game/Hint/Note")->Get<HintNotePlacement>());

    const auto onFoot = [&](const char* name) -> SceneObject& {
        return ControlButton(scene, "OnGroundControls/" + std::string(name));
    };
    auto& move =
        AddHint<TrainingInput>(manager, "Move", onFoot("Move/Base"), "Push the stick to run, or use W, A, S and D.");
    // Negative values count too, so pulling the stick back or pressing S will do as well as
    // pushing forward.
    move.TestableAxis = {{.AxisName = "Vertical", .CanBeNegative = true}};
    auto& look =
        AddHint<TrainingInput>(manager, "Look", AddLookSpot(onFoot("Look")), "Drag across the screen to look around.");
    look.TestableAxis = {{.AxisName = "Horizontal_R", .HoldTime = 0.5f, .CanBeNegative = true}};

    // Move and Look are made beforehand because they need an axis to test; the other three are
    // plain hints without one. A braced list is evaluated from left to right, so the hint objects
    // are also created in this order.
    manager.StartTrainings = {
        move,
        look,
        AddHint<TrainingBase>(manager, "Jump", onFoot("Jump"),
                              "Jump. Before a low wall or a crate, you vault onto it."),
        AddHint<TrainingBase>(manager, "Fire", onFoot("Fire"),
                              "Hold to attack, and slide your finger to aim. The police are watching."),
        AddHint<TrainingBase>(manager, "Shop", *Hud(scene).Find("Shop"),
                              "The rope and wall climbing are free in the shop, under Powers."),
    };
    // Both explain controls that are out of sight at the start: the get-in button begins hidden,
    // and the flight panel is off.
    manager.OnActiveTrainings = {
        AddHint<TrainingBase>(manager, "GetIn", onFoot("GetInButton"), "Any car can be yours. Tap here to get in."),
        FlightHint(manager, ControlButton(scene, "FlightControls/Sprint")),
    };
    // This hint goes into neither list. Its object is the one that AddHint leaves active, so its
    // own component is at work from the start.
    AddHint<TrainingOffSceneObject>(manager, "Drive", ControlButton(scene, "Car/Gas"),
                                    "Hold the pedal to drive, and turn the wheel to steer.");
}

}
