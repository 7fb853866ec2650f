/*
 * Moves bullets between a gun's cartridge and its reserve, or charges stamina in their place. The
 * reserve is the joint container when there is one and the gun's own count otherwise; Reserve and
 * AddToReserve make that choice, so the other methods need not. A timed reload marks the gun as
 * recharging, waits, and then lets RechargeFinish move the bullets, which can also be called alone
 * to load at once.
 */
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/ammo/JointAmmoContainer.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/progression/ads/HelpfullAdsManager.h"

namespace Game {

int RangedWeapon::ShotsFromStamina(const Player& payer, float costPerShot) {
    return ToInt(payer.stats.stamina.Current / costPerShot);
}

int RangedWeapon::AmmoInCartridgeCount() const {
    return player && EnergyCost > 0 ? ShotsFromStamina(*player, EnergyCost) : ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    return IsFiniteAmmo ? fmt::format("{} / {}", ammoInCartridgeCount, Reserve())
                        : std::to_string(ammoInCartridgeCount);
}

int RangedWeapon::Reserve() const {
    return AmmoContainer ? AmmoContainer->GetAmmoCount() : AmmoOutOfCartridgeCount;
}

void RangedWeapon::AddToReserve(int amount) {
    if (AmmoContainer) {
        AmmoContainer->SetAmmoCount(Reserve() + amount);
    } else {
        AmmoOutOfCartridgeCount += amount;
    }
}

void RangedWeapon::SaveReserve() const {
    if (!player || EnergyCost > 0 || !AmmoContainer) return;
    if (player == PlayerManager::Instance()->DefaulPlayer) AmmoContainer->SaveAmmo();
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        AddToReserve(amount);
    } else if (player && EnergyCost != 0) {
        // A shot paid with stamina leaves the cartridge as it is.
        player->stats.stamina.Change(-EnergyCost);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent(*this);
}

void RangedWeapon::CheckRecharge() {
    const bool outOfAmmo = IsFiniteAmmo && Reserve() <= 0;
    // A partly used cartridge is refilled too, and the IsRecharging test keeps a second reload
    // from starting while one is waiting.
    if (!IsRecharging && !outOfAmmo && ammoInCartridgeCount < AmmoCartridgeCapacity) RechargeCall();
    if (!outOfAmmo || !HelpfullAdsManager::HasInstance()) return;

    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->Player->CheckIsPlayerWeapon(*this)) {
        HelpfullAdsManager::Instance()->OfferAssistance(EnergyCost != 0 ? HelpfullAdsType::Stamina
                                                                        : HelpfullAdsType::Ammo);
    }
}

Routine RangedWeapon::Recharge() {
    RechargeStart();
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent(*this);
    if (BigGun) ShowModel(true);
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        // Moves what the cartridge lacks, up to what the reserve holds: with a capacity of 8, 3
        // loaded and 4 in reserve, min(5, 4) moves 4 and leaves 7 and 0.
        const int moved = Reserve() < 0 ? 0 : std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, Reserve());
        ammoInCartridgeCount += moved;
        AddToReserve(-moved);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent(*this);
    RechargeSuccessfullEvent(*this);
    SaveReserve();
}

void RangedWeapon::Discharge() {
    if (IsFiniteAmmo) {
        // Loaded bullets came out of the reserve, so they go back before the count is cleared.
        // Endless ammunition took nothing from it and returns nothing.
        AddToReserve(ammoInCartridgeCount);
        SaveReserve();
    }
    ammoInCartridgeCount = 0;
}

}
