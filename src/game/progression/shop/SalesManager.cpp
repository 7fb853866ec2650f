#include "game/progression/shop/SalesManager.h"

#include "engine/math/Random.h"
#include "game/core/profile/BaseProfile.h"
#include "game/progression/TimeManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

namespace {

constexpr int MostDraws = 10000;

bool CanGoOnSale(const GameItem& item) {
    const ShopVariables& terms = item.ShopVariables;
    return !terms.isDivision && !terms.HideInShop && terms.price != 0;
}

}

void SalesManager::Init() {
    if (std::exchange(inited, true)) return;
    lastSalesUpdateTime = BaseProfile::ResolveValue<std::int64_t>(lastSalesUpdateKey, 0);
    UpdateSales();
}

void SalesManager::UpdateSales() {
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        const Settings::Batch batch;
        currentSales = DrawSales();
        lastSalesUpdateTime = TimeManager::Today();
        BaseProfile::StoreValue(*currentSales, currentSalesKey);
        BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
    } else {
        currentSales = BaseProfile::ResolveValue(currentSalesKey, Sales{});
    }

    if (!DebugLog) return;
    for (const auto& [id, percent] : *currentSales) {
        Log::Info("{} sale for item {}", percent, ItemsManager::Instance()->GetItem(id)->ShopVariables.Name);
    }
}

SalesManager::Sales SalesManager::DrawSales() const {
    // The shop has not finished starting, so each question to its ledger reads the store: ask once per item.
    std::vector<std::pair<int, bool>> candidates;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        candidates.emplace_back(id, CanGoOnSale(*item) && !ShopManager::Instance()->BoughtAlredy(*item));
    }

    // The day's sales are a matter of the calendar, so they draw from a source of their own, seeded by the day:
    // the world's rules then run the same whatever the shelves hold and whether today's sales were drawn already.
    RandomSource draws(static_cast<std::uint64_t>(TimeManager::Today()));
    Sales sales;
    const auto count = static_cast<int>(candidates.size());
    for (int draw = 0; count > 1 && draw < MostDraws && std::ssize(sales) < SalesCount; ++draw) {
        const auto [id, isEligible] = candidates[draws.Range(1, count)];
        if (isEligible && !sales.contains(id)) sales[id] = draws.Pick(SalesValues);
    }
    return sales;
}

float SalesManager::GetSale(int itemID) {
    return currentSales->contains(itemID) ? static_cast<float>(currentSales->at(itemID)) : 0;
}

int SalesManager::GetSale(int itemID, SpritePtr& sprite) const {
    const int percent = ToInt(GetSale(itemID));
    const auto value = std::ranges::find(SalesValues, percent);
    sprite = SalesSprites[value == SalesValues.end() ? 0 : value - SalesValues.begin()];
    return percent;
}

}
