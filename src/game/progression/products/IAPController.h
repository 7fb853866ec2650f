#pragma once

#include <map>

#include "game/Game.h"

namespace Game {

/// A product of the app store.
struct IAPItem {
    enum class IAPItemType { Consumable, Durable };

    std::string Id;
    IAPItemType IapItemType = IAPItemType::Consumable;
    std::string FormattedPrice;                           ///< Empty without a store.
    Engine::Callback<const std::string&, bool> Callback;  ///< Grants it: gets the receipt, and whether it was paid.
};

/// The table of products. No store is connected, so nothing can be bought and no product's callback runs.
class IAPController : public Component {
public:
    enum class Item { NoAds, Money100, Money200, Gems1, Gems2, Gems3, Gems4 };
    using BuyCallback = decltype(IAPItem::Callback);

    static std::map<Item, IAPItem>& Items();
    static void Buy(Item) {}

    /// Makes `grant` what a successful purchase of the product does, while `receiver` exists.
    static void OnPurchase(Item item, const Tracked& receiver, std::function<void()> grant);

protected:
    void OnCreated() override;
};

}
