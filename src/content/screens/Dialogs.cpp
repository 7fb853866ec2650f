/*
 * Builds two hidden pop-ups on the overlay canvas, a yes/no question and a waiting notice. Both
 * follow one pattern: an active group carries the controller component, and the controller holds a
 * reference to an inactive scrim with the visible parts. Showing a pop-up is thus a matter of
 * activating the scrim, while the component stays reachable.
 */
#include "content/modelling/Canvas.h"
#include "content/screens/Panels.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/ui/widgets/GifAnimator.h"

namespace Content {

using namespace Ui;

namespace {

/// Three dots, of which one after another hops.
std::vector<GifImage> PaintWaitingDots() {
    // Frames 0 to 2 raise the dot of the same number from y 60 to y 34. Frame 3 matches no dot, so
    // all three rest before the next round.
    std::vector<GifImage> frames;
    for (int frame = 0; frame < 4; ++frame) {
        Canvas canvas(192, 96);
        for (int dot = 0; dot < 3; ++dot) {
            const bool up = dot == frame;
            canvas.Fill(Figures::Circle({36 + 60 * dot, up ? 34 : 60}, 20), up ? Palette::Amber : Colors::White);
        }
        frames.push_back({MakeSprite(canvas.Build(), "Waiting"), 0.1f});
    }
    return frames;
}

}

// The card is given no height, since its layout fits it to the rows. Across, 1060 less 48 of
// padding on both sides leaves 964, so two answers of 464 stand 36 apart.
void AddYesNoDialog(SceneObject& overlay) {
    UniversalYesNoPanel& dialog = Group(overlay, "YesNo").Add<UniversalYesNoPanel>();
    dialog.Content = Scrim(dialog.Object(), "Dialog");
    dialog.Content->SetActive(false);

    SceneObject& card = Panel(*dialog.Content, "Card", Centered({1060, 0}));
    StackLayout& rows = card.Add<StackLayout>();
    rows.Padding = Insets::All(48);
    rows.Spacing = 16;
    rows.FillsAcross = rows.FitsContent = true;

    dialog.HeaderText = Heading(card, "Header", Centered({0, 76}), "", 60);
    dialog.HeaderText->Tint = Palette::Amber;
    dialog.HeaderContent = dialog.HeaderText->Object();
    dialog.MessageText = Paragraph(card, "Message", Centered({0, 170}), "", 44);

    SceneObject& answers = Group(card, "Answers", Centered({0, 120}));
    dialog.NoButton = TextButton(answers, "No", At(Anchor::Left, {}, {464, 120}), "NO", Style::Normal, Icon::Close);
    dialog.YesButton = TextButton(answers, "Yes", At(Anchor::Right, {}, {464, 120}), "YES", Style::Good, Icon::Check);
    // The back key counts as a no.
    WithBackKey(*dialog.NoButton).Clicked.Subscribe(&dialog, &UniversalYesNoPanel::NoClick);
    dialog.YesButton->Clicked.Subscribe(&dialog, &UniversalYesNoPanel::YesClick);
    dialog.yesSprite = Icons::Plain(Icon::Check);
    dialog.noSprite = Icons::Plain(Icon::Close);
    dialog.ShowAdsSprite = Icons::Plain(Icon::Video);
    dialog.LoseMoneySprite = Icons::Plain(Icon::Money);
}

void AddWaitingPanel(SceneObject& overlay) {
    // Painted on the first call and kept for later ones.
    static const std::vector<GifImage> dots = PaintWaitingDots();
    WaitingPanelController& controller = Group(overlay, "Waiter").Add<WaitingPanelController>();
    SceneObject& panel = Scrim(controller.Object(), "Waiting", 0.9f);
    panel.SetActive(false);
    controller.PanelWaiting = panel;

    Heading(panel, "Text", Centered({800, 80}, {0, -70}), "Please wait");
    // Sits on the hidden panel itself, so it is active just while the panel is.
    GifAnimator& animation = panel.Add<GifAnimator>();
    animation.m_TargetImage = Picture(panel, "Dots", Centered({192, 96}, {0, 40}), dots.front().Frame);
    animation.m_Images = dots;
}

}
