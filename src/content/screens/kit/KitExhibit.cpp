/*
 * Shows the widget kit in the gallery as two entries, a sheet of sample controls on one canvas and
 * a picture of each icon. The Exhibit at the end ties them together by giving the Studio the
 * functions that build them. The controls are not connected to any game logic, and their values
 * are fixed so that partly filled and disabled states can be seen.
 */
#include "content/gallery/Exhibit.h"
#include "content/screens/kit/Ui.h"

namespace Content {

namespace {

void AddSampleDialog(SceneObject& screen) {
    using namespace Ui;
    SceneObject& card = Panel(screen, "Card", At(Anchor::Left, {60, 0}, {900, 960}));
    Heading(card, "Title", At(Anchor::Top, {0, -30}, {800, 80}), "The widget kit", 64);
    Paragraph(card, "Body", At(Anchor::Top, {0, -120}, {780, 130}),
              "Text wraps, takes <color=FFB22E>colour tags</color> and shrinks rather than being cut off. Привет!");
    TextButton(card, "Play", At(Anchor::TopLeft, {60, -270}, {370, 110}), "PLAY", Style::Primary, Icon::Play);
    TextButton(card, "Settings", At(Anchor::TopRight, {-60, -270}, {370, 110}), "SETTINGS", Style::Normal,
               Icon::Settings);
    TextButton(card, "Buy", At(Anchor::TopLeft, {60, -400}, {240, 110}), "BUY", Style::Good);
    // Has the same style as the button before it but is not interactable, so the two looks can be
    // compared side by side.
    TextButton(card, "Sold", At(Anchor::Top, {0, -400}, {240, 110}), "SOLD", Style::Good).Interactable = false;
    IconButton(card, "Close", At(Anchor::TopRight, {-60, -400}, {110, 110}), Icon::Close, Style::Bad);
    SliderControl(card, "Volume", At(Anchor::TopLeft, {40, -550}, {480, 70})).SetValue(0.6f);
    Switch(card, "On", At(Anchor::TopRight, {-210, -550}, {130, 68}), true);
    Switch(card, "Off", At(Anchor::TopRight, {-60, -550}, {130, 68}));
    Bar(card, "Health", At(Anchor::Top, {0, -650}, {780, 32}), Palette::Health).SetValue(0.7f);

    // Five cells of 170 with gaps of 16 need 914 units, more than the 780 of the list, so the
    // sample also shows a row that is too long for its frame.
    SceneObject& cells = List(card, "List", At(Anchor::Bottom, {0, 50}, {780, 180}), true).Content->Object();
    StackLayout& row = cells.Add<StackLayout>();
    row.Direction = StackDirection::Right;
    row.Spacing = 16;
    row.FitsContent = true;
    for (Icon icon : {Icon::Money, Icon::Gem, Icon::Heart, Icon::Star, Icon::Bolt}) {
        SceneObject& cell = Plate(cells, "Cell", Centered({170, 180}), Raised).Object();
        Picture(cell, "Icon", Centered({110, 110}), Icons::Colored(icon));
    }
}

void AddSampleControls(SceneObject& screen) {
    using namespace Ui;
    SceneObject& base =
        Picture(screen, "Base", Around(Anchor::BottomRight, {-680, 240}, {300, 300}), Skin::StickBase()).Object();
    // The offset shows the stick pushed aside by 50 units. With its own radius of 70 the thumb
    // reaches 120 from the centre and stays within the base's 150.
    Picture(base, "Thumb", Centered({140, 140}, {40, 30}), Skin::StickThumb());
    BindKey(RoundButton(screen, "Jump", Around(Anchor::BottomRight, {-400, 150}, {150, 150}), Icon::Jump).Object(),
            "Space");
    BindKey(RoundButton(screen, "Punch", Around(Anchor::BottomRight, {-180, 220}, {210, 210}), Icon::Punch).Object(),
            "F");
    Image& reload =
        Picture(screen, "Reload", Around(Anchor::BottomRight, {-180, 220}, {210, 210}), Skin::Ring(), Palette::Amber);
    reload.Type = ImageType::Filled;
    reload.Fill = FillMethod::ClockwiseFromTop;
    reload.FillAmount = 0.3f;
    Heading(screen, "Large", At(Anchor::TopRight, {-60, -100}, {800, 200}), "Varnok 42", 160);
    Text(screen, "Small", At(Anchor::TopRight, {-60, -320}, {800, 40}), "Small print stays readable over the sky.", 24);
}

void BuildWidgetSheet(Scene& scene) {
    SceneObject& screen = AddCanvas(scene.Add("UI"), "Canvas").Object();
    screen.Add<Image>(nullptr, Palette::Glass);
    AddSampleDialog(screen);
    AddSampleControls(screen);
}

std::vector<TexturePtr> PaintIcons() {
    std::vector<TexturePtr> pictures;
    // Starts at 0 to leave out Icon::None, which is -1 and has no sprite to take a picture from.
    // The loop relies on the values having no gaps and on Bicycle being the last one, so an icon
    // added after it needs a new bound here.
    for (int icon = 0; icon <= static_cast<int>(Icon::Bicycle); ++icon)
        pictures.push_back(Icons::Colored(static_cast<Icon>(icon))->Picture);
    return pictures;
}

// Constructed with the other globals of the program, before anything calls it by name. The lambda
// only receives the Studio and lists what to show.
const Exhibit kit("widgets", [](Studio& studio) {
    studio.Screen("sheet", BuildWidgetSheet);
    studio.Pictures("icons", PaintIcons);
});

}

}
