/*
 * Adds the race's interface to the HUD and the overlay: place and lap readouts, a countdown and a
 * table of results. AddRaceInterface creates the UiRaceManager and hands it references to the
 * parts, which start hidden or empty. The countdown is a clip of timed calls on the Countdown
 * component, played by an animator when its flag is set. The "UI" tree must exist first, as the
 * HUD and the overlay are found by path.
 */
#include "content/screens/RaceScreens.h"

#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/ui/Layout.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/UiRaceManager.h"

namespace Content {

using namespace Ui;

namespace {

constexpr Vec2 ReadoutSize{230, TopCentre::RaceHeight};
// As wide as the table's list: the 860-unit card less 80 on both sides.
constexpr Vec2 LineSize{700, 72};
constexpr float CountdownStep = 1;  ///< Seconds between the numbers.

// Builds the template for one racer's line; the place and the name are left empty for RaceItemView
// to be filled in.
void BuildResultLine(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(LineSize);
    Plate(root, "Back", Fill(), Raised.WithAlpha(0.85f), 16);
    RaceItemView& line = root.Add<RaceItemView>();
    line.position = Heading(root, "Place", At(Anchor::Left, {16, 0}, {90, 60}), "", 44);
    line.position->Tint = Palette::Amber;
    line.racerName = Text(root, "Name", Fill({130, 6, 20, 6}), "", 38, Anchor::Left);
}

ResultTableInfoPanel& AddResultTable(SceneObject& overlay) {
    SceneObject& panel = Group(overlay, "RaceResults");
    // Hides the scrim and the card together, since both are children of this panel.
    panel.SetActive(false);
    Scrim(panel, "Scrim", 0.55f);
    SceneObject& card = Panel(panel, "Card", Centered({860, 780}));
    Heading(card, "Title", At(Anchor::Top, {0, -30}, {760, 70}), "Race results", 52);
    ResultTableInfoPanel& table = panel.Add<ResultTableInfoPanel>();
    table.raceItemViewPrefab = Template::Shared("RaceResultLine", BuildResultLine);
    // The list is 490 high (780 - 120 - 170), clear of the title above and the button below. Five
    // lines with their gaps take 5 * 72 + 4 * 12 = 408.
    table.raceItemViewHolder = Group(card, "Lines", Fill({80, 120, 80, 170}));
    StackLayout& stack = table.raceItemViewHolder->Add<StackLayout>();
    stack.Spacing = 12;
    stack.FillsAcross = true;
    TextButton(card, "Close", At(Anchor::Bottom, {0, 40}, {420, 110}), "CONTINUE", Style::Primary, Icon::Check)
        .Clicked.Subscribe(&table, [] { RaceManager::Instance()->DeInit(); });
    return table;
}

ClipPtr CountdownClip() {
    // The calls run at 0 s ("3"), 1 s ("2"), 2 s ("1") and 3 s ("GO!"). The last falls exactly on
    // the clip's length, so shortening the clip alone would cut it off.
    AnimationClip clip{.Name = "Countdown", .Length = 3 * CountdownStep};
    const AudioClipPtr beep = Sounds::Get("CountdownBeep"), go = Sounds::Get("CountdownGo");
    for (int step = 0; step < 3; ++step) {
        const float time = CountdownStep * static_cast<float>(step);
        clip.Call(time, &Countdown::SetText, std::to_string(3 - step));
        clip.Call(time, &Countdown::SetAudio, beep);
    }
    clip.Call(clip.Length, &Countdown::SetText, std::string("GO!"));
    clip.Call(clip.Length, &Countdown::SetAudio, go);
    return Share(std::move(clip));
}

/// Idle shows nothing; "StartCountdown" plays the numbers once.
GraphPtr CountdownGraph(const ClipPtr& counting) {
    AnimationClip idle{.Name = "Idle", .Length = 0.1f};
    // Clears the text on entering the idle state, which is what takes "GO!" off the screen.
    idle.Call(0, &Countdown::SetText, std::string());
    GraphBuilder graph("Countdown");
    const auto layer = graph.Layer();
    const auto rest = layer.State(Share(std::move(idle)));
    const auto count = layer.State(counting);
    const auto start = graph.Bool("StartCountdown");
    // Both transitions depend on the flag alone: the count does not return to idle by itself, so
    // "GO!" stays until the flag is cleared.
    rest.To(count).When(start).Fade(0);
    count.To(rest).When(!start).Fade(0);
    return graph.Build();
}

void AddCountdown(SceneObject& hud, UiRaceManager& race) {
    SceneObject& object = Group(hud, "Countdown", Centered({600, 280}, {0, 160}));
    Countdown& countdown = object.Add<Countdown>();
    countdown.text = Heading(object, "Text", Fill(), "", 220);
    countdown.text->Tint = Palette::Amber;
    countdown.audioSource = AddInterfaceSound(object, "CountdownBeep");
    // The graph below plays this same clip, so the length the UiRaceManager sees matches what is
    // on screen.
    race.animationCountdown = CountdownClip();
    Animator& animator = object.Add<Animator>(CountdownGraph(race.animationCountdown));
    animator.ApplyRootMotion = false;
    race.countdown = animator;
}

}

void AddRaceInterface(Scene& scene) {
    SceneObject& hud = Hud(scene);
    UiRaceManager& race = Group(hud, "Race").Add<UiRaceManager>();
    SceneObject& readouts = race.Object();
    // Outlined figures over the world, in their row below the stars and above the timer.
    constexpr float Top = -TopCentre::RaceTop;
    // Offsets of 123 either way (230 / 2 + 8) put the two readouts side by side around the middle,
    // 16 units apart.
    race.racePositionView =
        Heading(readouts, "Position", At(Anchor::Top, {-ReadoutSize.x / 2 - 8, Top}, ReadoutSize), "", 72);
    race.lapNumberView = Heading(readouts, "Lap", At(Anchor::Top, {ReadoutSize.x / 2 + 8, Top}, ReadoutSize), "", 56);
    race.lapNumberView->Tint = Palette::Amber;
    race.racePositionView->Object().SetActive(false);
    race.lapNumberView->Object().SetActive(false);
    AddCountdown(readouts, race);
    race.resultTableInfoPanelView = AddResultTable(*scene.Find("UI/Overlay"));
}

}
