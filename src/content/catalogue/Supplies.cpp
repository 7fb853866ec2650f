/*
 * Stocks the supplies shelf and the bank. Goods for the counter go through StockOnCounter, which
 * gives them a picture, repeated sale and a turntable preview from one model; cash bonuses add an
 * amount to that, while VIP levels take a flat badge as their icon. AddSupplies also hands the kit
 * and the armour to the scene's PickUpManager.
 */
#include "content/catalogue/Goods.h"
#include "content/catalogue/Shelves.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/pickups/PickUpManager.h"

namespace Content::Shelves {

namespace {

constexpr int FirstVipId = 801;

const Offer CashOffers[] = {
    {851, "Wad of cash", Gems(9), "1,000 in used notes."},
    {852, "Pile of cash", Gems(40), "5,000, and a better rate."},
    {853, "Small fortune", Gems(140), "20,000 at the best rate in town."},
};
// Goes by index with CashOffers, and the same index picks the model's size, so the two tables must
// keep their length and order in step.
constexpr int CashAmounts[] = {1000, 5000, 20000};

template <class T>
T& StockOnCounter(SceneObject& shelf, ItemsTypes kind, const Offer& offer, const Template& model) {
    T& item = Stock<T>(shelf, kind, offer, PictureOf(model, {.Yaw = 200, .Pitch = 22}));
    SellLoose(item);
    ShowOnCounter(item, model);
    return item;
}

GameItemBonus& StockCash(SceneObject& shelf, const Offer& offer, int amount, int size) {
    auto& cash = StockOnCounter<GameItemBonus>(shelf, ItemsTypes::Bonus, offer, Goods::Cash(size));
    cash.BonusType = BonusTypes::Money;
    cash.BonusValue = amount;
    return cash;
}

// Prices rise as 5 * level * (level + 1): 10, 30 and 60 gems for levels 1 to 3, with ids 801, 802
// and 803. Ids from 851 belong to cash, which leaves room for 50 levels. Of what SellLoose sets,
// just InstantEquip is set here.
void StockVipLevel(SceneObject& shelf, int level) {
    const std::string perks =
        fmt::format("For the rest of this game: {}% more money from the streets and {}% more experience.",
                    level * PlayerInfoManager::MoneyVipMultipler, level * PlayerInfoManager::ExpVipMultipler);
    const Offer offer{FirstVipId + level - 1, "VIP " + std::to_string(level), Gems(5 * level * (level + 1)), perks};
    auto& vip = Stock<GameItemBonus>(shelf, ItemsTypes::Bonus, offer, Goods::VipBadge(level));
    vip.BonusType = BonusTypes::VIP;
    vip.BonusValue = level;
    vip.ShopVariables.InstantEquip = true;
    ShowOnCounter(vip, Goods::VipTrophy());
}

}

void AddSupplies(Scene& scene, SceneObject& catalogue) {
    SceneObject& shelf = AddShelf(catalogue, ItemsTypes::HealthKit, 300, "Supplies", Icon::Heart);
    auto& kit = StockOnCounter<GameItemHealth>(
        shelf, ItemsTypes::HealthKit,
        {ItemId::HealthKit, "Health kit", Cash(250),
         "Restores all your health. Uses itself when a bullet or a blow would finish you."},
        Goods::HealthKit());
    auto& armor =
        StockOnCounter<GameItemBodyArmor>(shelf, ItemsTypes::BodyArmor,
                                          {ItemId::BodyArmor, "Body armour", Cash(400),
                                           "Takes the hits for you. A spare goes on when the last one fails."},
                                          Goods::BodyArmor());
    // The pack lists the items stocked above, one entry per piece, so kit and armour have to come
    // first.
    StockOnCounter<GameItemPack>(
        shelf, ItemsTypes::Pack,
        {ItemId::SurvivalPack, "Survival pack", Cash(1200), "Three health kits and two sets of body armour."},
        Goods::SupplyCrate())
        .PackedItems = {kit, kit, kit, armor, armor};

    Ref<PickUpManager> pickUps = scene.Get<PickUpManager>();
    // A manager already in the scene is kept, and one is made if there is none.
    if (!pickUps) pickUps = scene.Add("PickUps").Add<PickUpManager>();
    pickUps->HealthKitGameItem = kit;
    pickUps->BodyArmorGameItem = armor;
}

void AddBonuses(SceneObject& catalogue) {
    SceneObject& shelf = AddShelf(catalogue, ItemsTypes::Bonus, 800, "Bank", Icon::Crown);
    for (int size = 0; size < std::ssize(CashOffers); ++size)
        StockCash(shelf, CashOffers[size], CashAmounts[size], size);
    for (int level = 1; level <= PlayerInfoManager::VipLvLmaxValue; ++level) StockVipLevel(shelf, level);
    // Worth 0 and hidden from the shop; it shares the model and picture of the smallest wad.
    StockCash(shelf, {ItemId::Exchange, "Exchange", Gems(1)}, 0, 0).ShopVariables.HideInShop = true;
}

}
