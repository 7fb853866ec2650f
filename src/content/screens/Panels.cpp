/*
 * Supplies the parts that panels in different scenes are put together from: the opening animation,
 * cards, close buttons, sounds, counters and stars. AddPanel makes a hidden group and hands it to
 * AddOpenAnimator, whose graph writes to the panel's WidgetGroup and to a child named "Card". That
 * name is the link to AddCard: a card called otherwise would fade with its panel but not grow. The
 * animators run on unscaled time, because panels also open while the time scale is 0.
 */
#include "content/screens/Panels.h"

#include "content/sounds/Sounds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/ui/BackButton.h"
#include "game/ui/widgets/PlayerInfoDisplays.h"

namespace Content {

using namespace Ui;

namespace {

// Maps 0 to 1 onto the look of the panel. Halfway, at 0.5, the alpha is 0.55 and the card's scale
// 0.96.
void ShowOpening(WidgetGroup& panel, float progress) {
    // Never quite clear, or touches would fall through.
    panel.Alpha = Lerp(0.1f, 1, progress);
    // A panel without a card just fades.
    if (const Ref<SceneObject> card = panel.Object().Find("Card")) card->SetLocalScale(Vec3(Lerp(0.92f, 1, progress)));
}

// With `from` at 0 the clip plays the opening. With 1 both keys are equal, so it holds the panel
// fully open.
ClipPtr OpeningClip(std::string name, float from) {
    AnimationClip clip{.Name = std::move(name), .Length = 0.16f};
    clip.Animate<WidgetGroup>("", "Opening", ShowOpening, {{0, from}, {clip.Length, 1, Easing::Out}});
    return Share(std::move(clip));
}

GraphPtr BuildOpenGraph() {
    GraphBuilder graph("Panel");
    const auto layer = graph.Layer();
    const auto shown = layer.State(OpeningClip("Shown", 1));
    // The one transition, taken when the switcher's flag is set. It has no blend, as mixing in the
    // fully open state would spoil the start of the fade.
    shown.To(layer.State(OpeningClip("Opening", 0))).When(graph.Bool(MenuPanelManager::AnimKey)).Fade(0);
    return graph.Build();
}

}

Animator& AddRealTimeAnimator(SceneObject& object, GraphPtr graph, AvatarPtr avatar) {
    Animator& animator = object.Add<Animator>(std::move(graph), std::move(avatar));
    animator.Clock = AnimatorClock::Unscaled;
    animator.ApplyRootMotion = false;
    return animator;
}

GraphPtr GraphOf(AnimationClip clip) {
    // Reads the clip's name before the next line moves the clip away.
    GraphBuilder graph(clip.Name);
    graph.Layer().State(Share(std::move(clip)));
    return graph.Build();
}

Animator& AddOpenAnimator(SceneObject& panel) {
    // One graph serves all panels. Its clips address the animated object by an empty path and hold
    // no reference to a particular panel.
    static const GraphPtr graph = BuildOpenGraph();
    // The clips animate this group, so it has to be on the same object as the animator.
    panel.Add<WidgetGroup>();
    return AddRealTimeAnimator(panel, graph);
}

Animator& AddPanel(SceneObject& canvas, std::string name) {
    SceneObject& panel = Group(canvas, std::move(name));
    panel.SetActive(false);
    return AddOpenAnimator(panel);
}

MenuPanelManager& AddPanelSwitcher(SceneObject& canvas) {
    AddInterfaceSound(canvas, "PanelSwitch");
    return canvas.Add<MenuPanelManager>();
}

SceneObject& AddCard(SceneObject& panel, std::string title, Vec2 size) {
    Scrim(panel, "Scrim", 0.5f);
    SceneObject& card = Panel(panel, "Card", Centered(size));
    // The 240 taken off the width keeps a long title clear of the close button. On a card 1080
    // wide the title ends at 896 and the button begins at 946.
    Heading(card, "Title", At(Anchor::TopLeft, {56, -30}, {size.x - 240, 90}), std::move(title), 64, Anchor::Left);
    return card;
}

Button& AddCloseButton(SceneObject& card) {
    return IconButton(card, "Close", At(Anchor::TopRight, {-24, -22}, {110, 110}), Icon::Close);
}

Button& WithBackKey(Button& button) {
    button.Object().Add<BackButton>().OnlyOnTop = true;
    return button;
}

AudioSource& AddInterfaceSound(SceneObject& object, std::string_view sound) {
    AudioSource& source = object.Add<AudioSource>();
    source.SetClip(Sounds::Get(sound));
    object.Add<BaseSoundController>();
    return source;
}

void AddCounter(SceneObject& parent, std::string name, const Placement& place, Icon icon, PlayerInfoType counter) {
    SceneObject& pill = Plate(parent, std::move(name), place, HudPlate, 26).Object();
    Picture(pill, "Icon", Around(Anchor::Left, {22, 0}, {68, 68}), Icons::Colored(icon));
    PlayerIntInfoDisplay& display = pill.Add<PlayerIntInfoDisplay>();
    display.InfoType = counter;
    display.TextLink = Heading(pill, "Amount", Fill({64, 0, 22, 0}), "0", 36, Anchor::Right);
}

std::vector<Ref<SceneObject>> AddStars(SceneObject& parent, const Placement& place, int count) {
    SceneObject& row = Group(parent, "Stars", place);
    std::vector<Ref<SceneObject>> stars;
    for (int i = 0; i < count; ++i) {
        // Cells are fractions of the row, so the stars follow its size. Of three stars, the one
        // with index 1 spans from 1/3 to 2/3 of the width. A count of 0 skips the loop and gives
        // an empty list.
        const Placement cell = Fill({}, Vec2(i, 0) / Vec2(count, 1), Vec2(i + 1, 1) / Vec2(count, 1));
        Picture(row, "Empty", cell, Icons::Plain(Icon::Star), Colors::White.WithAlpha(0.2f));
        stars.push_back(Picture(row, "Star", cell, Icons::Colored(Icon::Star)).Object());
        // The caller lights a star by activating its entry; the faint one beneath stays visible
        // throughout.
        stars.back()->SetActive(false);
    }
    return stars;
}

}
