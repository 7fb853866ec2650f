/*
 * Builds a scene of one camera and one dialog, which shows the given reason and offers only to
 * quit. It calls none of the service builders, so it stands without the profile and counter
 * managers.
 */
#include "content/scenes/GameScenes.h"
#include "content/screens/Panels.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"

namespace Content {

using namespace Ui;

void BuildStoreProblemScene(Scene& scene, const std::string& reason) {
    Camera& camera = scene.Add("Camera").Add<Camera>();
    camera.Clear = CameraClear::Color;
    camera.Background = Palette::Panel;

    SceneObject& canvas = AddCanvas(scene.Add("UI"), "Canvas").Object();
    // The height of 0 is only a start: FitsContent grows the card to its rows. At their given
    // heights that is 416, plus 60 of spacing and 96 of padding, or 572.
    SceneObject& card = Panel(Scrim(canvas, "Dialog"), "Card", Centered({1200, 0}));
    StackLayout& rows = card.Add<StackLayout>();
    rows.Padding = Insets::All(48);
    rows.Spacing = 20;
    rows.FillsAcross = rows.FitsContent = true;

    Heading(card, "Header", Centered({0, 76}), "Your progress cannot be kept", 60).Tint = Palette::Amber;
    Paragraph(card, "Message", Centered({0, 120}), reason, 36);
    Paragraph(card, "Advice", Centered({0, 100}),
              "Free some space on the disk, or choose another folder with --data-dir, and start the game again.", 36)
        .Tint = MutedText;
    SceneObject& answers = Group(card, "Answers", Centered({0, 120}));
    // Only raises a request; the button does not end the process itself.
    WithBackKey(TextButton(answers, "Quit", Centered({464, 120}), "QUIT", Style::Primary, Icon::Close))
        .Clicked.Subscribe([] { Device::Current().QuitRequested = true; });
}

}
