#pragma once

#include "game/progression/items/GameItem.h"

namespace Engine {
class Label;
class Slider;
}

namespace Game {

/// An item's name, description and requirements. The panels of particular kinds add their figures.
class ShopInfoPanel : public Component {
public:
    ItemsTypes Type = ItemsTypes::None;
    Ref<Label> ItemName;
    Ref<Label> LvlRequirement;
    Ref<Label> VipRequirement;
    Ref<Label> Description;

    virtual void ShowInfo(GameItem& item);

protected:
    /// Shows what all items have, and gives the item as a T; none, after the warning, when it is something else.
    template <class T>
    Ref<T> ShowAs(GameItem& item, std::string_view warning) {
        ShopInfoPanel::ShowInfo(item);
        const Ref<T> typed = dynamic_cast<T*>(&item);
        if (!typed) Log::Warning("{}", warning);
        return typed;
    }

    static void ShowBar(Slider& bar, float value, float max);
};

class ShopInfoPanelAmmo : public ShopInfoPanel {
public:
    Ref<Label> AmmoTypeText;
    Ref<Label> CurrAmmoAmountText;

    void ShowInfo(GameItem& item) override;
};

class ShopInfoPanelBodyArmor : public ShopInfoPanel {
public:
    Ref<Label> CurrBodyArmorAmountText;
    Color m_AmountColor;

    void ShowInfo(GameItem& item) override;
};

class ShopInfoPanelHealthKit : public ShopInfoPanel {
public:
    Ref<Label> CurrHealthKitAmountText;
    Color m_AmountColor;

    void ShowInfo(GameItem& item) override;
};

class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    Ref<Slider> RemainingTimeSlider;
    Ref<Slider> RemainingCooldownSlider;

    void ShowInfo(GameItem& item) override;
};

}
