#include "content/screens/hud/HudParts.h"
#include "engine/ui/KeyBinding.h"
#include "game/ui/ChooseWeaponPanel.h"
#include "game/ui/widgets/UIWeaponHelper.h"

namespace Content {

using namespace Ui;

namespace {

constexpr const char* PanelKey = "Tab";

Button& AddWeaponButton(SceneObject& hud) {
    SceneObject& plate =
        Plate(hud, "Weapon", At(Anchor::TopRight, {-Margin, -Margin - 132}, {240, 120}), HudPlate, 26).Object();
    Frame(plate, "Rim", Fill(), Colors::White.WithAlpha(0.6f), 26);
    Picture(plate, "WeaponPicture", Fill(Insets::All(10)), Icons::Plain(Icon::Punch));
    Heading(plate, "Ammo", Fill({16, 76, 16, 6}), "", 30, Anchor::BottomRight);
    BindKey(plate, PanelKey);
    return plate.Add<Button>();
}

}

void AddWeaponChoice(Scene& scene, SceneObject& overlay) {
    SceneObject& panel = Group(overlay, "WeaponPanel");
    panel.SetActive(false);
    ChooseWeaponPanel& choice = panel.Add<ChooseWeaponPanel>();
    AddWeaponButton(Hud(scene)).Clicked.Subscribe(&choice, &ChooseWeaponPanel::OpenPanel);

    SceneObject& card = AddCard(panel, "Weapons", {1280, 780});
    Button& close = WithBackKey(AddCloseButton(card));
    close.Clicked.Subscribe(&choice, &ChooseWeaponPanel::ClosePanel);
    close.Object().Add<KeyButton>(std::vector<Key>{PanelKey});

    SceneObject& grid = Group(card, "Slots", Fill({40, 156, 40, 40}));
    GridLayout& cells = grid.Add<GridLayout>();
    cells.CellSize = {372, 264};
    cells.Spacing = {26, 36};
}

}
