/*
 * Adds the parts of combat that need the finished interface and player: aiming, the combo meter,
 * combos, speed lines and a few looks that start switched off. AddCombat is the entry point. It
 * links existing HUD parts to the WeaponController and WeaponManager, then calls the helpers,
 * which create game components and fill in their references. The weapon components, the HUD and
 * the game camera must already be in the scene, because their lookups are used without a check.
 */
#include "content/weapons/CombatScene.h"

#include "content/modelling/Canvas.h"
#include "content/modelling/Solids.h"
#include "content/scenes/Layers.h"
#include "content/screens/Screens.h"
#include "content/screens/kit/Ui.h"
#include "content/weapons/WeaponParts.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/GroundMarks.h"
#include "engine/render/sprites/Sprite.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/effects/HealthBar.h"
#include "game/combat/effects/PostEffectDrawingCrosshatch.h"
#include "game/combat/effects/RTSProjector.h"
#include "game/combat/effects/SpeedEffect.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"

namespace Content {
namespace {

// Drawn on the first call and kept, so later calls return the same sprite.
SpritePtr CrosshairSprite() {
    static const SpritePtr sprite = [] {
        constexpr Vec2 Middle{50, 50};
        const Figure marks =
            Figures::Line({50, 12}, {50, 30}, 7).RepeatedAround(4, Middle) | Figures::Circle(Middle, 5);
        Canvas canvas({96, 96}, {100, 100});
        // The grown copy goes down first as a dark rim 3.5 units wide, and the white marks on top,
        // so the crosshair stays readable against a bright background.
        canvas.Fill(marks.Grown(3.5f), Palette::Panel.WithAlpha(0.7f)).Fill(marks, Colors::White);
        return MakeSprite(canvas.Build(), "Crosshair");
    }();
    return sprite;
}

void AddAiming(Scene& scene) {
    SceneObject& layer = Ui::Group(Hud(scene), "Aiming");
    // Puts the layer first among the HUD's children, ahead of those added earlier.
    layer.SetSiblingIndex(0);
    // Auto-aim turns the middle of the view to its target; the camera's sets keep the hero clear of it.
    const Ui::Placement home = Ui::Centered({64, 64});

    auto& aiming = scene.Add("Aiming").Add<TargetManager>();
    // An empty group that holds the starting place. The picture below gets the same placement, so
    // the two coincide until the picture is moved.
    aiming.CrosshairStart = Ui::Group(layer, "CrosshairHome", home);
    aiming.CrosshairImage = Ui::Picture(layer, "Crosshair", home, CrosshairSprite());
    // Shots keep the full Tangible mask, while the aiming mask below drops SmallDynamic. Aiming
    // can therefore pick out a target behind a prop that still counts for the shot.
    aiming.ShootingLayerMask = Masks::Tangible;
    // Props are seen through, so that the crosshair finds the people behind a lamp post or a bench.
    aiming.AimingLayerMask = (Masks::Tangible & ~LayerMask::Of(Layer::SmallDynamic)) | LayerMask::Of(Layer::AutoAim);
    aiming.autoAimPositioningSpeed = 6;
    aiming.HumanoidWeaponHoldPosition = {0, 1.45f, 0};
    aiming.AutoAimToggle = InterfacePart(scene, "AutoAim").Get<Toggle>();
    // The toggle's new value is ignored, as ChangeAutoAim takes no argument. The lambda refers to
    // the component itself, which must live as long as the subscription.
    aiming.AutoAimToggle->Changed.Subscribe(&aiming, [&aiming](bool) { aiming.ChangeAutoAim(); });
}

void AddComboMeter(Scene& scene) {
    using namespace Ui;
    SceneObject& panel = Plate(Hud(scene), "ComboMeter", At(Anchor::Top, {0, -130}, {460, 88})).Object();

    auto& combos = scene.Add("Combos").Add<ComboManager>();
    combos.ComboPanel = panel;
    combos.ComboMeterText = Heading(panel, "ComboText", Fill({20, 8, 20, 32}), "", 38);
    combos.ComboMeterText->Tint = Palette::Amber;
    // 412 wide in a panel of 460, which leaves 24 on either side.
    combos.ComboMeterSlider = Bar(panel, "ComboTime", At(Anchor::Bottom, {0, 14}, {412, 14}), Palette::Amber);
    // The last word on a kill counts: the weapon's own name, and the last victim of a blast.
    combos.ComboMeterUpdateCooldown = 0;
}

/// They lie just outside the view of a camera of their own, and come into it as they move away from it.
void AddSpeedLines(Scene& scene) {
    constexpr int Count = 14;
    constexpr Vec2 ClearMiddle{4.4f, 2.45f};
    // A thin wedge with its tip at the origin, widening to 0.07 over 3.5 units along +x. Turned
    // outwards, it points its tip at the middle of the view.
    static const MeshPtr streak = Panel(Outline{{0, 0}, {3.5f, 0.035f}, {3.5f, -0.035f}}).TwoSided().Build();
    static const MaterialPtr haze = Share(Material{
        .Shade = Shading::Unlit, .Blend = Blending::Alpha, .Tint = Colors::White.WithAlpha(0.45f), .Fogged = false});

    SceneObject& booth = scene.Add("SpeedLines", {0, -500, 0});
    auto& camera = booth.Add<Camera>();
    // Keeps the colours already drawn and clears only depth, so the lines lie over the game's
    // picture.
    camera.Clear = CameraClear::DepthOnly;
    camera.CullingMask = LayerMask::Of(Layer::UI);
    camera.Depth = 1;
    camera.FarClip = 10;

    auto& effect = booth.AddChild("Lines").Add<SpeedEffect>();
    for (int i = 0; i < Count; ++i) {
        // The i % 3 term makes the spacing uneven: the first lines stand at 0, 36, 72 and about 77
        // degrees. The shift is at most 0.8 of a step, so no line overtakes the next. ClearMiddle
        // then stretches the circle into an ellipse to suit a wide view.
        const Vec2 start = Outlines::OnCircle((i + 0.4f * (i % 3)) * 360 / Count) * ClearMiddle;
        // The turn is worked out from the stretched position, not from the angle on the circle. A
        // point at 45 degrees ends up at about (3.11, 1.73), which lies at 29 degrees, and the
        // line must point along that to run through the middle.
        SceneObject& line = effect.Object().AddChild("Line", {start, effect.lineLocalZPos},
                                                     Euler(0, 0, std::atan2(start.y, start.x) * RadToDeg));
        // The booth's camera draws only this layer, so a line left on another would not appear.
        line.SetLayer(Layer::UI);
        line.Add<MeshRenderer>(streak, haze).CastsShadow = false;
        effect.lines.push_back(line);
    }
}

/// For the top-down camera and for experiments: none of them shows in normal play.
void AddSpareLooks(Scene& scene) {
    SceneObject& ring = scene.Add("GroundMarker", {}, Euler(90, 0, 0));
    // Only the projector is switched off here; the marker component on the same object stays
    // enabled.
    ring.Add<GroundProjector>().SetEnabled(false);
    auto& marker = ring.Add<RTSProjector>();
    marker.AnimTimeout = 0.8f;
    marker.Distance = 3;
    marker.FovMin = 10;
    marker.FovMax = 25;

    // Both gauges share one shape with a margin of 2 on every side, so the full one covers the
    // empty one exactly when they are drawn at the same place.
    const auto gauge = [](Color color) {
        return Canvas(50, 200).Fill(Figures::Box({25, 100}, {46, 196}, 12), color).Build();
    };
    static const TexturePtr full = gauge(Palette::Health), empty = gauge(Palette::Panel.WithAlpha(0.6f));
    auto& bar = scene.Add("HealthGauge").Add<HealthBar>();
    bar.PosX = 0.02f;
    bar.PosY = 0.45f;
    bar.HealthBarFull = full;
    bar.HealthBarEmpty = empty;
    bar.SetEnabled(false);

    // The camera is found by its path, so renaming either object breaks this line.
    scene.Find("GameCamera/Camera")->Add<PostEffectDrawingCrosshatch>().SetEnabled(false);
}

}

void AddCombat(Scene& scene) {
    WeaponController& holder = *scene.Get<WeaponController>();
    holder.WeaponImage = InterfacePart(scene, "WeaponPicture").Get<Image>();
    holder.AmmoText = InterfacePart(scene, "Ammo").Get<Label>();
    scene.Get<WeaponManager>()->chooseWeaponPanel = InterfacePart(scene, "WeaponPanel");

    AddAiming(scene);
    AddComboMeter(scene);
    Weapons::AddOverallCombos(holder.Object());
    // Needs at least one slot in the weapon set, with its weapon already created, since the first
    // slot's instance is dereferenced directly.
    Weapons::AddWeaponCombos(*holder.WeaponSet.Slots.front().WeaponInstance, {});
    AddSpeedLines(scene);
    AddSpareLooks(scene);
}

}
