/*
 * Puts the shop's goods on the HUD: two consumables, the free money offer and the list of running
 * power-ups. The first three share a row that InRow counts from the right edge, and the list has a
 * room of its own; both take their heights from RightEdge. Clicks go to the component behind each
 * button, and the consumables also get the shop button from the caller.
 */
#include "content/catalogue/Catalogue.h"
#include "content/screens/Panels.h"
#include "content/screens/Screens.h"
#include "content/shop/ShopParts.h"
#include "game/progression/powerups/PowerUpTimeStatusItem.h"
#include "game/progression/powerups/PowerUpTimeStatusPanel.h"
#include "game/progression/products/FreeMoneyManager.h"
#include "game/progression/shop/PlayerEquipmentItemDisplay.h"

namespace Content::ShopParts {

namespace {

constexpr Vec2 ButtonSize{RightEdge::GoodsHeight, RightEdge::GoodsHeight};
// Leaves 8 free above and below a timer in the list.
constexpr float StatusSize = RightEdge::PowerUpsHeight - 16;
constexpr int PowerUpsAtOnce = 2;

/// Along the right edge, counted from it.
Ui::Placement InRow(int index) {
    // Index 0 lies at the margin, and each further one moves left by a button and a gap of 14, so
    // index 2 is two buttons and 28 further in.
    return Ui::At(Anchor::TopRight,
                  {-Ui::Margin - static_cast<float>(index) * (ButtonSize.x + 14), -RightEdge::GoodsTop}, ButtonSize);
}

void AddConsumable(const Scene& scene, std::string name, int index, int itemId, const Key& key, Button& shopButton) {
    GameItem& item = CatalogueItem(scene, itemId);
    // Made without an icon, because the item's own shop picture is laid over it next.
    Button& button = Ui::RoundButton(Hud(scene), std::move(name), InRow(index), Icon::None);
    SceneObject& object = button.Object();
    Ui::Picture(object, "Item", Ui::Fill(Insets::All(19)), item.ShopVariables.ItemIcon);
    SceneObject& badge =
        Ui::Picture(object, "Count", Ui::At(Anchor::TopRight, {6, 6}, {44, 44}), Skin::Disc(), Ui::Raised).Object();
    Ui::BindKey(object, key);

    auto& display = object.Add<PlayerEquipmentItemDisplay>();
    display.gameItem = item;
    display.amountText = Ui::Heading(badge, "Text", Ui::Fill(Insets::All(4)), "0", 28);
    display.shopButton = shopButton;
    button.Clicked.Subscribe(&display, &PlayerEquipmentItemDisplay::UseEquipmentItem);
}

void AddFreeMoney(SceneObject& hud) {
    // The offer sits on this holder and not on the button, so hiding the button leaves the
    // component's own object active.
    SceneObject& holder = Ui::Group(hud, "FreeMoneyOffer", InRow(2));
    Button& button = Ui::RoundButton(holder, "FreeMoney", Ui::Fill(), Icon::None);
    Ui::Picture(button.Object(), "Money", Ui::Fill(Insets::All(24)), Icons::Colored(Icon::Money));
    Ui::Picture(button.Object(), "Ad", Ui::At(Anchor::TopRight, {6, 6}, {46, 46}),
                Icons::Badge(Icon::Video, Palette::Green));
    button.Object().SetActive(false);

    auto& offer = holder.Add<FreeMoneyManagerImproved>();
    offer.MoneyButton = button.Object();
    offer.HideOnDeactivate = true;
    button.Clicked.Subscribe(&offer, &FreeMoneyManagerImproved::ButtonClick);
}

void BuildStatus(SceneObject& root) {
    root.Add<Widget>().SetSizeDelta(Vec2(StatusSize));
    auto& status = root.Add<PowerUpTimeStatusItem>();
    status.ShowDescriptionOnClick = true;
    root.Add<Button>().Clicked.Subscribe(&status, &PowerUpTimeStatusItem::ShowDescription);

    Ui::Picture(root, "Disc", Ui::Fill(), Skin::Disc(), Palette::Amber);
    status.ShowedImage = Ui::Picture(root, "Icon", Ui::Fill(Insets::All(10)), nullptr);
    // Lies over the disc and the icon and covers them clockwise from the top as its fill grows.
    // The timer is added after it so that the digits are not covered.
    status.Filler = Ui::Picture(root, "Spent", Ui::Fill(), Skin::Disc(), Ui::Sunken);
    status.Filler->Type = ImageType::Filled;
    status.Filler->Fill = FillMethod::ClockwiseFromTop;
    status.TimerText = Ui::Heading(root, "Timer", Ui::Fill(), "", 42);
    status.TimerText->OutlineWidth = 0.12f;
}

void AddPowerUpList(SceneObject& hud) {
    // Room for two timers and 8 at either end. If PowerUpsHeight were 100, a timer would be 84 and
    // the room 2 * 84 + 16 = 184 wide.
    const Vec2 roomSize{PowerUpsAtOnce * StatusSize + 16, RightEdge::PowerUpsHeight};
    SceneObject& room =
        Ui::Group(hud, "PowerUpRoom", Ui::At(Anchor::TopRight, {-Ui::Margin, -RightEdge::PowerUpsTop}, roomSize));
    // Fitted to the timers it holds, from the right edge in.
    SceneObject& list = Ui::Plate(room, "PowerUps", Ui::At(Anchor::Right, {}, Vec2(RightEdge::PowerUpsHeight)),
                                  Ui::Sunken.WithAlpha(0.45f), 60)
                            .Object();
    auto& panel = list.Add<PowerUpTimeStatusPanel>();
    // The list is its own container: the plate, the panel, the fitter and the grid share one
    // object, so the background follows the timers.
    panel.ContentContainer = list;
    panel.StatusItemPrefab = Template::Shared("PowerUpStatus", BuildStatus);
    panel.AdditionalAspectRatio = 0;
    panel.RatioFitter = list.Add<AspectFitter>();
    panel.GridLayoutGroup = list.Add<GridLayout>();
    panel.GridLayoutGroup->CellSize = Vec2(StatusSize);
    panel.GridLayoutGroup->Alignment = Anchor::Center;
}

}

void AddHudGoods(const Scene& scene, Button& shopButton) {
    // Places 0 and 1 of the row are taken here and place 2 in AddFreeMoney, so another button
    // would need index 3.
    AddConsumable(scene, "HealthKit", 0, ItemId::HealthKit, "H", shopButton);
    AddConsumable(scene, "BodyArmor", 1, ItemId::BodyArmor, "G", shopButton);
    AddFreeMoney(Hud(scene));
    AddPowerUpList(Hud(scene));
}

}
