#pragma once

#include "engine/base/OrderedMap.h"
#include "game/progression/items/GameItem.h"
#include "game/progression/shop/ShopLinks.h"

namespace Game {

class GameItemBonus;
class ShopCategory;
class ShopItem;

/// The shop: the ledger of what the player owns, the rules of buying, and the screen. Its creation starts the whole
/// progression side of the world, so the player's body must exist by then.
class ShopManager : public Component {
public:
    using Book = OrderedMap<int, int>;  ///< Item ID to amount. An item is owned when it is a key.
    using ShopOpened = Event<>;
    using ShopClosed = Event<>;

    /// Where the screen offers an item; both are none when it does not.
    struct Place {
        Ref<ShopCategory> Category;
        Ref<ShopItem> Entry;
    };

    static constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
    static constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";
    static constexpr std::string_view GemsPrefix = "Gems";
    static constexpr int MoneyPerGem = 100;

    bool ShowDebug = false;
    ShopLinks Links;
    Game::ShopIcons ShopIcons;
    Ref<GameItemBonus> ExchangeItem;  ///< A gem-priced money bonus, repriced for each exchange.
    Ref<Label> NeedMoneyText;
    Ref<Label> MoneyText;
    Ref<Label> GemText;
    Ref<SceneObject> BuyGemsPanel;
    Template BlankCategory;
    Template BlankContainer;  ///< Holds its entries under "Viewport/Content".
    Template BlankElement;

    ShopOpened ShopOpeningEvent;
    ShopClosed ShopCloseningEvent;

    Ref<ShopCategory> activeCategory;
    Ref<ShopItem> currentItem;

    static Ref<ShopManager> Instance() { return Scenes::FindCached(instance); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    /// Once, at creation.
    void Init();

    // The ledger. Every change is saved at once.

    bool BoughtAlredy(const GameItem& item) { return OpenBook(item.ShopVariables.gemPrice).contains(item.ID); }
    bool BoughtAlredy(int gameItemID);
    int GetBIValue(int ID, bool inGems);
    void SetBIValue(int ID, int value, bool inGems);
    void DeleteFromBI(int ID, bool fromGems);
    /// The amount in the item's own book.
    int OwnedAmount(const GameItem& item) { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }
    /// Takes one unit of a consumable from stock and tells its button. False when there is none.
    bool SpendOne(GameItem& item);
    static void LoadBI();
    static void SaveBI();
    /// Forgets the stored ledger; the books in memory stay until the next load.
    static void ClearBI(bool coinsOnly);
    void SavePlayerInfo();

    // Buying

    /// After today's sale: what is shown, tested and charged.
    static int PriceOf(const GameItem& item);
    bool ItemAvailableForBuy(const GameItem& item);
    bool EnoughMoneyToBuyItem(const GameItem& item) const;
    bool ItemAvailableForEquip(const GameItem& item);
    /// The selected item.
    void Buy();
    /// Tests neither balance nor availability.
    void Buy(GameItem& item);
    /// Without payment. `onBuy` tells a purchase from a gift.
    void Give(GameItem& item, bool onBuy = false);
    /// Puts the selected item on, or takes it off.
    void Equip();
    void Equip(GameItem& item, bool equipOnly);

    /// Offers the money that the selected item lacks for gems, or else gems.
    void OpenExchangePanel();
    void Exchange();
    void CloseExchangePanel();
    void OpenGemsPanel();
    void CloseGemsPanel() { CloseDialogPanel(); }

    // The screen

    static bool IsOpen();
    /// The screen has been shown.
    void Enable();
    /// The screen has been hidden.
    void Disable() { ShopCloseningEvent(); }
    Ref<ShopCategory> GetFirstCategory() const;
    static Ref<ShopItem> GetFirstItemInCategory(const ShopCategory& category);
    void ChangeCategory(Ref<ShopCategory> category);
    /// Grants a free item. A second tap on something worn shows the dummy without it.
    void SelectItem(Ref<ShopItem> item);
    void UpdateInfo();

    std::vector<Ref<ShopCategory>> GetShopCategores() const;
    Place GetShopItem(int id) const;
    /// The first matching item of class T among the categories of that kind.
    template <class T>
    Place GetShopItemByType(ItemsTypes itemType, const ItemParameters& parametrs = {}) const {
        return FindEntry(itemType, [&](const GameItem& item) {
            return dynamic_cast<const T*>(&item) && item.SameParametrWithOther(parametrs);
        });
    }
    /// Nothing happens for a place that was not found.
    void JumpTo(Place place);
    template <class T>
    void JumpToCategory(ItemsTypes itemsTypes) {
        JumpTo(GetShopItemByType<T>(itemsTypes));
    }
    void JumpToMoneyCategory();

    void OpenDialogPanel(GameItem& item);
    /// Without an item the dialog keeps the one that it has.
    void UpdateDialogPanel(Ref<GameItem> item);
    void CloseDialogPanel();

    /// Makes the category buttons and entries anew from the catalogue.
    void GenerateUI();

protected:
    void OnCreated() override { Init(); }

private:
    using Shelves = OrderedMap<Ref<ShopCategory>, std::vector<Ref<ShopItem>>>;

    Book& OpenBook(bool inGems);
    Ref<GameItem> SelectedItem() const;
    void Charge(const GameItem& item);
    Routine LoadPreviewRoom();
    void FillShopStuffDictionary();
    ShopCategory& CreateCategory(GameItem& item);
    void CreateEntry(GameItem& item, ShopCategory& category);
    Place FindEntry(std::optional<ItemsTypes> kind, const std::function<bool(const GameItem&)>& matches) const;
    void ShowCategory(ShopCategory& category);
    void ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney);
    void ShowDialog(ShopDialogPanel& dialog, Ref<GameItem> item);

    static inline Ref<ShopManager> instance;
    static inline PerRun<Book> BoughtItemsCoins;
    static inline PerRun<Book> BoughtItemsGems;

    bool inited = false;
    int gems = 0;  ///< Of the pending exchange.
    int money = 0;
    bool selected = false;  ///< The preview shows the selected item itself.
    Ref<ShopDialogPanel> currDialogPanel;
    OrderedMap<ItemsTypes, Shelves> ShopStuff;  ///< By the kind of the category's own item.
};

}
