/*
 * Registers gallery pictures of the shop, the upgrade screen and the daily bonus. Each screen is
 * set up by a callback that works through the running game's own HUD buttons and managers.
 */
#include "content/catalogue/Catalogue.h"
#include "content/gallery/Exhibit.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/daily/DailyBonusesManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Content {

namespace {

void OpenFromHud(std::string_view button) {
    DailyBonusesManager::Instance()->ProceedCurrentBonus();
    // Calling the event runs its subscribers as a press would. The path and the button's name must
    // match the built HUD.
    Scenes::Active().Find("UI/Canvas/Game/Hud")->FindDeep(button)->Get<Button>()->Clicked();
}

void ShowShop(Studio& studio) {
    constexpr std::pair<const char*, int> Shown[] = {{"gun", ItemId::Of(WeaponNameList::Ak74)},
                                                     {"clothes", ItemId::BomberJacket},
                                                     {"power", ItemId::Flight},
                                                     {"supplies", ItemId::SurvivalPack}};
    for (const auto& [name, id] : Shown) {
        // The id is captured by value, so the callback does not depend on the loop.
        studio.Screen(name, "Game", [id] {
            OpenFromHud("Shop");
            ShopManager::Instance()->JumpTo(ShopManager::Instance()->GetShopItem(id));
        });
    }
    studio.Screen("upgrades", "Game", [] { OpenFromHud("LevelUp"); });
    studio.Screen("daily-bonus", "Game", [] { DailyBonusesManager::Instance()->ShowBonusesPanel(); });
}

// Registered while static objects are constructed.
const Exhibit shop("shop", ShowShop);

}

}
