/*
 * Keeps one table of products and lets components attach to a product what its purchase grants;
 * the controller itself attaches the removal of ads.
 */
#include "game/progression/products/IAPController.h"

#include "game/progression/ads/AdsManager.h"

namespace Game {

std::map<IAPController::Item, IAPItem>& IAPController::Items() {
    static PerRun<std::map<Item, IAPItem>> items{{
        {Item::NoAds, {"com.iap.adsfree", IAPItem::IAPItemType::Durable}},
        {Item::Money100, {"com.iap.money100"}},
        {Item::Gems1, {"com.iap.money200"}},
        {Item::Gems2, {"com.iap.money400"}},
        {Item::Gems3, {"com.iap.money800"}},
        {Item::Gems4, {"com.iap.money1600"}},
    }};
    return *items;
}

void IAPController::OnPurchase(Item item, const Tracked& receiver, std::function<void()> grant) {
    // The product must have a row, or at() throws. A second call for the same product replaces the
    // earlier grant.
    Items().at(item).Callback = BuyCallback(&receiver, [grant](const std::string&, bool success) {
        if (success) grant();
    });
}

void IAPController::OnCreated() {
    OnPurchase(Item::NoAds, *this, [] {
        AdsProfiler::SetAdsEnabled(false);
        AdsManager::UpdateBanner();
    });
}

}
