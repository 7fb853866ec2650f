/*
 * Builds the touch controls and binds keyboard keys to many of them. Sticks, pads and the wheel
 * get their own area on the panel with a key component beside the touch one, while buttons go
 * through AddButton, which binds the key. Looking is shared: the look pad and the fire button's
 * joypad publish the same pair of axes, so whichever is in use turns the view. AddAimingControls
 * puts these together in the order they need.
 */
#include "content/screens/controls/ControlKit.h"

#include "content/modelling/Canvas.h"
#include "engine/ui/controls/ButtonHandler.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/input/panels/ControlPanels.h"
#include "game/input/widgets/ControlButtonManager.h"
#include "game/input/widgets/LookControlsSwitcher.h"
#include "game/input/widgets/Sticks.h"
#include "game/input/widgets/TouchPad.h"
#include "game/input/widgets/Wheel.h"

namespace Content::ControlKit {

namespace {

constexpr float LookSensitivity = 0.5f;
constexpr float AimSensitivity = 0.3f;

Widget& AddDisc(SceneObject& parent, std::string name, const Ui::Placement& place, SpritePtr sprite, Color tint) {
    return *Ui::Picture(parent, std::move(name), place, std::move(sprite), tint).Object().Get<Widget>();
}

// Code that reads the axes need not know which widget moved them, as long as both look widgets use
// these names.
void PublishLookAxes(AxisWidget& widget) {
    widget.HorizontalAxisName = "Horizontal_R";
    widget.VerticalAxisName = "Vertical_R";
}

// Puts a joypad on the fire button, so that the finger that fires can also aim. The ring and the
// thumb are separate discs, added before the button and centred on the same spot.
JoyPad& AddFireButton(SceneObject& panel, TouchPad& lookPad) {
    // A joypad measures its base from the screen's bottom right corner.
    SceneObject& corner = Ui::Group(panel, "Aiming", Ui::At(Anchor::BottomRight, {}, {}));
    const auto ofSize = [](float size) { return Ui::Centered(Vec2(size), Primary.Center); };
    Widget& base = AddDisc(corner, "Base", ofSize(Primary.Size + 22), Skin::Ring(), Palette::Amber.WithAlpha(0.55f));
    Widget& thumb = AddDisc(corner, "Thumb", ofSize(Primary.Size * 0.8f), Skin::Disc(), Palette::Amber.WithAlpha(0.5f));

    SceneObject& fire = AddButton(panel, "Fire", Primary, Icon::Aim, "F");
    fire.Add<ButtonHandler>();
    // Gets hold of the look pad, which publishes the same axes as the joypad on this button.
    fire.Add<LookControlsSwitcher>().TouchPad = lookPad;
    JoyPad& pad = fire.Add<JoyPad>();
    PublishLookAxes(pad);
    pad.Base = base;
    pad.Thumb = thumb;
    pad.PadControlStyle = JoyPad::ControlStyle::Look;
    pad.UseJoy = false;
    pad.Multipler = AimSensitivity;
    // Starts disabled, which leaves the look axes to the look pad at first.
    pad.SetEnabled(false);
    return pad;
}

// Painted once, in a drawing space of 100 by 100 units whatever the pixel size. The left spoke is
// mirrored at x 50 to give the right one.
SpritePtr WheelSprite() {
    static const SpritePtr sprite = [] {
        constexpr Vec2 Hub{50, 50};
        const Figure rim = Figures::Ring(Hub, 43, 10);
        const Figure spokes = Figures::Line({10, 50}, {50, 53}, 9).Mirrored(50) | Figures::Line(Hub, {50, 90}, 9);
        const Figure wheel = rim | spokes | Figures::Circle({50, 52}, 14);
        Canvas canvas({384, 384}, {100, 100});
        canvas.Fill(wheel, Palette::Panel.WithAlpha(0.6f));
        canvas.Fill(wheel.Stroked(1.1f), Colors::White.WithAlpha(0.75f));
        // A wedge of 12 degrees cut from the slightly narrowed rim. This mark turns with the wheel
        // and shows how far it is from straight.
        canvas.Fill(rim.Grown(-0.6f) & Figures::Pie(Hub, 50, -96, -84), Palette::Amber);
        canvas.Fill(Figures::Ring({50, 52}, 6.5f, 1.8f), Palette::Amber);
        return MakeSprite(canvas.Build(), "Steering wheel");
    }();
    return sprite;
}

AxisButton& AddAxisEnd(SceneObject& panel, ControlButtonManager& manager, const AxisEnd& end, float value) {
    SceneObject& object = AddButton(panel, end.Name, end.Place, end.Picture, end.Key);
    // The key button is fetched, not added, so it has to be there already. AddButton skips the
    // binding for an empty key, so give an axis end a real one.
    object.Get<KeyButton>()->TakesHeldKey = true;
    AxisButton& button = object.Add<AxisButton>();
    button.Manager = manager;
    button.Value = value;
    return button;
}

}

TouchPad& AddLookPad(SceneObject& panel) {
    SceneObject& area = Ui::Group(panel, "Look");
    // The move stick keeps the default keys of its KeyStick, so this one is given the arrows.
    KeyStick& keys = area.Add<KeyStick>();
    keys.Up = "Up";
    keys.Left = "Left";
    keys.Down = "Down";
    keys.Right = "Right";
    keys.Glides = true;
    keys.Reach = 1000;

    TouchPad& pad = area.Add<TouchPad>();
    PublishLookAxes(pad);
    pad.Sensitivity = LookSensitivity;
    return pad;
}

Joystick& AddMoveStick(SceneObject& panel) {
    SceneObject& area = Ui::Group(panel, "Move", Ui::At(Anchor::BottomLeft, {}, {540, 480}));
    area.Add<KeyStick>();
    Joystick& stick = area.Add<Joystick>();
    stick.Base = AddDisc(area, "Base", Ui::Centered(Vec2(300), {-20, -10}), Skin::StickBase(), Colors::White);
    stick.Thumb = AddDisc(area, "Thumb", Ui::Centered(Vec2(130), {-20, -10}), Skin::StickThumb(), Colors::White);
    // A resting thumb is never quite still.
    stick.InputModefaer = Curve::Linear({{0, 0}, {0.1f, 0}, {0.2f, 0.2f}, {1, 1}});
    return stick;
}

void AddAimingControls(SceneObject& panel, AimingControls& controls) {
    // Comes first also because the fire button, two lines down, takes this pad by reference.
    controls.RotatePad = AddLookPad(panel);
    controls.MoveJoystick = AddMoveStick(panel);
    controls.AimJoystick = AddFireButton(panel, *controls.RotatePad);
}

void AddSteeringWheel(SceneObject& panel) {
    constexpr float Lock = 120;
    SceneObject& area = Ui::Group(panel, "Wheel", Ui::Around(Anchor::BottomLeft, {270, 240}, Vec2(360)));
    area.Add<KeyDial>();
    Wheel& wheel = area.Add<Wheel>();
    wheel.WheelImage = AddDisc(area, "Picture", Ui::Centered(Vec2(360)), WheelSprite(), Colors::White);
    wheel.MaxMinRotationAngle = Lock;
    wheel.WheelMoveSmoothness = 10;
}

// The cap shows what follows the first space in the key's name. "left shift" becomes "shift"; "F"
// has no space, so find gives npos, which wraps to 0 when 1 is added, and the name stays whole. An
// empty key binds nothing.
SceneObject& AddButton(SceneObject& panel, std::string name, Spot spot, Icon icon, const Key& key) {
    SceneObject& button = Ui::RoundButton(panel, std::move(name), spot.Placement(), icon).Object();
    // A cap says "Shift", not which of the two.
    if (!key.empty()) Ui::BindKey(button, key, key.substr(key.find(' ') + 1));
    return button;
}

SceneObject& AddHoldButton(SceneObject& panel, std::string name, Spot spot, Icon icon, const Key& key) {
    // Passes a copy of the name, which is needed again for the handler on the next line.
    SceneObject& button = AddButton(panel, name, spot, icon, key);
    button.Add<ButtonHandler>(name);
    return button;
}

// Both buttons report to one manager, which owns the axis name. They are linked as opposites only
// after both exist, so that either can take account of the other when the two are held together.
ControlButtonManager& AddAxisButtons(SceneObject& panel, std::string axis, const AxisEnd& plus, const AxisEnd& minus) {
    ControlButtonManager& manager = panel.Add<ControlButtonManager>();
    manager.AxisName = std::move(axis);
    AxisButton& raise = AddAxisEnd(panel, manager, plus, 1);
    AxisButton& lower = AddAxisEnd(panel, manager, minus, -1);
    raise.Opposite = lower;
    lower.Opposite = raise;
    return manager;
}

Image& AddReloadRing(SceneObject& panel, Spot spot) {
    // The spot is a copy, so the caller's keeps its size. A button of 220 gets a ring of 236,
    // which stands out by 8 all round.
    spot.Size += 16;
    Image& ring = Ui::Picture(panel, "ReloadIndicator", spot.Placement(), Skin::Ring(), Palette::Amber);
    ring.Type = ImageType::Filled;
    ring.Fill = FillMethod::ClockwiseFromTop;
    return ring;
}

}
