/*
 * Builds the marks that point out targets, in two separate forms. AddTargetMarks sets up one
 * UIMarkManager with a parent group on the game HUD, the table of mark kinds, a shared template
 * for simple marks and a single main mark made in advance. It looks the HUD up by path, so
 * "UI/Canvas/Game" has to be in the scene before the call. WorldHealthBar hands out a template
 * made of sprites and world text, which needs no canvas.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/sprites/WorldText.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/widgets/WorldStatBar.h"

namespace Content {

using namespace Ui;

namespace {

constexpr Vec2 MarkSize{68, 68};

// Works for a view type that has m_CanvasGroup, m_Image and Hide(bool). Both fields are filled
// before Hide is called, and the mark starts out hidden.
template <class View>
View& AddMarkView(SceneObject& object, SpritePtr icon) {
    View& view = object.Add<View>();
    view.m_CanvasGroup = object.Add<WidgetGroup>();
    view.m_Image = object.Add<Image>(std::move(icon));
    view.Hide(true);
    return view;
}

void BuildDynamicMark(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(MarkSize);
    AddMarkView<UIMarkViewBase>(root, nullptr);
}

// The icons are made in white with their dark rim, and the colour of the kind travels beside them
// in MarkDetails. The last two numbers of a row are the height of the mark above its target and
// its hide distance.
MarkListBase MarkKinds() {
    const auto kind = [](const char* name, Icon icon, Color color, float height, float hideDistance) {
        return MarkDetails{name, Icons::Colored(icon, Colors::White), color, Vec3(0.9f), {0, height}, hideDistance};
    };
    return {{
        kind("None", Icon::Pin, Colors::White, 1, 3),
        kind("Pickup", Icon::Gift, Palette::Stamina, 1, 2),
        kind("Kill", Icon::Skull, Palette::Health, 2.4f, 0),
        kind("Enter", Icon::GetIn, Palette::Money, 2, 3),
        kind("Exit", Icon::GetOut, Palette::Orange, 2, 3),
        kind("Use", Icon::Tap, Palette::Amber, 1.5f, 2),
    }};
}

UIMarkView& AddStaticMark(SceneObject& parent) {
    SceneObject& object = Group(parent, "MainMark", Centered(MarkSize * 1.15f));
    UIMarkView& view = AddMarkView<UIMarkView>(object, Icons::Colored(Icon::Pin));
    view.m_DistanceLabel = Heading(object, "Distance", Around(Anchor::Bottom, {0, -20}, {200, 44}), "", 34);
    view.m_ColorA = Palette::Amber;
    view.m_ColorB = Palette::Lamplight;
    // Rises from 0 to 1 in 0.6 and runs back to 0 at 1.2, so one full cycle takes 1.2.
    view.m_Curve = Curve({{0, 0}, {0.6f, 1}}, Curve::Wrap::PingPong);
    return view;
}

void BuildWorldHealthBar(SceneObject& root) {
    constexpr Vec2 Size{1.1f, 0.11f};
    constexpr float Rim = 0.03f;
    const auto addStrip = [](SceneObject& object, Vec2 size, Color color) -> SpriteRenderer& {
        // One white pixel at one pixel per unit gives a sprite of one unit, so the scale set below
        // is the size of the strip in the world. Being static, the sprite is made once and shared
        // by all strips.
        static const SpritePtr white = MakeSprite(Share(Texture(1, 1, Pack(Colors::White))), "White", Vec4(0), 1);
        object.SetLocalScale(Vec3(size, 1));
        SpriteRenderer& strip = object.Add<SpriteRenderer>(white);
        strip.Tint = color;
        return strip;
    };

    WorldStatBar& bar = root.Add<WorldStatBar>();
    bar.DoSlowUpdate = true;
    bar.SlowUpdateRate = 0.1f;
    addStrip(root.AddChild("Back"), Size + 2 * Rim, Palette::Panel.WithAlpha(0.8f));
    // Front sits on the left edge, at x = -0.55, and the fill hangs from it by its left side.
    // Scaling Front along x therefore shortens the bar towards the left: at 0.5 it covers -0.55 to
    // 0. The back strip measures 1.16 by 0.17, which leaves the rim visible.
    bar.SpriteFrontTrf = root.AddChild("Front", {-Size.x / 2, 0, -0.01f});
    SpriteRenderer& fill = addStrip(bar.SpriteFrontTrf->AddChild("Fill"), Size, Palette::Health);
    fill.Pivot = Anchor::Left;
    fill.SortBias = 1;
    root.AddChild("Text", {0, 0.22f, 0}).Add<WorldText>().Height = 0.22f;
}

}

void AddTargetMarks(Scene& scene) {
    UIMarkManager& marks = scene.Add("TargetMarks").Add<UIMarkManager>();
    marks.m_MarkParent = Group(*scene.Find("UI/Canvas/Game"), "Marks");
    marks.m_MarksData = MarkKinds();
    marks.m_UIMarkSimplePrefab = Template::Shared("TargetMark", BuildDynamicMark);
    marks.m_StaticMark.mark = AddStaticMark(*marks.m_MarkParent);
    marks.m_StaticMark.offset = {0, 2, 0};
}

Template WorldHealthBar() {
    return Template::Shared("WorldHealthBar", BuildWorldHealthBar);
}

}
