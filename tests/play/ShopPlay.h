#pragma once

#include "content/catalogue/Catalogue.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/equipment/StuffManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopElement.h"
#include "game/progression/shop/ShopManager.h"
#include "support/HeroPlayTest.h"

/// The hero on the start square, on a day without sales, with offers of help as in play.
class ShopPlay : public HeroPlayTest {
protected:
    using Counters = Game::PlayerInfoManager;

    void SetUp() override;

    static Game::ShopManager& Shop() { return *Game::ShopManager::Instance(); }
    static Game::GameItem& Item(int id) { return *Game::ItemsManager::Instance()->GetItem(id); }
    static bool IsEquipped(int id) { return Game::StuffManager::Instance()->AlredyEquiped(Item(id)); }

    /// Opens the shop if need be, and taps its way to the item.
    void Select(int id);
    /// The same, and then the buy button.
    void Buy(int id);
    void LeaveShop() { game.Tap("ShopScreen/Exit"); }
    /// Buys the brute with gems and equips him, then leaves the shop after `inShop`.
    void TurnIntoTheBrute(TestWorld::Duration inShop) {
        Counters::SetGems(15);
        Buy(Content::ItemId::Brute);
        game.Tap("Equip");
        game.Wait(inShop);
        LeaveShop();
    }
};
