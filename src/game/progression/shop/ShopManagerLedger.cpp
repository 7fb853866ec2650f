/*
 * Holds the ledger in two books, one for items priced in money and one for those priced in gems,
 * each stored as parallel arrays of keys and values. Access goes through OpenBook, which loads
 * both books while the shop is still starting, and each change writes both back.
 */
#include "game/core/profile/BaseProfile.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/PlayerEquipmentItemDisplay.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

namespace {

std::string ArrayName(std::string_view name, bool inGems) {
    return std::string(inGems ? ShopManager::GemsPrefix : "").append(name);
}

ShopManager::Book LoadBook(bool inGems) {
    const auto keys = BaseProfile::ResolveArray<int>(ArrayName(ShopManager::BIKeysArrayName, inGems));
    const auto values = BaseProfile::ResolveArray<int>(ArrayName(ShopManager::BIValuesArrayName, inGems));
    ShopManager::Book book;
    // A key without a value counts as owned with amount 0; surplus values are ignored.
    for (std::size_t i = 0; i < keys.size(); ++i) book[keys[i]] = i < values.size() ? values[i] : 0;
    return book;
}

void SaveBook(const ShopManager::Book& book, bool inGems) {
    std::vector<int> keys, values;
    for (const auto& [id, amount] : book) {
        keys.push_back(id);
        values.push_back(amount);
    }
    BaseProfile::StoreArray(keys, ArrayName(ShopManager::BIKeysArrayName, inGems));
    BaseProfile::StoreArray(values, ArrayName(ShopManager::BIValuesArrayName, inGems));
}

}

ShopManager::Book& ShopManager::OpenBook(bool inGems) {
    // Until then the books in memory are empty, or those of the previous game.
    if (!inited) LoadBI();
    return inGems ? *BoughtItemsGems : *BoughtItemsCoins;
}

bool ShopManager::BoughtAlredy(int gameItemID) {
    return BoughtAlredy(*ItemsManager::Instance()->GetItem(gameItemID));
}

int ShopManager::GetBIValue(int ID, bool inGems) {
    const Book& book = OpenBook(inGems);
    // 0 can mean not owned or owned but used up; BoughtAlredy tells the two apart.
    return book.contains(ID) ? book.at(ID) : 0;
}

void ShopManager::SetBIValue(int ID, int value, bool inGems) {
    OpenBook(inGems)[ID] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int ID, bool fromGems) {
    OpenBook(fromGems).erase(ID);
    SaveBI();
}

bool ShopManager::SpendOne(GameItem& item) {
    // Spending the last unit leaves the key with amount 0, so the item still counts as bought and
    // its level requirement is not tested again.
    const int left = OwnedAmount(item) - 1;
    if (left < 0) return false;
    SetBIValue(item.ID, left, item.ShopVariables.gemPrice);
    PlayerEquipmentItemDisplay::CallEvent(item, left);
    return true;
}

void ShopManager::LoadBI() {
    BoughtItemsCoins = LoadBook(false);
    BoughtItemsGems = LoadBook(true);
}

void ShopManager::SaveBI() {
    // One batch for all four arrays, so keys and values are not stored apart.
    const Settings::Batch batch;
    SaveBook(*BoughtItemsCoins, false);
    SaveBook(*BoughtItemsGems, true);
}

void ShopManager::ClearBI(bool coinsOnly) {
    // Clearing the keys is enough, since LoadBook walks only those. A SaveBI before the next load
    // would write the old books back.
    BaseProfile::ClearArray(ArrayName(BIKeysArrayName, false));
    if (!coinsOnly) BaseProfile::ClearArray(ArrayName(BIKeysArrayName, true));
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

}
