/*
 * Builds the scrolling list of achievements, used by the pause menu's panel and by a list outside
 * the world. The list gets a controller, an empty holder and a template for its lines; the
 * template fills in the widget references of AchievementPanelItem, through which texts, progress
 * and status can be set later. AddAchievementsPanel wraps the in-world list in a card and ties it
 * to the pause panel.
 */
#include "content/screens/AchievementLists.h"

#include "content/quests/Achievements.h"
#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/missions/achievements/AchievementPanelItem.h"
#include "game/ui/UIGame.h"

namespace Content {

using namespace Ui;

namespace {

constexpr float LineHeight = 150;
constexpr float LineGap = 14;
constexpr float ProgressWidth = 300;
constexpr float StatusWidth = 150;  ///< Of the done and not-done marks, right of the progress.

/// Name and description on the left, progress and status on the right.
void BuildLine(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta({1000, LineHeight});
    Plate(root, "Back", Fill(), Raised.WithAlpha(0.85f), 20);
    AchievementPanelItem& line = root.Add<AchievementPanelItem>();
    line.AchievIcon = Picture(root, "Icon", At(Anchor::Left, {20, 0}, {110, 110}), nullptr);

    const float right = ProgressWidth + StatusWidth + 60;
    line.AchievName = Heading(root, "Name", Fill({150, 18, right, 76}), "", 40, Anchor::Left);
    line.AchievDescription = Text(root, "Description", Fill({150, 78, right, 18}), "", 28, Anchor::Left);
    line.AchievDescription->Tint = MutedText;

    // The bar ends 190 from the right edge, 16 clear of the status marks, and begins at 490, 20
    // clear of the texts.
    line.StatusSlider =
        Bar(root, "Progress", At(Anchor::Right, {-StatusWidth - 40, -14}, {ProgressWidth, 26}), Palette::Amber);
    line.StatusText =
        Heading(line.StatusSlider->Object(), "Count", At(Anchor::Top, {0, 50}, {ProgressWidth, 40}), "", 30);

    // This group and NotDone cover the same box and both are built active, so one has to be
    // switched off for the line to be readable.
    SceneObject& done = Group(root, "Done", At(Anchor::Right, {-24, 0}, {StatusWidth, 110}));
    Picture(done, "Icon", At(Anchor::Top, {0, 0}, {64, 64}), Icons::Colored(Icon::Check, Palette::Money));
    Heading(done, "Text", At(Anchor::Bottom, {0, 0}, {StatusWidth, 40}), "DONE", 28).Tint = Palette::Money;
    line.DoneContrainer = done;

    SceneObject& open = Group(root, "NotDone", At(Anchor::Right, {-24, 0}, {StatusWidth, 110}));
    Picture(open, "Icon", At(Anchor::Top, {0, 0}, {64, 64}), Icons::Plain(Icon::Lock), MutedText);
    Text(open, "Text", At(Anchor::Bottom, {0, 0}, {StatusWidth, 40}), "LOCKED", 26).Tint = MutedText;
    line.NotDoneContainer = open;
}

TemplateOf<AchievementPanelItem> LineTemplate() {
    return Template::Shared("AchievementLine", BuildLine);
}

}

void AddAchievementList(SceneObject& parent, const Placement& place, bool inWorld) {
    ScrollView& view = List(parent, "Achievements", place);
    // FitsContent makes the scrolled length follow the lines: ten of them take 10 * 150 + 9 * 14 =
    // 1626.
    StackLayout& stack = view.Content->Object().Add<StackLayout>();
    stack.Spacing = LineGap;
    stack.FillsAcross = true;
    stack.FitsContent = true;

    SceneObject& holder = view.Content->Object();
    // Exactly one of the two controllers is added; both get the same holder and line template, but
    // only the menu's is also given the events.
    if (inWorld) {
        AchievmentPanel& panel = view.Object().Add<AchievmentPanel>();
        panel.achievHolder = holder;
        panel.AchievPanelItem = LineTemplate();
        return;
    }
    AchievmentsViewController& menu = view.Object().Add<AchievmentsViewController>();
    menu.achievHolder = holder;
    menu.AchievPanelItem = LineTemplate();
    menu.GameEventManagerPrefab = GameEventsTemplate();
}

}

namespace Content {

void AddAchievementsPanel(const Scene& scene, UIGame& game, Button& opener) {
    Animator& panel = AddGamePanel(scene, "Achievements");
    SceneObject& card = AddCard(panel.Object(), "Achievements", {1660, 960});
    AddAchievementList(card, Fill({56, 144, 56, 48}), true);
    opener.Clicked.Subscribe(&panel, [&game, &panel] { game.PanelManager->OpenPanel(panel); });
    // Closing leads back to the pause panel, not straight into play. The field is read at the
    // click, so it may be set after this runs, but game must outlive the subscription.
    WithBackKey(AddCloseButton(card)).Clicked.Subscribe(&panel, [&game] {
        game.PanelManager->OpenPanel(game.PausePanel);
    });
}

}
