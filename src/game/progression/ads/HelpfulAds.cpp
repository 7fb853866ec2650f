/*
 * Applies the rewards for watched ads to the player, a vehicle, the purse or the quest timer.
 * HelpfullAdsManager calls HelpAccepted through the base class once an ad counts as finished, and
 * the target is looked up at that moment, not kept from the time of the offer.
 */
#include "game/progression/ads/HelpfulAds.h"

#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/quests/QwestTimerManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/stats/StatsManager.h"
#include "game/ui/InGameLogManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

namespace Game {

namespace {
Player& Body() {
    return *PlayerInteractionsManager::Instance()->Player();
}
}

void HealingAds::HelpAccepted() {
    CharacterStat& health = Body().Health;
    // Negative health is lifted to 1 first, or the deficit would eat into the help: with a maximum
    // of 100, the default share of 25 counts from 1 and not from -10.
    if (health.Current < 0) health.Current = 1;
    Body().AddHealth(health.Max * HealProcent);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::HealthPack,
                                                     fmt::format("{}% ", ToInt(HealProcent * 100)));
}

void SecondBreathAds::HelpAccepted() {
    CharacterStat& stamina = Body().stats.stamina;
    stamina.Change(stamina.Max * RecoveryProcent);
}

void RepairAds::HelpAccepted() {
    VehicleStatus& status = *PlayerInteractionsManager::Instance()->LastDrivableVehicle->GetVehicleStatus();
    status.Repair(status.Health.Max * RepairProcent);
}

void MoneyAds::HelpAccepted() {
    if (ByGems) {
        PlayerInfoManager::AddGems(AddedMoney);
    } else {
        PlayerInfoManager::AddMoney(AddedMoney);
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
    }
    // Runs for gems and money alike, and is skipped where there is no shop.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->UpdateInfo();
}

void AmmoAds::HelpAccepted() {
    Body().AddAmmoForCurrentWeapon();
}

void TimeAds::HelpAccepted() {
    QwestTimerManager::Instance()->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

}
