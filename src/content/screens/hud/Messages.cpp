/*
 * Adds the texts that come and go during play: log lines, a danger banner and a save failure
 * banner on the HUD, and a tooltip, an achievement card and a rating prompt on the overlay. The
 * banners, the tooltip and the prompt follow one pattern: a component on an object that stays
 * active holds a reference to a child that starts hidden. AddMessages needs the HUD group to
 * exist, while AddPopUps needs just the overlay and the UIGame.
 */
#include "content/screens/Links.h"
#include "content/screens/hud/HudParts.h"
#include "game/ui/DangerIndicator.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/RateUsManager.h"
#include "game/ui/UIDescriptor.h"
#include "game/ui/widgets/HideAfter.h"
#include "game/ui/widgets/SaveFailureBanner.h"

namespace Content {

using namespace Ui;

namespace {

constexpr Vec2 LogLineSize{620, 46};
constexpr int SecondsBeforeRatePrompt = 600;
// Handed to HideAfter on the achievement card.
constexpr float AchievementShownFor = 4;  ///< Seconds of real time.
/// As wide as the room beside the 900-unit reward panel that opens with it, on the narrowest canvas.
constexpr Vec2 AchievementSize{(1920 - 900) / 2 - Margin - TopCentre::Gap, RightEdge::AchievementHeight};

// Builds the template for one line. The label sits on the root itself, and its text stays empty
// until a line is made from it.
void BuildLogLine(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(LogLineSize);
    Label& label = root.Add<Label>("", 36);
    label.Alignment = Anchor::Left;
    label.Weight = FontWeight::Black;
    label.OutlineWidth = 0.09f;
}

void AddLog(Scene& scene) {
    // The start position and the panel share this placement, 34 units below the 300-unit minimap,
    // so a line begins where the stack lies.
    const Placement underMap = At(Anchor::TopLeft, {Margin + 6, -Margin - MinimapSize - 34}, LogLineSize);
    // Not on the HUD, or hiding that would end the lines' timers.
    InGameLogManager& log = scene.Add("InGameLog").Add<InGameLogManager>();
    log.TextSample = Template::Shared("LogLine", BuildLogLine);
    log.StartTextPosition = Group(Hud(scene), "LogStart", underMap).Get<Widget>();
    log.InGameLogPanel = Group(Hud(scene), "Log", underMap);
    log.InGameLogPanel->Add<StackLayout>();
}

void AddDangerBanner(SceneObject& hud) {
    // The indicator goes on the outer group and not on the banner, so hiding the banner leaves the
    // component's own object active.
    DangerIndicator& danger = Group(hud, "Danger").Add<DangerIndicator>();
    SceneObject& banner =
        Plate(danger.Object(), "Banner", At(Anchor::Top, {0, -TopCentre::DangerTop}, {720, TopCentre::DangerHeight}),
              Palette::Health, 26)
            .Object();
    banner.SetActive(false);
    Picture(banner, "Icon", At(Anchor::Left, {20, 0}, {64, 64}), Icons::Colored(Icon::Warning));
    danger.Panel = banner;
    danger.Text = Heading(banner, "Text", Fill({100, 0, 28, 0}), "", 42);
    danger.Duration = 0.45f;
    danger.MinAlpha = 0.35f;
}

void AddSaveFailureBanner(SceneObject& hud) {
    // Split like the danger banner, with the component outside the part that is hidden. Its top
    // and height come from TopCentre, which keeps the rows at the top of the screen apart; change
    // them there.
    SaveFailureBanner& warning = Group(hud, "SaveFailure").Add<SaveFailureBanner>();
    SceneObject& banner =
        Plate(warning.Object(), "Banner", At(Anchor::Top, {0, -TopCentre::WarningTop}, {780, TopCentre::WarningHeight}),
              HudPlate, 22)
            .Object();
    banner.SetActive(false);
    Picture(banner, "Icon", At(Anchor::Left, {18, 0}, {48, 48}), Icons::Colored(Icon::Warning));
    warning.Panel = banner;
    warning.Text = Text(banner, "Text", Fill({76, 0, 20, 0}), "", 32);
}

void AddTooltip(SceneObject& overlay) {
    UIDescriptor& tooltip = Group(overlay, "Tooltip", Centered({420, 130})).Add<UIDescriptor>();
    tooltip.Container = Plate(tooltip.Object(), "Body", Fill(), Palette::Panel.WithAlpha(0.92f)).Object();
    // Hides the body alone; the UIDescriptor's object remains active.
    tooltip.Container->SetActive(false);
    tooltip.DescriptionText = Paragraph(*tooltip.Container, "Text", Fill(Insets::All(16)), "", 30);
}

// Unlike the other pop-ups, the card carries its timer itself and starts inactive as a whole. The
// caller stores it in the UIGame, which is how it can be reached later.
SceneObject& AddAchievementPopUp(SceneObject& overlay) {
    SceneObject& card =
        Panel(overlay, "Achievement", At(Anchor::TopRight, {-Margin, -RightEdge::AchievementTop}, AchievementSize));
    card.SetActive(false);
    // It only tells: a tap on it goes to whatever lies under it, such as a development build's cheats.
    card.Get<Widget>()->BlocksTouches = false;
    card.Add<HideAfter>().Seconds = AchievementShownFor;
    Picture(card, "Picture", At(Anchor::Left, {16, 0}, {84, 84}), Icons::Colored(Icon::Trophy));
    Text(card, "Caption", Fill({120, 10, 24, 62}), "Achievement unlocked", 28, Anchor::Left).Tint = Palette::Amber;
    Heading(card, "AchevmentNameText", Fill({120, 44, 24, 8}), "", 42, Anchor::Left);
    return card;
}

void AddRatePrompt(SceneObject& overlay) {
    SceneObject& owner = Group(overlay, "RateUs");
    RateUsManager& rate = owner.Add<RateUsManager>();
    rate.StorePagePrefix = Links::StorePagePrefix;
    // With no store page prefix there is nowhere to send the player, so the timer gets -1 in place
    // of 600 seconds, which is ten minutes.
    owner.Add<TimerBehavior>().totalseconds = Links::StorePagePrefix.empty() ? -1 : SecondsBeforeRatePrompt;

    SceneObject& card = Panel(owner, "RatePrompt", At(Anchor::Top, {0, -140}, {760, 330}));
    card.SetActive(false);
    rate.rateDialog = card;
    Heading(card, "Title", At(Anchor::Top, {0, -26}, {680, 64}), "Enjoying Varnok City?", 48);
    // Decoration: all five stars are switched on at once and none has a click handler. The answer
    // comes from the two buttons below.
    for (const Ref<SceneObject>& star : AddStars(card, At(Anchor::Top, {0, -98}, {360, 68}), 5)) star->SetActive(true);
    TextButton(card, "Later", At(Anchor::BottomLeft, {36, 30}, {330, 110}), "LATER")
        .Clicked.Subscribe(&rate, &RateUsManager::NoBtn);
    TextButton(card, "Rate", At(Anchor::BottomRight, {-36, 30}, {330, 110}), "RATE IT", Style::Primary)
        .Clicked.Subscribe(&rate, &RateUsManager::YesBtn);
}

}

void AddMessages(Scene& scene) {
    AddLog(scene);
    AddDangerBanner(Hud(scene));
    AddSaveFailureBanner(Hud(scene));
}

void AddPopUps(SceneObject& overlay, UIGame& game) {
    AddTooltip(overlay);
    game.achievmentUI = AddAchievementPopUp(overlay);
    AddRatePrompt(overlay);
}

}
