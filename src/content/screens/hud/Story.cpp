#include "content/screens/hud/HudParts.h"
#include "engine/animation/AnimationClip.h"
#include "game/missions/cutscenes/CutscenePanel.h"
#include "game/missions/dialogs/DialogContinueCue.h"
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
    DialogContinueCue& cue = next.Object().Add<DialogContinueCue>();
    cue.Dialogs = dialogs;
    cue.Icon = next.Object().Find("Icon")->Get<Image>();
}

/// Bars above and below, and under them the picture that fades.
void AddCutscenePanel(SceneObject& canvas, UIGame& game) {
    constexpr float BarHeight = 120;
    // No opening fade: the picture may have to stay black from one cutscene to the next.
    SceneObject& screen = Group(canvas, "Cutscene");
    screen.SetActive(false);
    Animator& panel = AddRealTimeAnimator(screen, GraphOf({.Name = "Shown", .Length = 1}));
    CutscenePanel& cutscenes = panel.Object().Add<CutscenePanel>();
    cutscenes.CutsceneAnimator = panel;
    cutscenes.mainAnimator = game.GamePanel;
    cutscenes.MenuManager = game.PanelManager;
    panel.Object().Add<Image>().Tint = Colors::Clear;

    for (const float edge : {0.f, 1.f}) {
        Widget& bar = *Plate(panel.Object(), edge ? "Top" : "Bottom", Fill({}, {0, edge}, {1, edge}),
                             Palette::Black.WithAlpha(0.9f), 0)
                           .Object()
                           .Get<Widget>();
        bar.SetPivot({0.5f, edge});
        bar.SetSizeDelta({0, BarHeight});
    }
}

}

void AddStoryPanels(Scene& scene, UIGame& game) {
    // Over the dialogs and pop-ups of the overlay: a story line stops the game and must be read first.
    SceneObject& canvas = AddCanvas(*scene.Find("UI"), "Story", OverlayOrder + 1).Object();
    AddCutscenePanel(canvas, game);
    AddDialogPanel(canvas, game);
}

}
