#include "CombatPlay.h"

#include "content/city/CityPlaces.h"
#include "engine/base/Names.h"
#include "game/progression/items/GameItemWeapon.h"

using namespace Content;

void CombatPlay::SetUp() {
    HeroPlayTest::SetUp();
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(0.5s);
}

void CombatPlay::Wield(WeaponNameList name) {
    auto& item = SceneObject::Create("Item").Add<GameItemWeapon>();
    item.Weapon = Weapons::ForPlayer(name);
    const int slot = Holder().WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item.Weapon));
    if (name != WeaponNameList::Fists) Holder().EquipWeapon(item, slot, true);
    Holder().ChooseSlot(slot);
    game.Wait(0.3s);
}
