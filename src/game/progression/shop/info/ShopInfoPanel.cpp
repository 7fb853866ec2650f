/*
 * Fills the info panels with the texts and figures of one item. The base ShowInfo writes the name,
 * description, level and VIP requirements; the specialised panels reach it through ShowAs, which
 * also casts the item, and then add their own amounts or bars. When the cast fails, the common
 * part is already written and the panel's own fields keep their former contents. Each call writes
 * the values of that moment, so a later change needs another ShowInfo.
 */
#include "game/progression/shop/info/ShopInfoPanel.h"

#include "engine/base/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/items/GameItemSupplies.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/powerups/GameItemPowerUp.h"
#include "game/progression/shop/info/ShopInfoPanelManager.h"

namespace Game {

namespace {

// Meeting the requirement exactly is enough: with 5 required, 5 reached gives the satisfied colour
// and 4 the other one. The colours come from the manager, which therefore has to exist.
void ShowRequirement(Label& label, int required, int reached) {
    const ShopInfoPanelManager& panels = *ShopInfoPanelManager::Instance();
    label.Text = std::to_string(required);
    label.Tint = reached < required ? panels.ReqNotSatisfiedColor : panels.ReqSatisfiedColor;
}

int AmountOf(const GameItem& item) {
    return ShopManager::Instance()->OwnedAmount(item);
}

std::string Title(const GameItem& item, Color amountColor) {
    // The colour is written into the text as a tag around the number, so the words before it keep
    // the label's own tint.
    return fmt::format("Current amount: <color={0}>{1}</color>", Format::Hex(amountColor), AmountOf(item));
}

}

void ShopInfoPanel::ShowInfo(GameItem& item) {
    const ShopVariables& terms = item.ShopVariables;
    ItemName->Text = terms.Name;
    Description->Text = terms.Description;
    ShowRequirement(*LvlRequirement, terms.playerLvl, PlayerInfoManager::Level());
    ShowRequirement(*VipRequirement, terms.VipLvl, PlayerInfoManager::VipLevel());
}

void ShopInfoPanel::ShowBar(Slider& bar, float value, float max) {
    bar.SetRange(0, max);
    bar.SetValue(value);
}

void ShopInfoPanelAmmo::ShowInfo(GameItem& item) {
    const auto ammo = ShowAs<GameItemAmmo>(item, "Пытался показать инфо о патронах для неизвестного типа предмета.");
    if (!ammo) return;
    AmmoTypeText->Text = "AmmoType: " + EnumName(ammo->AmmoType);
    CurrAmmoAmountText->Text = fmt::format("Current amount: {}", AmountOf(item));
}

void ShopInfoPanelBodyArmor::ShowInfo(GameItem& item) {
    if (!ShowAs<GameItemBodyArmor>(item, "Пытался показать инфо о бронике для неизвестного типа предмета.")) return;
    CurrBodyArmorAmountText->Text = Title(item, m_AmountColor);
}

void ShopInfoPanelHealthKit::ShowInfo(GameItem& item) {
    if (!ShowAs<GameItemHealth>(item, "Пытался показать инфо о здоровье для неизвестного типа предмета.")) return;
    CurrHealthKitAmountText->Text = Title(item, m_AmountColor);
}

void ShopInfoPanelPowerUp::ShowInfo(GameItem& item) {
    const auto powerUp =
        ShowAs<GameItemPowerUp>(item, "Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
    if (!powerUp) return;
    // The time bar spans all owned units together: a Duration of 30 with 3 owned gives a maximum
    // of 90. The cooldown below is not multiplied, and with nothing owned the maximum here is 0.
    ShowBar(*RemainingTimeSlider, powerUp->RemainingDuration, powerUp->Duration * AmountOf(item));
    ShowBar(*RemainingCooldownSlider, powerUp->RemainingCooldawn, powerUp->Cooldawn);
}

}
