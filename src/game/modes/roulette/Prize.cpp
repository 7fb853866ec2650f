#include "game/modes/roulette/Prize.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/GameManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItem.h"
#include "game/progression/items/GameItemHider.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void PrizeCurrency::WillBeGiven() {
    if (m_Money > 0) PlayerInfoManager::AddMoney(m_Money);
    if (m_Gems > 0) PlayerInfoManager::AddGems(m_Gems);
}

void PrizeExperience::WillBeGiven() {
    if (m_Value > 0) PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Experience, m_Value);
}

namespace {

/// The item, when both the shop and the catalogue are there to hand it over.
Ref<GameItem> CataloguedItem(int id) {
    if (!ShopManager::Instance() || !ItemsManager::Instance()) return {};
    return ItemsManager::Instance()->GetItem(id);
}

}

bool PrizeGameItem::CanBeGiven() const {
    const Ref<GameItem> item = CataloguedItem(GameItemID);
    return item && ShopManager::Instance()->ItemAvailableForBuy(*item);
}

void PrizeGameItem::WillBeGiven() {
    const Ref<GameItem> item = CataloguedItem(GameItemID);
    if (!item) return;
    if (const auto hider = std::dynamic_pointer_cast<SimpleGameItemHider>(item->ShopVariables.Hider)) {
        hider->SetHide(false);
    }
    ShopManager::Instance()->Give(*item, true);
}

bool PrizeAntiHider::CanBeGiven() const {
    return m_Hider && m_Hider->IsHide();
}

void PrizeAntiHider::WillBeGiven() {
    if (m_Hider) m_Hider->SetHide(false);
}

PrizePtr PrizeDistribution::GetRandomPrize() const {
    return PrizeProbabilitiesUtility::GetRandomPrize(m_Distributions);
}

void PrizeDistribution::Normalize() {
    PrizeProbabilitiesUtility::Normalize(m_Distributions);
}

namespace PrizeProbabilitiesUtility {

PrizePtr GetRandomPrize(const PrizeList& list) {
    // A roll r in [0, 1] lands on the first entry whose running sum reaches r. So entry i owns the rolls above every
    // earlier running sum and up to its own, cut to [0, 1]; rolling again until a prize can be given is one roll over
    // the shares of those that can.
    std::vector<float> shares(list.size(), 0.f);
    float total = 0, running = 0, highest = 0, givable = 0;
    bool anyGivable = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PrizeProbability& entry = list[i];
        total += entry.Probability;
        running += entry.Probability;
        const bool canBeGiven = entry.Prize && entry.Prize->CanBeGiven();
        anyGivable |= canBeGiven;
        if (canBeGiven) shares[i] = std::max(0.f, std::min(running, 1.f) - highest);
        highest = std::max(highest, running);
        givable += shares[i];
    }
    if (!anyGivable) return {};

    if (givable <= 0) {
        // Weights that total nothing give the prizes that can be given equal odds, though never one whose weight is
        // negative: that weight is there to take a prize out.
        if (total != 0) return {};
        std::vector<PrizePtr> equal;
        for (const PrizeProbability& entry : list) {
            if (entry.Prize && entry.Probability >= 0 && entry.Prize->CanBeGiven()) equal.push_back(entry.Prize);
        }
        return equal.empty() ? nullptr : Random::Pick(equal);
    }

    float roll = Random::Value() * givable;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (shares[i] <= 0) continue;
        roll -= shares[i];
        if (roll <= 0) return list[i].Prize;
    }
    // Rounding left a sliver past the last share.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (shares[i] > 0) return list[i].Prize;
    }
    return {};
}

PrizeList Normalized(const PrizeList& list) {
    PrizeList merged;
    float total = 0;
    for (const PrizeProbability& entry : list) {
        total += entry.Probability;
        if (!entry.Prize) continue;
        const int index = IndexOf(merged, entry.Prize.get());
        if (index < 0) {
            merged.push_back(entry);
        } else {
            merged[index].Probability += entry.Probability;
        }
    }
    std::erase_if(merged, [&](const PrizeProbability& entry) {
        if (entry.Probability >= 0) return false;
        total -= entry.Probability;
        return true;
    });
    GameManager::DebugLog("Sum = {}", total);

    for (PrizeProbability& entry : merged) {
        // Weights that sum to nothing would leave every prize at 0 and none could be drawn: share evenly instead.
        entry.Probability = total != 0 ? entry.Probability / total : 1.f / static_cast<float>(merged.size());
    }
    return merged;
}

void Normalize(PrizeList& list) {
    list = Normalized(list);
}

int IndexOf(const PrizeList& list, const Prize* prize) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Prize.get() == prize) return static_cast<int>(i);
    }
    return -1;
}

}

}
