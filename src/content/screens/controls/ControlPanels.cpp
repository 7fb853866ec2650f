/*
 * Builds every on-screen control panel of the game HUD and finds single controls in them
 * afterwards. AddControlPanels creates the "Controls" group, fills it panel by panel through the
 * helpers above it, and adds the two managers to the group last, when the panels they work with
 * are in place. Each helper names its buttons, and those names are the keys that ControlButton
 * searches by, so renaming one here breaks callers such as the hints. The canvas at HudPath has to
 * exist before either function is called.
 */
#include "content/screens/controls/ControlPanels.h"

#include "content/screens/Panels.h"
#include "content/screens/controls/ControlKit.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/ButtonHandler.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/input/panels/ControlPanels.h"
#include "game/input/panels/ControlsPanelManager.h"
#include "game/input/widgets/ControlButtonManager.h"
#include "game/input/widgets/Sticks.h"
#include "game/ui/MenuPanelManager.h"
#include "game/ui/widgets/PressButtons.h"

namespace Content {

using namespace ControlKit;

namespace {

constexpr const char* HudPath = "UI/Canvas/Game";

// The object is off before its component goes on, so each panel starts hidden. Types derived from
// SubPanel get no opening animator, since they open inside another panel; the character panel must
// not be one of them, because AddControlPanels asks it for an Animator.
template <class Panel>
Panel& AddPanel(SceneObject& parent, std::string name, ControlsType type) {
    SceneObject& object = Ui::Group(parent, std::move(name));
    object.SetActive(false);
    Panel& panel = object.Add<Panel>();
    panel.ControlsType = type;
    if (!std::is_base_of_v<SubPanel, Panel>) AddOpenAnimator(object);
    return panel;
}

// Returns the control it was given, so that it can wrap a builder call and the result can still be
// stored or extended.
SceneObject& Hidden(SceneObject& control) {
    control.SetActive(false);
    return control;
}

// It takes the Door slot, as GetInButton does on foot and GetOutButton in a vehicle, so two of
// them shown at once would lie on top of each other.
void AddTransformationButton(SceneObject& panel) {
    SceneObject& button = Hidden(AddButton(panel, "Transformation", Door, Icon::Reload, "T"));
    button.Add<ButtonHandler>("Action");
}

/// What the hero has both on the ground and in the air.
SceneObject& AddHeroPanel(SubPanelsController& character, std::string name, ControlsType type, Icon flyIcon) {
    auto& controls = AddPanel<SubCharacterPanel>(character.Object(), std::move(name), type);
    SceneObject& panel = controls.Object();
    character.ControlPanels.push_back(panel);
    // Move, Look and Fire come from this call; the hints look them up by those names under
    // "OnGroundControls".
    AddAimingControls(panel, controls);
    AddHoldButton(panel, "Sprint", Third, Icon::Sprint, "Left Shift").Get<KeyButton>()->TakesHeldKey = true;
    Hidden(AddHoldButton(panel, "ShootRope", Fourth, Icon::Rope, "Q"));
    // Slot and key are the same on both hero panels, and only the icon tells taking off from
    // coming down.
    Hidden(AddHoldButton(panel, "Fly", Fifth, flyIcon, "R"));
    return panel;
}

SceneObject& AddCharacterPanel(SceneObject& root) {
    auto& character = AddPanel<SubPanelsController>(root, "Character", ControlsType::Character);
    SceneObject& ground = AddHeroPanel(character, "OnGroundControls", ControlsType::OnFoot, Icon::Fly);
    // AddPanel left both hero panels off. With this one switched on, opening the character panel
    // shows the ground controls, while the flight controls stay hidden.
    ground.SetActive(true);
    AddHoldButton(ground, "Jump", Second, Icon::Jump, "Space");
    AddHoldButton(ground, "Crouch", Outer, Icon::Crouch, "C");
    Hidden(AddHoldButton(ground, "SuperKick", AboveDoor, Icon::Kick, "X"));
    Hidden(AddButton(ground, "GetInButton", Door, Icon::Car, "E"));
    // It has a place of its own instead of the Door slot, so it does not cover GetInButton, and it
    // is given no key.
    Hidden(AddButton(ground, "GetInMetro", {Anchor::BottomRight, {-740, 200}, 130}, Icon::Metro));
    AddTransformationButton(ground);

    AddHeroPanel(character, "FlightControls", ControlsType::OnFly, Icon::Down);
    return character.Object();
}

/// The way out, and the buttons that every vehicle has.
SceneObject& AddCabinControls(SceneObject& panel) {
    AddTransformationButton(panel);
    // The button is returned still hidden, for panels that keep it in their GetOutButton.
    return Hidden(AddButton(panel, "GetOutButton", Door, Icon::GetOut, "E"));
}

/// Only cars have a radio; two-wheelers, the tank, the helicopter and the mechs have none to tune.
void AddRadioButtons(SceneObject& panel) {
    // The two buttons mirror each other about the bottom centre, at 232 and -232, so they have to
    // be moved as a pair.
    AddAxisButtons(panel, "Radio", {"RadioNext", {Anchor::Bottom, {232, 80}, 110}, Icon::Next, "N"},
                   {"RadioPrevious", {Anchor::Bottom, {-232, 80}, 110}, Icon::Previous, "B"});
}

ControlButtonManager& AddPedals(SceneObject& panel) {
    return AddAxisButtons(panel, "Vertical", {"Gas", Primary, Icon::Gas, "W"}, {"Brake", Second, Icon::Brake, "S"});
}

/// Sounds from the moment a finger lands on it until that finger lifts, wherever it has slid to meanwhile.
void AddHorn(SceneObject& panel) {
    SceneObject& button = AddButton(panel, "Horn", Third, Icon::Horn, "K");
    AudioSource& horn = button.Add<AudioSource>();
    horn.SetClip(Sounds::Get("HornLoop"));
    // Without the loop, a press longer than the clip would fall silent before the finger lifts.
    horn.Loop = true;
    button.Add<BaseSoundController>().IsInGameSound = true;
    // The name horn is a reference, so the capture binds to the component itself and stays good
    // after this function returns. The component sits on the same button as both events.
    button.Add<ButtonOnDown>().OnDownEvents.Subscribe(&horn, [&horn] { horn.Play(); });
    button.Add<ButtonOnUp>().OnUpEvents.Subscribe(&horn, [&horn] { horn.Stop(); });
}

void AddCarPanel(SceneObject& root) {
    SceneObject& panel = AddPanel<CarControlPanel>(root, "Car", ControlsType::Car).Object();
    AddLookPad(panel);
    AddSteeringWheel(panel);
    AddPedals(panel);
    AddHorn(panel);
    AddRadioButtons(panel);
    AddCabinControls(panel);
}

// Returns the panel so that a caller can add what only one kind has, as the bicycle does with its
// jump in the free Third slot.
SceneObject& AddTwoWheelerPanel(SceneObject& root, std::string name, ControlsType type) {
    auto& controls = AddPanel<BikeControlPanel>(root, std::move(name), type);
    SceneObject& panel = controls.Object();
    AddLookPad(panel);
    Joystick& handlebar = AddMoveStick(panel);
    // The pedals already drive "Vertical", so the stick's up and down need another axis. W and S
    // are taken by the pedals too, hence the other two keys below.
    handlebar.VerticalAxisName = "Lean";
    handlebar.Object().Get<KeyStick>()->Up = "Left Shift";
    handlebar.Object().Get<KeyStick>()->Down = "C";
    controls.Joysticks = {handlebar};
    controls.ButtonManager = AddPedals(panel);
    controls.GetOutButton = AddCabinControls(panel);
    controls.GetInAnimationLength = 1;
    return panel;
}

void AddTankPanel(SceneObject& root) {
    auto& controls = AddPanel<TankControlPanel>(root, "Tank", ControlsType::Tank);
    SceneObject& panel = controls.Object();
    AddLookPad(panel);
    Joystick& steering = AddMoveStick(panel);
    // Forward and back belong to the pedals, so the stick only steers.
    steering.AxesToUse = Joystick::AxisOption::OnlyHorizontal;
    controls.Joysticks = {steering};
    controls.ButtonManager = AddPedals(panel);
    // The ring stands in the same slot as the Fire button below; move one and the other has to
    // follow. The gunship's ring and Fire2 are paired in the same way.
    controls.ReloadIndicator = AddReloadRing(panel, Fourth);
    AddHoldButton(panel, "Fire", Fourth, Icon::Rocket, "F");
    controls.GetOutButton = AddCabinControls(panel);
    controls.GetInAnimationLength = 1;
}

/// A vehicle that is steered and aimed like the hero, and has a second gun.
template <class Panel>
Panel& AddGunshipPanel(SceneObject& root, std::string name, ControlsType type) {
    Panel& controls = AddPanel<Panel>(root, std::move(name), type);
    SceneObject& panel = controls.Object();
    AddAimingControls(panel, controls);
    controls.ReloadIndicator = AddReloadRing(panel, Second);
    AddHoldButton(panel, "Fire2", Second, Icon::Rocket, "Q");
    controls.GetOutButton = AddCabinControls(panel);
    return controls;
}

void AddHelicopterPanel(SceneObject& root) {
    SceneObject& panel = AddGunshipPanel<HelicopterControlPanel>(root, "Copter", ControlsType::Copter).Object();
    // Height has its own axis, apart from the stick's. Fourth and Fifth are free here because the
    // shared gunship part puts its second gun in Second.
    AddAxisButtons(panel, "Vertical_Heli", {"Climb", Fifth, Icon::Up, "Space"}, {"Descend", Fourth, Icon::Down, "C"});
}

void AddMechPanel(SceneObject& root) {
    auto& controls = AddGunshipPanel<MechControlPanel>(root, "Mech", ControlsType::Mech);
    controls.GetInAnimationLength = 2;
    controls.RotateLeft = Hidden(AddHoldButton(controls.Object(), "TurnLeft", Fourth, Icon::Left, "Z"));
    controls.RotateRight = Hidden(AddHoldButton(controls.Object(), "TurnRight", Fifth, Icon::Right, "X"));
}

}

void AddControlPanels(Scene& scene) {
    SceneObject& root = Ui::Group(*scene.Find(HudPath), "Controls");
    // The first sibling is drawn first, which keeps the rest of the HUD on top of the controls.
    root.SetSiblingIndex(0);
    SceneObject& character = AddCharacterPanel(root);
    AddCarPanel(root);
    AddTwoWheelerPanel(root, "Moto", ControlsType::Moto);
    AddHoldButton(AddTwoWheelerPanel(root, "Bike", ControlsType::Bike), "Jump", Third, Icon::Jump, "Space");
    AddTankPanel(root);
    AddHelicopterPanel(root);
    AddMechPanel(root);

    root.Add<MenuPanelManager>().FirstOpen = character.Get<Animator>();
    root.Add<ControlsPanelManager>();
}

SceneObject& ControlButton(const Scene& scene, std::string_view name) {
    // Only the first slash splits the name: "OnGroundControls/Move/Base" gives the panel
    // "OnGroundControls" and the path "Move/Base" within it. With no slash, npos + 1 wraps to 0,
    // so the whole name serves as both panel and control.
    const std::size_t slash = name.find('/');
    // The search goes deep because the two hero panels lie one level further down, under
    // "Character".
    const Ref<SceneObject> panel = scene.Find(HudPath)->Find("Controls")->FindDeep(name.substr(0, slash));
    // A missing panel becomes a null control, so either failure ends in the same error, which
    // quotes the full name.
    const Ref<SceneObject> control = panel ? panel->Find(name.substr(slash + 1)) : nullptr;
    return *control.OrFail(fmt::format("There is no control called {}", name));
}

}
