#include "content/screens/hud/HudParts.h"
#include "game/missions/dialogs/DialogManager.h"

namespace Content {

using namespace Ui;

namespace {

constexpr Vec2 DialogCard{1560, 340};
constexpr float ContinueSize = 200;

void AddDialogPanel(SceneObject& canvas, UIGame& game) {
    Animator& panel = AddPanel(canvas, "Dialog");
    Scrim(panel.Object(), "Scrim", 0.25f);
    SceneObject& card = Panel(panel.Object(), "Card", At(Anchor::Bottom, {0, 60}, DialogCard));

    // On the canvas, which is active from the start, so that the manager is there before any quest begins.
    DialogManager& dialogs = canvas.Add<DialogManager>();
    dialogs.DialogPanel = panel.Object();
    dialogs.MenuManager = game.PanelManager;
    dialogs.ActorText = Heading(card, "Actor", At(Anchor::TopLeft, {56, -28}, {900, 64}), "", 46, Anchor::Left);
    dialogs.ActorText->Tint = Palette::Amber;
    const float lineWidth = DialogCard.x - 112 - ContinueSize - 40;
    dialogs.DialogText =
        Paragraph(card, "Line", At(Anchor::TopLeft, {56, -104}, {lineWidth, 200}), "", 42, Anchor::TopLeft);

    Button& next = IconButton(card, "Continue", At(Anchor::Right, {-56, 0}, Vec2(ContinueSize)), Icon::Next,
                              Style::Primary);
    BindKey(next.Object(), "Space");
    next.Clicked.Subscribe(&dialogs, &DialogManager::Continue);
}

}

void AddStoryPanels(Scene& scene, UIGame& game) {
    // Over the dialogs and pop-ups of the overlay: a story line stops the game and must be read first.
    SceneObject& canvas = AddCanvas(*scene.Find("UI"), "Story", OverlayOrder + 1).Object();
    AddDialogPanel(canvas, game);
}

}
