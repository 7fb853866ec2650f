#pragma once

#include "game/progression/items/GameItem.h"

// The kinds of item that are used up or paid out rather than worn.
namespace Game {

class GameItemHealth : public GameItem {
public:
    bool SameParametrWithOther(const ItemParameters&) const override { return true; }
};

class GameItemBodyArmor : public GameItem {
public:
    bool SameParametrWithOther(const ItemParameters&) const override { return true; }
};

/// Several items for one price.
class GameItemPack : public GameItem {
public:
    std::vector<Ref<GameItem>> PackedItems;

    bool SameParametrWithOther(const ItemParameters& parameters) const override {
        return BeginsWith(parameters, &PackedItems);
    }
};

/// An amount of money, a VIP level, or the key to a weapon slot.
class GameItemBonus : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::VIP;
    int BonusValue = 1;

    /// Not while it would give less than it promises.
    bool CanBeBought() const override;
    /// By type, or by type and value.
    bool SameParametrWithOther(const ItemParameters& parameters) const override;
};

}
