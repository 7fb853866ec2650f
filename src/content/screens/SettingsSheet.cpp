/*
 * Fills the settings sheet with six captioned rows, stacked by a layout, and connects their
 * controls to the quality, traffic, sound and tutorial components. A control's component usually
 * sits on the control's own object and is subscribed to its change event. The `inWorld` flag
 * travels down as ApplyNow for the graphics rows and decides whether the last row is split in two
 * for auto-aim.
 */
#include "content/screens/Panels.h"
#include "game/core/quality/QualityWidgets.h"
#include "game/core/sound/SoundSettings.h"
#include "game/ui/tutorial/TrainingManager.h"
#include "game/world/traffic/TrafficSlider.h"

namespace Content {

using namespace Ui;

namespace {

constexpr float RowHeight = 110;
// Width of the left column with icon and caption. The caption starts at 96 and is 264 wide, so it
// ends at 360, just short of the controls.
constexpr float CaptionWidth = 370;
constexpr Vec2 SwitchSize{130, 68};

void AddCaption(SceneObject& row, Icon icon, std::string caption) {
    Picture(row, "Icon", At(Anchor::Left, {24, 0}, {52, 52}), Icons::Plain(icon), MutedText);
    Text(row, "Caption", At(Anchor::Left, {96, 0}, {CaptionWidth - 106, 60}), std::move(caption), 38, Anchor::Left);
}

SceneObject& AddRow(SceneObject& sheet, Icon icon, const std::string& caption) {
    // Has no width of its own, because the sheet's layout stretches rows across.
    SceneObject& row =
        Plate(sheet, caption + " row", Centered({0, RowHeight}), Colors::White.WithAlpha(0.05f), 22).Object();
    AddCaption(row, icon, caption);
    return row;
}

Slider& AddRowSlider(SceneObject& row, std::string name, float rightMargin = 16) {
    return SliderControl(row, std::move(name), Fill({CaptionWidth - 20, 0, rightMargin, 0}));
}

Toggle& AddRowSwitch(SceneObject& row, std::string name) {
    return Switch(row, std::move(name), At(Anchor::Right, {-24, 0}, SwitchSize), true);
}

// The button carries two faces, its own label for the off state and a highlighted copy for the
// chosen one. QualityButton holds both.
void AddPresets(SceneObject& row, bool applyNow) {
    constexpr Vec2 Size{164, 86};
    for (const QualityLvls preset : EnumValues<QualityLvls>()) {
        const std::string name = EnumName(preset);
        // The place follows from the enum's number, not from a loop count, so a gap in the numbers
        // would leave a gap in the row. Number 2 starts at 370 + 2 * 176 = 722.
        const Vec2 offset(CaptionWidth + static_cast<int>(preset) * (Size.x + 12), 0);
        Button& button = TextButton(row, name, At(Anchor::Left, offset, Size), name);
        QualityButton& quality = button.Object().Add<QualityButton>();
        quality.QualityLvl = preset;
        quality.ApplyNow = applyNow;
        // Fetched before "Chosen" is added, which brings a label of its own.
        quality.OffStateObject = button.Object().Find("Text");
        quality.OnStateObject = TextButton(button.Object(), "Chosen", Fill(), name, Style::Primary).Object();
        // The copy covers the whole button. It must let touches through, or taps would land on it
        // and not on the button that is subscribed below.
        quality.OnStateObject->Add<WidgetGroup>().TakesTouches = false;
        button.Clicked.Subscribe(&quality, &QualityButton::SetQualityLvl);
    }
}

void AddViewDistance(SceneObject& row, bool applyNow) {
    Slider& slider = AddRowSlider(row, "ViewDistance");
    QualitySlider& distance = slider.Object().Add<QualitySlider>();
    distance.ApplyNow = applyNow;
    slider.Changed.Subscribe(&distance, &QualitySlider::ChangeValue);
}

void AddDensity(SceneObject& row) {
    Slider& slider = AddRowSlider(row, "Density");
    slider.WholeNumbers = true;
    slider.SetRange(QualityManager::MinCountPedestrians, QualityManager::MaxCountPedestrians);
    slider.Changed.Subscribe(&slider.Object().Add<TrafficSlider>(), &TrafficSlider::ChangeDensity);
}

void AddVolume(SceneObject& row, SoundManager::SoundType type) {
    // The margin of 170 leaves room for the switch, which is 130 wide and stands 24 from the edge,
    // with 16 to spare between them.
    Slider& slider = AddRowSlider(row, EnumName(type) + "Volume", SwitchSize.x + 40);
    slider.Object().Add<SoundSliderController>().SoundType = type;
    // The scene needs its sound manager before the sheet is built, since the slider subscribes
    // straight to it.
    LocalSoundManager& volumes = *row.OwningScene()->Get<LocalSoundManager>();
    const bool music = type == SoundManager::SoundType::Music;
    slider.Changed.Subscribe(&volumes, music ? &LocalSoundManager::SetMusicVolume : &LocalSoundManager::SetSoundVolume);

    Toggle& toggle = AddRowSwitch(row, EnumName(type));
    SoundButtonToggle& mute = toggle.Object().Add<SoundButtonToggle>();
    mute.Type = type;
    // Ties the switch to the slider of the same sound type, so the slider has to be made first.
    mute.ValueSlider = slider;
    toggle.Changed.Subscribe(&mute, &SoundButtonToggle::ToggleAction);
}

// With auto-aim the row splits into halves with a gap of 5 percent. The hints switch then goes
// into the left half, next to the caption that AddRow placed there; otherwise it uses the whole
// row.
void AddAids(SceneObject& row, bool withAutoAim) {
    SceneObject& left = withAutoAim ? Group(row, "Left", Fill({}, {0, 0}, {0.5f, 1})) : row;
    Toggle& hints = AddRowSwitch(left, "Hints");
    hints.Changed.Subscribe(&hints.Object().Add<TrainingToggle>(), &TrainingToggle::ToggleAction);
    if (!withAutoAim) return;

    SceneObject& right = Group(row, "Right", Fill({}, {0.55f, 0}, {1, 1}));
    AddCaption(right, Icon::Aim, "Auto-aim");
    // Not subscribed here. It is found by its name and wired elsewhere.
    AddRowSwitch(right, "AutoAim");
}

}

void AddSettings(SceneObject& sheet, bool inWorld) {
    StackLayout& rows = sheet.Add<StackLayout>();
    // Six rows of 110 and five gaps of 20 make 760, exactly the sheet's height. Another row needs
    // a taller sheet or smaller rows.
    rows.Spacing = 20;
    rows.FillsAcross = true;

    AddPresets(AddRow(sheet, Icon::Settings, "Graphics"), inWorld);
    AddViewDistance(AddRow(sheet, Icon::Eye, "View distance"), inWorld);
    AddDensity(AddRow(sheet, Icon::Car, "Traffic"));
    AddVolume(AddRow(sheet, Icon::Sound, "Sound"), SoundManager::SoundType::Sound);
    AddVolume(AddRow(sheet, Icon::Music, "Music"), SoundManager::SoundType::Music);
    AddAids(AddRow(sheet, Icon::Tap, "Hints"), inWorld);
}

}
