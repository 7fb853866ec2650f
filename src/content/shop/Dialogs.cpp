/*
 * Builds the dialogs of the shop: the gem exchange, the slot choosers for weapons and powers, the
 * outfit and the gem packs. For the last four, AddDialog makes a hidden card and lists it in the
 * shop's Links with the item kinds it serves, and AddSlot fills its rows with clickable slots that
 * the dialog keeps in DialogHelpers. The exchange has no slots; its panel and texts are stored on
 * the ShopManager directly. The scene's WeaponController must exist with its slots by then,
 * because the weapon dialog is sized and filled from them.
 */
#include "content/catalogue/Goods.h"
#include "content/shop/ShopParts.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/progression/products/IAPOrvanManager.h"
#include "game/progression/shop/dialogs/BuyGemsDialogPanel.h"
#include "game/progression/shop/dialogs/SkinDialogPanel.h"
#include "game/progression/shop/dialogs/SuperPowerDialogPanel.h"
#include "game/progression/shop/dialogs/WeaponDialogPanel.h"

namespace Content::ShopParts {

namespace {

constexpr Vec2 SlotSize{200, 200};
constexpr float SlotGap = 20;

template <class T>
T& AddDialog(SceneObject& screen, ShopManager& shop, std::string name, Vec2 size, std::string title,
             std::vector<ItemsTypes> kinds) {
    SceneObject& card =
        ShopLook::Dialog(screen, std::move(name), size, std::move(title), {&shop, &ShopManager::CloseDialogPanel});
    card.SetActive(false);
    T& dialog = card.Add<T>();
    // The gem dialog passes an empty list, as it belongs to no kind of item, and is given to the
    // shop as BuyGemsPanel instead.
    dialog.DialogPanelTypes = std::move(kinds);
    shop.Links.DialogPanelPrefabs.push_back(dialog);
    return dialog;
}

// Spans the width of the dialog, `top` below its upper edge. Both anchors lie on that edge, so the
// lower inset has to be negative: a top of 200 and a height of 200 give -400.
SceneObject& AddRow(const ShopDialogPanel& dialog, std::string name, float top, float height = SlotSize.y) {
    SceneObject& row = Ui::Group(dialog.Object(), std::move(name),
                                 Ui::Fill({0, top, 0, -top - height}, Anchor::TopLeft, Anchor::TopRight));
    ShopLook::MakeRow(row, SlotGap);
    return row;
}

void AddNote(const ShopDialogPanel& dialog, float top, std::string text) {
    Ui::Text(dialog.Object(), "Note", Ui::At(Anchor::Top, {0, -top}, {1000, 44}), std::move(text), 30).Tint =
        Ui::MutedText;
}

// `index` is what the slot's helper knows itself by, and need not be its place in the row. T must
// offer OnClick and the fields set here.
template <class T>
T& AddSlot(SceneObject& row, ShopDialogPanel& dialog, int index, std::string caption, Vec2 size = SlotSize) {
    SceneObject& object =
        ShopLook::Tile(row, "Slot" + std::to_string(index), Ui::Centered(size), ShopLook::Sprites().ShopItemOn)
            .Object();
    T& slot = object.Add<T>();
    object.Add<Button>().Clicked.Subscribe(&slot, &T::OnClick);
    slot.DialogPanel = dialog;
    slot.SlotIndex = index;
    // The height comes from the width too, so a taller tile keeps its extra room for text. A pack
    // of 220 by 280 gets an icon of 180 by 144 that ends 164 from the top, and its value starts at
    // 280 - 52 - 56 = 172.
    slot.ItemIcon = Ui::Picture(object, "Icon", Ui::At(Anchor::Top, {0, -20}, Vec2(size.x - 40, size.x - 76)), nullptr);
    slot.NotAvailavleColor = Color::Hex(0x55607A);
    slot.HighlightedColor = Palette::Spark;
    Ui::Heading(object, "Caption", Ui::At(Anchor::Bottom, {0, 14}, {size.x - 24, 36}), std::move(caption), 26);
    dialog.DialogHelpers.push_back(slot);
    return slot;
}

void AddWeaponDialog(SceneObject& screen, ShopManager& shop) {
    const std::vector<WeaponSlot>& slots = screen.OwningScene()->Get<WeaponController>()->WeaponSet.Slots;
    // Counts the None slots too, though they get no tile. Six slots with one None give 6 * 220 -
    // 100 = 1220 for a row of 5 * 200 + 4 * 20 = 1080, which leaves 70 on each side.
    const float width = static_cast<float>(slots.size()) * (SlotSize.x + SlotGap) - 100;
    auto& dialog =
        AddDialog<WeaponDialogPanel>(screen, shop, "WeaponSlots", {width, 470}, "Choose a slot", {ItemsTypes::Weapon});
    AddNote(dialog, 116, "A weapon fits the slots of its own kind and the universal ones.");
    SceneObject& row = AddRow(dialog, "Slots", 200);
    for (int i = 0; i < std::ssize(slots); ++i) {
        const WeaponSlotTypes kind = slots[i].WeaponSlotType;
        // Skipping leaves a hole in the numbers on purpose: `i` stays the index into
        // WeaponSet.Slots, so the tiles must not be renumbered.
        if (kind == WeaponSlotTypes::None) continue;
        AddSlot<DialogWeaponSlotHelper>(row, dialog, i,
                                        kind == WeaponSlotTypes::Additional ? "Sidearm" : EnumName(kind));
    }
}

void AddPowerDialog(SceneObject& screen, ShopManager& shop) {
    auto& dialog = AddDialog<SuperPowerDialogPanel>(screen, shop, "PowerSlots", {1200, 680}, "Choose a slot",
                                                    {ItemsTypes::Ability});
    AddNote(dialog, 116, "Active powers get a button. Passive powers work by themselves.");
    // Both rows count from 0, so an index alone does not name a power slot; Active tells active
    // slot 0 from passive slot 0.
    const auto addSlots = [&](const std::string& kind, bool active, std::size_t count, float top) {
        SceneObject& row = AddRow(dialog, kind, top);
        for (int i = 0; i < static_cast<int>(count); ++i)
            AddSlot<DialogSuperpowerSlotHelper>(row, dialog, i, kind).Active = active;
    };
    addSlots("Active", true, PlayerAbilityManager::ActiveAbilities.size(), 200);
    // Starts at 200 + 200 + 20 = 420 and ends at 620, inside the card's height of 680.
    addSlots("Passive", false, PlayerAbilityManager::PasiveAbilities.size(), 200 + SlotSize.y + SlotGap);
}

void AddSkinDialog(SceneObject& screen, ShopManager& shop) {
    constexpr std::pair<SkinSlot, const char*> Shown[] = {{SkinSlot::Hat, "Hat"},
                                                          {SkinSlot::Glass, "Glasses"},
                                                          {SkinSlot::Body, "Top"},
                                                          {SkinSlot::Thighs, "Legs"},
                                                          {SkinSlot::Foots, "Shoes"}};
    auto& dialog = AddDialog<SkinDialogPanel>(screen, shop, "Outfit", {1200, 420}, "Your outfit",
                                              {ItemsTypes::Clothes, ItemsTypes::Accessory});
    SceneObject& row = AddRow(dialog, "Slots", 160);
    // The child count is read before the new slot is added, so the indices run from 0 for the hat
    // to 4 for the shoes. SlotType says which part of the outfit the tile stands for.
    for (const auto& [slot, caption] : Shown)
        AddSlot<DialogSkinSlotHelper>(row, dialog, row.ChildCount(), caption).SlotType = slot;
}

IAPOrvanManager& AddProducts(SceneObject& object) {
    using enum IAPController::Item;
    auto& products = object.Add<IAPOrvanManager>();
    products.SpToAdd = 3;
    products.FreeGemsIcon = Icons::Badge(Icon::Video, Palette::Green);
    products.GemPacks = {{Gems1, Goods::GemsPicture(0), 20},
                         {Gems2, Goods::GemsPicture(1), 50},
                         {Gems3, Goods::GemsPicture(2), 120},
                         {Gems4, Goods::GemsPicture(3), 300}};
    return products;
}

void AddGemsDialog(SceneObject& screen, ShopManager& shop) {
    constexpr Vec2 PackSize{220, 280};
    auto& dialog = AddDialog<BuyGemsDialogPanel>(screen, shop, "GemPacks", {1300, 550}, "Not enough gems", {});
    // The products live on the shop's object, not on the card, and must be set before GemPacks is
    // counted below.
    dialog.InappsManager = AddProducts(shop.Object());
    shop.BuyGemsPanel = dialog.Object();
    AddNote(dialog, 116, "The store is offline. Ads and the daily bonus still pay in gems.");

    SceneObject& row = AddRow(dialog, "Packs", 200, PackSize.y);
    const auto packCount = static_cast<int>(dialog.InappsManager->GemPacks.size());
    // Runs one past the packs: with four of them, slots 0 to 3 are packs and slot 4 is the free
    // offer. Slot 4 has no entry in GemPacks. The five tiles take 5 * 220 + 4 * 20 = 1180 of the
    // card's 1300.
    for (int i = 0; i <= packCount; ++i) {
        auto& pack = AddSlot<DialogBuyGemsSlotHelper>(row, dialog, i, "", PackSize);
        pack.ForFree = i == packCount;
        pack.ValueText = Ui::Heading(pack.Object(), "Value", Ui::At(Anchor::Bottom, {0, 52}, {190, 56}), "", 46);
        // The empty caption made by AddSlot becomes the price line, so no second label is needed.
        pack.PriceText = pack.Object().Find("Caption")->Get<Label>();
        pack.PriceText->Tint = Palette::Amber;
    }
}

// Returns the amount's label, which the shop keeps so that it can change the number later.
Label& AddSum(SceneObject& row, std::string name, Icon icon) {
    SceneObject& sum = Ui::Plate(row, std::move(name), Ui::Centered({280, 110}), Ui::Sunken, 26).Object();
    Ui::Picture(sum, "Icon", Ui::At(Anchor::Left, {16, 0}, {80, 80}), Icons::Colored(icon));
    return Ui::Heading(sum, "Amount", Ui::Fill({104, 0, 20, 0}), "0", 56);
}

void AddExchange(SceneObject& screen, ShopManager& shop) {
    shop.Links.ExchangePanel = Ui::Scrim(screen, "Exchange");
    shop.Links.ExchangePanel->SetActive(false);
    SceneObject& card = ShopLook::Dialog(*shop.Links.ExchangePanel, "Card", {960, 560}, "Exchange gems",
                                         {&shop, &ShopManager::CloseExchangePanel});
    shop.NeedMoneyText = Ui::Text(card, "Need", Ui::At(Anchor::Top, {0, -146}, {860, 50}), "", 36);

    SceneObject& row = Ui::Group(card, "Deal", Ui::At(Anchor::Top, {0, -230}, {860, 110}));
    // The row lays its children out in the order they are added, so the sum to give, the arrow and
    // the sum to get must stay in this order. Together they take 280 + 30 + 64 + 30 + 280 = 684 of
    // 860.
    ShopLook::MakeRow(row, 30);
    shop.GemText = AddSum(row, "Give", Icon::Gem);
    Ui::Picture(row, "Arrow", Ui::Centered({64, 64}), Icons::Plain(Icon::Right), Palette::Amber);
    shop.MoneyText = AddSum(row, "Get", Icon::Money);

    Button& confirm = Ui::TextButton(card, "Confirm", Ui::At(Anchor::Bottom, {0, 44}, ShopLook::ButtonSize), "EXCHANGE",
                                     Ui::Style::Good);
    // One click has three handlers, with the exchange subscribed ahead of the closing and the
    // sound.
    confirm.Clicked.Subscribe(&shop, &ShopManager::Exchange);
    confirm.Clicked.Subscribe(&shop, &ShopManager::CloseExchangePanel);
    confirm.Clicked.Subscribe(ShopLook::Chime(shop.Object(), "Purchase"));
}

}

void AddDialogs(SceneObject& screen, ShopManager& shop) {
    AddExchange(screen, shop);
    // Goes on the screen ahead of the four cards, which become its later siblings, and starts
    // hidden like them.
    shop.Links.DialogPanelPlaceholder = Ui::Scrim(screen, "DialogBackdrop");
    shop.Links.DialogPanelPlaceholder->SetActive(false);
    AddWeaponDialog(screen, shop);
    AddPowerDialog(screen, shop);
    AddSkinDialog(screen, shop);
    AddGemsDialog(screen, shop);
}

}
