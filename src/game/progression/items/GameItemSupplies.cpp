/*
 * Decides whether a bonus is worth buying and whether it fits a shop search.
 */
#include "game/progression/items/GameItemSupplies.h"

#include "game/progression/counters/PlayerInfoManager.h"

namespace Game {

bool GameItemBonus::CanBeBought() const {
    switch (BonusType) {
        case BonusTypes::Money:
            // Widened to 64 bits so that the sum cannot overflow. With a limit of 1000 and 900 in
            // hand, 100 is allowed and 101 is not.
            return std::int64_t{PlayerInfoManager::Money()} + BonusValue <=
                   PlayerInfoManager::Instance()->GetMaxValue(PlayerInfoType::Money);
        case BonusTypes::VIP: return PlayerInfoManager::VipLevel() < BonusValue;
        default: return true;
    }
}

bool GameItemBonus::SameParametrWithOther(const ItemParameters& parameters) const {
    return parameters == ItemParameters{BonusType} || parameters == ItemParameters{BonusType, BonusValue};
}

}
