/*
 * Builds the weapon button of the HUD and the panel it opens, with one button for each weapon
 * slot. The panel starts inactive, and its ChooseWeaponPanel component receives the clicks of both
 * the HUD button and the close button. The slot buttons report to their own UIWeaponHelper
 * instead.
 */
#include "content/screens/hud/HudParts.h"
#include "engine/ui/touch/KeyBinding.h"
#include "game/ui/ChooseWeaponPanel.h"
#include "game/ui/widgets/HiddenInVehicle.h"
#include "game/ui/widgets/UIWeaponHelper.h"

namespace Content {

using namespace Ui;

namespace {

// The position in this list is the slot index given to UIWeaponHelper and also decides the number
// key, so reordering the names changes which slot they label.
constexpr const char* SlotNames[] = {"Fists", "Melee", "Sidearm", "Main", "Heavy", "Universal"};
constexpr const char* PanelKey = "Tab";

void AddSlotButton(SceneObject& grid, int index) {
    Button& button = BlankButton(grid, fmt::format("Slot{}", index), Centered({}));
    SceneObject& object = button.Object();
    UIWeaponHelper& slot = object.Add<UIWeaponHelper>();
    slot.RelatedSlotIndex = index;
    slot.Button = button;
    slot.WeaponIcon = Picture(object, "Picture", Fill({24, 20, 24, 76}), Skin::Nothing());
    slot.EmptySlotIcon = Skin::Nothing();
    slot.WaterMark = Text(object, "Empty", Fill({24, 14, 22, 190}), "empty", 28, Anchor::TopRight).Object();
    Heading(object, "Text", At(Anchor::Bottom, {0, 22}, {320, 48}), SlotNames[index], 34);
    button.Clicked.Subscribe(&slot, &UIWeaponHelper::OnClick);
    // Keys count from one: slot 0 answers to "1" and slot 5 to "6".
    BindKey(object, std::to_string(index + 1));
}

Button& AddWeaponButton(SceneObject& hud) {
    SceneObject& plate =
        Plate(hud, "Weapon", At(Anchor::TopRight, {-Margin, -Margin - 132}, {240, 120}), HudPlate, 26).Object();
    Frame(plate, "Rim", Fill(), Colors::White.WithAlpha(0.6f), 26);
    Picture(plate, "WeaponPicture", Fill({10, 26, 10, 10}), Icons::Plain(Icon::Punch));
    Heading(plate, "Ammo", Fill({16, 4, 16, 78}), "", 28, Anchor::TopRight);
    BindKey(plate, PanelKey);
    plate.Add<HiddenInVehicle>().Group = plate.Add<WidgetGroup>();
    return plate.Add<Button>();
}

}

void AddWeaponChoice(Scene& scene, SceneObject& overlay) {
    SceneObject& panel = Group(overlay, "WeaponPanel");
    panel.SetActive(false);
    ChooseWeaponPanel& choice = panel.Add<ChooseWeaponPanel>();
    // The opening button lives on the HUD, outside the panel, because the panel itself is inactive
    // until it is opened.
    AddWeaponButton(Hud(scene)).Clicked.Subscribe(&choice, &ChooseWeaponPanel::OpenPanel);

    SceneObject& card = AddCard(panel, "Weapons", {1280, 780});
    Button& close = WithBackKey(AddCloseButton(card));
    close.Clicked.Subscribe(&choice, &ChooseWeaponPanel::ClosePanel);
    // The same key is bound to the HUD button, so it both opens and closes the panel.
    close.Object().Add<KeyButton>(std::vector<Key>{PanelKey});

    SceneObject& grid = Group(card, "Slots", Fill({40, 156, 40, 40}));
    GridLayout& cells = grid.Add<GridLayout>();
    // Three columns take 3 * 372 + 2 * 26 = 1168 of the 1200 units inside the card's margins, and
    // two rows take 2 * 264 + 36 = 564 of 584. The six slots just fit, so a seventh needs smaller
    // cells or a larger card.
    cells.CellSize = {372, 264};
    cells.Spacing = {26, 36};
    for (int index = 0; index < std::ssize(SlotNames); ++index) AddSlotButton(grid, index);
}

}
