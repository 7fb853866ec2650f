/*
 * Keeps a list of ammunition containers, one for each type, found among the children or created on
 * demand. The list is filled at first use: lookups go through Init, so callers need not wait for a
 * start-up step. Counts live in the containers, which read and save them; this class finds the
 * right one and tells it what to do.
 */
#include "game/combat/ammo/AmmoManager.h"

#include "engine/base/Names.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/shop/ShopManager.h"

namespace Game {

void AmmoManager::Init() {
    // The flag is set before the work, so later calls return at once and the children are
    // collected a single time.
    if (std::exchange(inited, true)) return;
    ammoContainers = Object().GetAllInChildren<JointAmmoContainer>();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) container->UpdateAmmo();
}

void AmmoManager::CreateContainer(GameItemAmmo& item) {
    // This lookup also runs Init, so the children are already listed before the new container is
    // added and it cannot be collected twice.
    if (GetContainer(item.AmmoType)) return;

    auto& container = Object().AddChild(EnumName(item.AmmoType)).Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    ammoContainers.push_back(container);
    // An item already bought has a saved count to read; a new one starts from a stack.
    if (ShopManager::Instance()->BoughtAlredy(item)) {
        container.UpdateAmmo();
    } else {
        container.AddStack();
        // A purchase adds to the ledger and reads the sum back, so the first stack must be in it.
        container.SaveAmmo();
    }
}

void AmmoManager::AddContainer(GameItemAmmo& item) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        if (container->GameItemAmmo->ID == item.ID) return container->AddStack();
    }
    CreateContainer(item);
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes ammoType) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        if (container->GameItemAmmo->AmmoType == ammoType) return container;
    }
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes ammoType) {
    // None is turned away before the lookup, and a type without a container is ignored: no
    // container is made here.
    const Ref<JointAmmoContainer> container = ammoType == AmmoTypes::None ? nullptr : GetContainer(ammoType);
    if (!container) return;
    container->AddStack();
    container->SaveAmmo();
}

void AmmoManager::UpdateAmmo(AmmoTypes ammoType) {
    if (const Ref<JointAmmoContainer> container = GetContainer(ammoType)) container->UpdateAmmo();
}

}
