/*
 * Declares the weapon panel, which remembers where the shown weapon's ammunition is sold so that
 * the player can jump there.
 */
#pragma once

#include "game/progression/shop/ShopManager.h"
#include "game/progression/shop/info/ShopInfoPanel.h"

namespace Game {

class ShopInfoPanelWeapons : public ShopInfoPanel {
public:
    Ref<Slider> DamageSlider;
    Ref<Slider> AttackSpeedSlider;
    Ref<Label> DefenceIgnorenceText;
    Ref<Label> DamageTypeText;
    Ref<Label> AmmoTypeText;
    Ref<SceneObject> AmmoTypeContainer;
    Ref<Image> AmmoTypeImage;

    void ShowInfo(GameItem& item) override;
    void JumpToAmmoBuying() { ShopManager::Instance()->JumpTo(ammoOffer); }

private:
    void ShowAmmo(AmmoTypes ammoType);

    /* Set by ShowAmmo, which checks its Entry before taking the icon from it. */
    ShopManager::Place ammoOffer;
};

}
