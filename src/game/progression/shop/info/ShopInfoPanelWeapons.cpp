/*
 * Fills the weapon panel from the selected item: two bars, two texts and a block for the
 * ammunition. The ammo offer found on the way is kept, so that a later jump from the panel leads
 * to the place whose icon is shown.
 */
#include "game/progression/shop/info/ShopInfoPanelWeapons.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/codec/JsonText.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/ShopElement.h"

namespace Game {

void ShopInfoPanelWeapons::ShowInfo(GameItem& item) {
    const auto offer = ShowAs<GameItemWeapon>(item, "Пытался показать инфо оружия для неизвестного типа предмета.");
    if (!offer) return;
    const Weapon& weapon = *offer->Weapon;
    ShowBar(*DamageSlider, weapon.Damage, *GameItemWeapon::maxDamage);
    // Speed is the inverse of the delay, so the shortest delay fills the bar: with a minimum of
    // 0.2, a delay of 0.5 shows 2 out of 5.
    ShowBar(*AttackSpeedSlider, 1 / weapon.AttackDelay, 1 / *GameItemWeapon::minAttackDelay);
    DefenceIgnorenceText->Text = "Defence Ignorence: " + JsonText::General(weapon.DefenceIgnorence * 100) + "%";
    DamageTypeText->Text = "DamageType: " + EnumName(weapon.WeaponDamageType);
    ShowAmmo(weapon.AmmoType);
}

void ShopInfoPanelWeapons::ShowAmmo(AmmoTypes ammoType) {
    AmmoTypeContainer->SetActive(ammoType != AmmoTypes::None);
    if (ammoType == AmmoTypes::None) return;
    AmmoTypeText->Text = EnumName(ammoType);
    ammoOffer = ShopManager::Instance()->GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {ammoType});
    if (ammoOffer.Entry) AmmoTypeImage->Sprite = ammoOffer.Entry->GameItem->ShopVariables.ItemIcon;
}

}
