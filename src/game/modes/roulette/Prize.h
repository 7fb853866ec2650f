#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Game {

class SimpleGameItemHider;

/// What one spin of the roulette can hand out. Prizes are shared assets, compared by identity.
class Prize {
public:
    virtual ~Prize() = default;

    SpritePtr m_Icon;
    std::string m_Description;  ///< Shown as the prize's name when it is won.

    const SpritePtr& Icon() const { return m_Icon; }
    const std::string& Description() const { return m_Description; }

    virtual bool CanBeGiven() const { return true; }
    virtual void WillBeGiven() = 0;
};

using PrizePtr = std::shared_ptr<Prize>;

class PrizeCurrency : public Prize {
public:
    int m_Money = 0;
    int m_Gems = 0;

    bool HasMoney() const { return m_Money > 0; }
    bool HasGems() const { return m_Gems > 0; }

    void WillBeGiven() override;
};

class PrizeExperience : public Prize {
public:
    int m_Value = 0;

    void WillBeGiven() override;
};

/// An item of the catalogue, granted as if bought; it unhides itself first.
class PrizeGameItem : public Prize {
public:
    int GameItemID = 0;

    /// While the shop would sell the item now.
    bool CanBeGiven() const override;
    void WillBeGiven() override;
};

/// Brings the items that a hider keeps back into the shop.
class PrizeAntiHider : public Prize {
public:
    std::shared_ptr<SimpleGameItemHider> m_Hider;

    bool CanBeGiven() const override;
    void WillBeGiven() override;
};

struct PrizeProbability {
    PrizePtr Prize;
    float Probability = 0;  ///< A weight; a normalised distribution's weights sum to 1.

    PrizeProbability() = default;
    PrizeProbability(PrizePtr prize, float probability) : Prize(std::move(prize)), Probability(probability) {}
};

using PrizeList = std::vector<PrizeProbability>;

/// A prize whose odds a rewarded ad raises for one spin.
struct LuckPrize {
    PrizePtr m_Prize;
    float m_LuckDistribution = 0;  ///< The weight that a boost adds before the list is normalised again.

    const PrizePtr& Prize() const { return m_Prize; }
    float LuckDistribution() const { return m_LuckDistribution; }
};

/// The weighted prizes of one roulette.
class PrizeDistribution {
public:
    PrizeList m_Distributions;

    PrizeList Probabilities() const { return m_Distributions; }
    int Count() const { return static_cast<int>(m_Distributions.size()); }
    const PrizeProbability& operator[](int index) const { return m_Distributions.at(index); }
    PrizePtr GetRandomPrize() const;
    /// Merges repeated prizes, drops negative ones and scales the rest to a sum of 1.
    void Normalize();
};

using PrizeDistributionPtr = std::shared_ptr<PrizeDistribution>;

namespace PrizeProbabilitiesUtility {

/// A prize that can be given, by the weights as they stand: a roll past their sum, or onto a prize that cannot be
/// given now, is rolled again, so such weight is shared out among the others in proportion. When the weights total 0
/// every prize that can be given has equal odds. None when no prize can be drawn at all.
PrizePtr GetRandomPrize(const PrizeList& list);
/// One entry per prize, in the order of first appearance, with the weights summed; prizes whose sum is negative are
/// dropped, and the rest scaled to a sum of 1 (equal shares when the rest sums to 0).
PrizeList Normalized(const PrizeList& list);
void Normalize(PrizeList& list);
/// Of the first entry with that prize; -1 when none has it.
int IndexOf(const PrizeList& list, const Prize* prize);

}

}
