/*
 * Builds the player's readouts: bars for health, armour, stamina and experience, the upgrade
 * button, the purse, and the row of wanted stars. Bars and stars share one kind of flare, a glow
 * image whose animator fades its alpha when "Blink" is triggered. The wanted level is two sliders
 * over a row of stars, each uncovering its own copy of that row. AddWantedLevel dereferences the
 * FactionsManager and hands it both sliders, so that manager must be in the scene beforehand.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/progression/stats/StatBar.h"
#include "game/ui/widgets/PlayerInfoDisplays.h"
#include "game/ui/widgets/RiseBlinker.h"

#include <optional>

namespace Content {

using namespace Ui;

namespace {

// Starts 44 units to the right of the minimap.
constexpr float BarsLeft = Margin + MinimapSize + 44;
constexpr float BarWidth = 330;
constexpr int MostStars = 5;
constexpr int MostAttention = 10;

// Fades the image's alpha from the given value to 0. The empty path stands for the animator's own
// object, so the animator has to be on the glow image itself.
ClipPtr GlowClip(std::string name, float from, float length) {
    AnimationClip clip{.Name = std::move(name), .Length = length};
    const auto setAlpha = [](Image& image, float alpha) { image.Tint.A = alpha; };
    clip.Animate<Image>("", "Alpha", setAlpha, {{0, from}, {clip.Length, 0, Easing::Out}});
    return Share(std::move(clip));
}

/// A glow that flares when triggered and fades over `length` seconds.
GraphPtr BuildBlinkGraph(float length = 0.35f) {
    GraphBuilder graph("Blink");
    const auto layer = graph.Layer();
    // Runs from 0 to 0, which simply keeps the glow invisible between flares.
    const auto dark = layer.State(GlowClip("Dark", 0, length));
    const auto glow = layer.State(GlowClip("Glow", 0.8f, length));
    // The flare ends by itself through After. No transition leads from the glow back to itself, so
    // a trigger during a flare does not restart it on the spot.
    dark.To(glow).When(graph.Trigger("Blink")).Fade(0);
    glow.To(dark).After().Fade(0);
    return graph.Build();
}

SceneObject& AddStatBar(SceneObject& bars, std::string name, Icon icon, Color color, float height) {
    // One graph serves the bars, while each glow gets an animator of its own and so flares
    // separately.
    static const GraphPtr blink = BuildBlinkGraph();
    SceneObject& object = Bar(bars, std::move(name), Centered({BarWidth, height}), color).Object();
    // The frame reaches 4 units past the bar on every side, and the radius grows by the same 4 to
    // stay parallel. A bar 34 high gets a frame 42 high with a radius of 21.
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
    // Leaves 256 units free to the right of the counters; the pause button takes 112 of them.
    constexpr float Right = -Margin - 2 * 128;
    AddCounter(hud, "Money", At(Anchor::TopRight, {Right, -Margin}, Size), Icon::Money, PlayerInfoType::Money);
    // 60 below the money counter, which is 52 high, so the gap is 8.
    AddCounter(hud, "Gems", At(Anchor::TopRight, {Right, -Margin - 60}, Size), Icon::Gem, PlayerInfoType::Gems);

    const Placement beside = At(Anchor::TopRight, {Right - Size.x - 24, -Margin}, {76, 76});
    Image& vip = Picture(hud, "Vip", beside, Skin::Nothing());
    vip.Object().Add<PlayerVipLevelDisplay>().ImageLink = vip;
}

/// A slider whose fill uncovers a row of stars, tinted when `tint` is given.
Slider& AddStarWindow(SceneObject& gauge, std::string name, Vec2 size, float most, std::optional<Color> tint = {}) {
    SceneObject& window = Group(gauge, std::move(name));
    window.Add<ClipArea>();
    // The stars are fixed in size and held at the left, so a narrowing window cuts them off
    // instead of squeezing them.
    for (const Ref<SceneObject>& star : AddStars(window, At(Anchor::Left, {}, size), MostStars)) {
        star->SetActive(true);
        if (tint) star->Get<Image>()->Tint = *tint;
    }
    Slider& slider = window.Add<Slider>();
    // The window is its own slider's fill: a changed value resizes the window, and its ClipArea
    // hides the stars beyond the edge.
    slider.Fill = window.Get<Widget>();
    slider.SetMax(most);
    return slider;
}

}

void AddStatus(Scene& scene) {
    SceneObject& bars = Group(Hud(scene), "Status", At(Anchor::TopLeft, {BarsLeft, -Margin - 14}, {BarWidth, 0}));
    bars.Add<StackLayout>().Spacing = 24;
    AddStatBar(bars, "Health", Icon::Heart, Palette::Health, 34);
    // Built but hidden, so no armour bar shows at the start.
    AddStatBar(bars, "Armour", Icon::Shield, Palette::Chrome, 26).SetActive(false);
    AddStatBar(bars, "Stamina", Icon::Bolt, Palette::Stamina, 26);
    AddExperience(bars);
    AddLevelUpButton(bars);
    AddPurse(Hud(scene));
}

/// The police's attention fills the stars themselves in red, two crimes to a star, and the whole stars that it has
/// earned light up over it; every rise flares the plate. So the first crime already shows, beside an officer's anger.
void AddWantedLevel(Scene& scene) {
    // A slower flare than the bars' 0.35 seconds, built once and kept.
    static const GraphPtr flare = BuildBlinkGraph(1.2f);
    constexpr Vec2 Stars{MostStars * 58, 56};
    SceneObject& police =
        Plate(Hud(scene), "Police", At(Anchor::Top, {0, -Margin}, {Stars.x + 32, TopCentre::StarsHeight}), HudPlate, 26)
            .Object();
    // Keeps the plate and its stars from taking touches.
    police.Add<WidgetGroup>().TakesTouches = false;
    // The same parallel outline as on the bars: 5 units out, with a radius 5 larger than the
    // plate's 26.
    Image& glow = Frame(police, "Glow", Fill(Insets::All(-5)), Palette::Health.WithAlpha(0), 31);

    SceneObject& gauge = Group(police, "Wanted", Centered(Stars));
    // The bottom row, which shows wherever the two windows above it are closed.
    AddStars(gauge, Fill(), MostStars);
    FactionsManager& factions = *scene.Get<FactionsManager>();
    // Ten points over five stars: at 3 the window is 87 of 290 units wide, one and a half stars of
    // 58.
    factions.CopRelationSubSlider = AddStarWindow(gauge, "Attention", Stars, MostAttention, Palette::Health);
    factions.CopRelationSlider = AddStarWindow(gauge, "Lit", Stars, MostStars);
    // Lets this row light up by whole stars alone: at 2 it is 116 units wide, exactly two stars.
    factions.CopRelationSlider->WholeNumbers = true;

    RiseBlinker& blinker = police.Add<RiseBlinker>();
    // Watches the finer slider, so a rise that earns no whole star still makes the plate flare.
    blinker.Watched = factions.CopRelationSubSlider;
    blinker.Glow = glow.Object().Add<Animator>(flare);
    blinker.Glow->ApplyRootMotion = false;
}

}
