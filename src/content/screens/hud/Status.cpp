#include "content/screens/hud/HudParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/progression/stats/StatBar.h"
#include "game/ui/widgets/PlayerInfoDisplays.h"

namespace Content {

using namespace Ui;

namespace {

constexpr float BarsLeft = Margin + MinimapSize + 44;
constexpr float BarWidth = 330;
constexpr int MostStars = 5;
constexpr int MostAttention = 10;

ClipPtr GlowClip(std::string name, float from) {
    AnimationClip clip{.Name = std::move(name), .Length = 0.35f};
    const auto setAlpha = [](Image& image, float alpha) { image.Tint.A = alpha; };
    clip.Animate<Image>("", "Alpha", setAlpha, {{0, from}, {clip.Length, 0, Easing::Out}});
    return Share(std::move(clip));
}

GraphPtr BuildBlinkGraph() {
    GraphBuilder graph("Blink");
    const auto layer = graph.Layer();
    const auto dark = layer.State(GlowClip("Dark", 0));
    const auto glow = layer.State(GlowClip("Glow", 0.8f));
    dark.To(glow).When(graph.Trigger("Blink")).Fade(0);
    glow.To(dark).After().Fade(0);
    return graph.Build();
}

SceneObject& AddStatBar(SceneObject& bars, std::string name, Icon icon, Color color, float height) {
    static const GraphPtr blink = BuildBlinkGraph();
    SceneObject& object = Bar(bars, std::move(name), Centered({BarWidth, height}), color).Object();
    Image& glow = Frame(object, "Glow", Fill(Insets::All(-4)), color.WithAlpha(0), height / 2 + 4);
    Picture(object, "Icon", Around(Anchor::Left, {}, {52, 52}), Icons::Colored(icon));

    StatBar& bar = object.Add<StatBar>();
    bar.DoSetColor = true;
    bar.BarColor = color;
    bar.BlinkingAnimator = glow.Object().Add<Animator>(blink);
    bar.BlinkingAnimator->ApplyRootMotion = false;
    return object;
}

void AddExperience(SceneObject& bars) {
    Slider& bar = Bar(bars, "Experience", Centered({BarWidth, 28}), Palette::Amber);
    PlayerExperienceDisplay& experience = bar.Object().Add<PlayerExperienceDisplay>();
    experience.SliderLink = bar;
    experience.TextLink = Heading(bar.Object(), "Progress", Fill({34, 0, 10, 0}), "", 22);

    SceneObject& badge =
        Picture(bar.Object(), "Level", Around(Anchor::Left, {}, {52, 52}), Skin::Disc(), Palette::Panel).Object();
    Picture(badge, "Ring", Fill(), Skin::Ring(), Palette::Amber);
    PlayerIntInfoDisplay& level = badge.Add<PlayerIntInfoDisplay>();
    level.InfoType = PlayerInfoType::LvL;
    level.TextLink = Heading(badge, "Number", Fill(Insets::All(6)), "1", 28);
}

void AddLevelUpButton(SceneObject& bars) {
    SceneObject& row = Group(bars, "Upgrades", Centered({BarWidth, 76}));
    TextButton(row, "LevelUp", At(Anchor::Left, {-22, 0}, {250, 76}), "UPGRADE", Style::Primary, Icon::Up);
    row.Add<LevelUpedButton>();
}

void AddPurse(SceneObject& hud) {
    constexpr Vec2 Size{230, 52};
    constexpr float Right = -Margin - 2 * 128;
    AddCounter(hud, "Money", At(Anchor::TopRight, {Right, -Margin}, Size), Icon::Money, PlayerInfoType::Money);
    AddCounter(hud, "Gems", At(Anchor::TopRight, {Right, -Margin - 60}, Size), Icon::Gem, PlayerInfoType::Gems);

    const Placement beside = At(Anchor::TopRight, {Right - Size.x - 24, -Margin}, {76, 76});
    Image& vip = Picture(hud, "Vip", beside, Skin::Nothing());
    vip.Object().Add<PlayerVipLevelDisplay>().ImageLink = vip;
}

/// A slider whose fill uncovers a row of stars.
Slider& AddStarGauge(SceneObject& parent, Vec2 size) {
    SceneObject& gauge = Group(parent, "Wanted", At(Anchor::Top, {0, -6}, size));
    AddStars(gauge, Fill(), MostStars);
    SceneObject& window = Group(gauge, "Lit");
    window.Add<ClipArea>();
    for (const Ref<SceneObject>& star : AddStars(window, At(Anchor::Left, {}, size), MostStars)) star->SetActive(true);

    Slider& slider = gauge.Add<Slider>();
    slider.Fill = window.Get<Widget>();
    slider.WholeNumbers = true;
    slider.SetMax(MostStars);
    return slider;
}

}

void AddStatus(Scene& scene) {
    SceneObject& bars = Group(Hud(scene), "Status", At(Anchor::TopLeft, {BarsLeft, -Margin - 14}, {BarWidth, 0}));
    bars.Add<StackLayout>().Spacing = 24;
    AddStatBar(bars, "Health", Icon::Heart, Palette::Health, 34);
    AddStatBar(bars, "Armour", Icon::Shield, Palette::Chrome, 26).SetActive(false);
    AddStatBar(bars, "Stamina", Icon::Bolt, Palette::Stamina, 26);
    AddExperience(bars);
    AddLevelUpButton(bars);
    AddPurse(Hud(scene));
}

void AddWantedLevel(Scene& scene) {
    constexpr Vec2 Stars{MostStars * 54, 52};
    SceneObject& police =
        Plate(Hud(scene), "Police", At(Anchor::Top, {0, -Margin}, {Stars.x + 32, 86}), HudPlate, 26).Object();
    police.Add<WidgetGroup>().TakesTouches = false;

    FactionsManager& factions = *scene.Get<FactionsManager>();
    factions.CopRelationSlider = AddStarGauge(police, Stars);
    factions.CopRelationSubSlider =
        Bar(police, "Attention", At(Anchor::Bottom, {0, 10}, {Stars.x - 8, 14}), Palette::Health);
    factions.CopRelationSubSlider->SetMax(MostAttention);
}

}
