#pragma once

#include <variant>

#include "engine/render/Assets.h"
#include "game/combat/weapons/AmmoTypes.h"
#include "game/progression/items/GameItemHider.h"
#include "game/progression/items/ItemsTypes.h"
#include "game/progression/items/PreviewVariables.h"

namespace Game {

/// How the shop lists and sells an item.
struct ShopVariables {
    bool isDivision = false;  ///< A category; the items below its object are its entries.
    bool HideInShop = false;
    int price = 0;
    bool gemPrice = false;      ///< Also chooses the book of the ledger.
    bool InstantEquip = false;  ///< Takes effect when obtained.
    std::string Name;
    SpritePtr ItemIcon;
    int MaxAmount = 1;       ///< 0 for no limit.
    int PerStackAmount = 1;  ///< Units per purchase or gift.
    std::string Description;
    int playerLvl = 1;
    int VipLvl = 0;
    std::shared_ptr<GameItemHider> Hider;

    bool IsHidden() const { return Hider && Hider->IsHide(); }
};

/// What the shop's searches describe an item by. A pack is described by the address of its contents.
using ItemParameter = std::variant<Template, AmmoTypes, BonusTypes, int, const void*>;
using ItemParameters = std::vector<ItemParameter>;

/// Anything that the player can buy, win, pick up or equip: one entry of the catalogue.
class GameItem : public Component {
public:
    int ID = 0;  ///< Stored in the ledger and the loadout, so it never changes.
    ItemsTypes Type = ItemsTypes::None;
    Game::ShopVariables ShopVariables;
    Game::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// When the catalogue is built.
    virtual void Init() {}
    /// When the shop selects it.
    virtual void UpdateItem() {}
    /// After a purchase or a gift.
    virtual void OnBuy() {}
    virtual bool SameParametrWithOther(const ItemParameters&) const { return false; }

protected:
    static bool BeginsWith(const ItemParameters& parameters, const ItemParameter& first) {
        return !parameters.empty() && parameters.front() == first;
    }
};

}
