/*
 * Builds the two quest screens, the card shown when a quest is complete and the list of running
 * quests, and connects their buttons. The card lives on the overlay and the list is a game panel
 * reached from the pause menu. Both are wired to their managing components here, which get their
 * widgets, line templates and records as fields. The overlay, the pause card and UIGame are looked
 * up in the scene, so they have to be there before AddQuestScreens runs.
 */
#include "content/quests/Quests.h"

#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "game/missions/quests/ui/QwestCompletePanel.h"
#include "game/missions/quests/ui/QwestPanelManager.h"
#include "game/ui/UIGame.h"

namespace Content {

namespace {

using namespace Ui;

constexpr Vec2 CompleteCard{900, 640};
// Fits the completion card: 900 less a margin of 40 on either side leaves 820 for lines of 760.
constexpr Vec2 LineSize{760, 64};
constexpr Vec2 ListCard{1500, 900};
// Fits the list card in the same way: 1500 less twice 56 leaves 1388.
constexpr Vec2 RecordSize{1300, 120};

Template CompleteTextLine() {
    return Template::Shared("QuestCompleteText", [](SceneObject& root) {
        root.Add<Widget>().SetSizeDelta(LineSize);
        auto& line = root.Add<QwestCompleteLineContent>();
        line.TextSample = Heading(root, "Text", Fill(), "", 48);
    });
}

Template CompleteImageLine() {
    return Template::Shared("QuestCompleteImage", [](SceneObject& root) {
        // As tall as the picture, where a text line has 64, so that the stack leaves it enough
        // room.
        root.Add<Widget>().SetSizeDelta({LineSize.x, 150});
        auto& line = root.Add<QwestCompleteLineContent>();
        line.ImageSample = Picture(root, "Image", Centered({150, 150}), nullptr);
    });
}

/// Below the dialogs, which are read first, and above everything of the HUD.
void AddCompletePanel(Scene& scene) {
    SceneObject& overlay = *scene.Find("UI/Overlay");
    SceneObject& panel = Group(overlay, "MissionComplete");
    Scrim(panel, "Scrim", 0.55f);
    SceneObject& card = Panel(panel, "Card", Centered(CompleteCard));

    // Sits on the overlay and not on the panel it shows, so hiding the panel leaves the
    // component's own object active.
    QwestCompletePanel& complete = overlay.Add<QwestCompletePanel>();
    complete.MissionCompletePanel = panel;
    complete.HeaderText = Heading(card, "Header", At(Anchor::Top, {0, -36}, {CompleteCard.x - 80, 90}), "", 64);
    complete.HeaderText->Tint = Palette::Amber;
    // The margins clear the header, which ends 126 below the top, and the button, which reaches
    // 160 above the bottom.
    SceneObject& lines = Group(card, "Lines", Fill({40, 150, 40, 170}));
    auto& stack = lines.Add<StackLayout>();
    stack.Spacing = 8;
    stack.Alignment = Anchor::Top;
    complete.ContentContainer = lines;
    complete.LineWithTextSample = CompleteTextLine();
    complete.LineWithImageSample = CompleteImageLine();

    Button& close =
        TextButton(card, "Collect", At(Anchor::Bottom, {0, 40}, {360, 120}), "COLLECT", Style::Primary, Icon::Check);
    close.Clicked.Subscribe(&complete, &QwestCompletePanel::HideQwestInfo);
    panel.SetActive(false);
}

// Reads the panel's defaultSprite, so that has to be set before the first record is made.
QwestUIRecord& AddRecord(SceneObject& list, std::string name, const QwestPanelManager& panel) {
    SceneObject& row = Group(list, std::move(name), Centered(RecordSize));
    row.Add<Image>(panel.defaultSprite, Palette::Amber.WithAlpha(0.45f)).BorderScale = 18 / Skin::Corner;
    // The right margin of 300 keeps the text off the two buttons, which reach 260 in from the
    // right edge.
    Paragraph(row, "Status", Fill({36, 12, 300, 12}), "", 36, Anchor::Left);
    // Added ahead of the buttons, because their clicks are bound to it.
    QwestUIRecord& record = row.Add<QwestUIRecord>();
    IconButton(row, "Mark", At(Anchor::Right, {-150, 0}, {110, 110}), Icon::Pin)
        .Clicked.Subscribe(&record, &QwestUIRecord::RecordClick);
    IconButton(row, "GiveUp", At(Anchor::Right, {-20, 0}, {110, 110}), Icon::Close, Style::Bad)
        .Clicked.Subscribe(&record, &QwestUIRecord::CancelQwest);
    return record;
}

void AddQuestList(Scene& scene) {
    UIGame& game = *scene.Get<UIGame>();
    Animator& panel = AddGamePanel(scene, "Quests");
    SceneObject& card = AddCard(panel.Object(), "Quests", ListCard);
    Button& back = AddCloseButton(card);
    // PanelManager and PausePanel are read at the click and not while the screen is being built.
    WithBackKey(back).Clicked.Subscribe(&game, [&game] { game.PanelManager->OpenPanel(game.PausePanel); });

    SceneObject& arrow = Group(card, "Arrow", At(Anchor::TopRight, {-160, -34}, {420, 90}));
    Text(arrow, "Label", At(Anchor::Left, {0, 0}, {240, 80}), "Arrow", 40, Anchor::Left);
    Switch(arrow, "ArrowToggle", At(Anchor::Right, {0, 0}, {150, 80})).Object().Add<QwestArrowToggle>();

    ScrollView& view = List(card, "List", Fill({56, 150, 56, 40}));
    auto& stack = view.Content->Object().Add<StackLayout>();
    stack.Spacing = 14;
    // The content grows with its rows. The view is 710 high and a row takes 120 and a gap of 14,
    // so six rows, at 790, no longer fit.
    stack.FitsContent = true;
    stack.Alignment = Anchor::Top;

    QwestPanelManager& manager = panel.Object().Add<QwestPanelManager>();
    // Both sprites are set before the loop below, since AddRecord uses one of them.
    manager.defaultSprite = Skin::RoundedFrame();
    manager.markSprite = Skin::Rounded();
    SceneObject& none = Text(view.Content->Object(), "NoQuest", Centered({RecordSize.x, RecordSize.y}),
                             "No quest running. Find a ! on the map, then walk into its gold ring.", 38)
                            .Object();
    // The notice for an empty list is record 0, which puts the line named Quest0 at 1, Quest1 at 2
    // and so on.
    manager.Records.push_back(none.Add<QwestUIRecord>());
    // A line for every quest, should the player take them all at once.
    for (int i = 0; i < StoryLength(); ++i) {
        manager.Records.push_back(AddRecord(view.Content->Object(), fmt::format("Quest{}", i), manager));
    }

    SceneObject& pause = *scene.Find("UI/Canvas/Pause/Card");
    TextButton(pause, "OpenQuests", At(Anchor::TopLeft, {56, -424}, {420, 120}), "QUESTS", Style::Normal, Icon::Quest)
        .Clicked.Subscribe(&panel, [&game, &panel] { game.PanelManager->OpenPanel(panel); });
}

}

void AddQuestScreens(Scene& scene) {
    AddCompletePanel(scene);
    AddQuestList(scene);
}

}
