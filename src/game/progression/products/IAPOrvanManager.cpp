/*
 * Registers at start what the upgrade points and the gem packs grant when bought, and finds a pack
 * by its product.
 */
#include "game/progression/products/IAPOrvanManager.h"

#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

const IAPOrvanManager::GemPack* IAPOrvanManager::GetPack(IAPController::Item item) const {
    const auto found = std::ranges::find(GemPacks, item, &GemPack::Item);
    return found == GemPacks.end() ? nullptr : &*found;
}

void IAPOrvanManager::OnStarted() {
    IAPController::OnPurchase(IAPController::Item::Money100, *this,
                              [this] { PlayerInfoManager::AddUpgradePoints(SpToAdd); });
    for (const GemPack& pack : GemPacks) {
        // Captures the product and looks the pack up at purchase, since a reference into GemPacks
        // would dangle if the vector reallocated.
        IAPController::OnPurchase(pack.Item, *this, [this, item = pack.Item] {
            PlayerInfoManager::AddGems(GetPack(item)->GemValue);
            if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->UpdateInfo();
        });
    }
}

}
