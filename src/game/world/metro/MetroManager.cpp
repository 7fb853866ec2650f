/*
 * Holds the state of a metro trip and drives its steps. GetInMetro starts the current station's
 * entry cutscene, whose callback Arrive eases the police, enlarges the map and opens the panel;
 * from there the trip ends through TakeTheSubway or ExitMetro. Both finish in a station's
 * ExitFromMetro, and its cutscene callback clears InMetro. The get-in button is shown for a
 * station, and a slow periodic check hides it again.
 */
#include "game/world/metro/MetroManager.h"

#include "engine/ui/controls/Button.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/GameplayUtils.h"
#include "game/progression/ads/AdsManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/world/metro/MetroPanel.h"

namespace Game {

namespace {

constexpr float CoolDownStep = 2;   ///< Added to the police relation, twice.
constexpr float PointsPerStar = 2;  ///< Of the police relation.

}

void MetroManager::OnStarted() {
    if (const Ref<Button> button = PlayerInteractionsManager::Instance()->GetInMetroButton)
        getInButton = button->Object();
}

void MetroManager::RegisterMetro(Metro& station) {
    // A station that registers twice is listed once; the panel averages over this list, so a
    // duplicate would pull its map off centre.
    if (std::ranges::find(Metros, Ref(station)) == Metros.end()) Metros.push_back(station);
}

void MetroManager::ShowGetInButton(Metro& station) {
    // Set even when the button stays hidden, because GetInMetro enters whichever station is
    // current.
    CurrentMetro = station;
    if (getInButton && !InMetro) getInButton->SetActive(true);
}

void MetroManager::HideGetInButton() {
    if (getInButton) getInButton->SetActive(false);
}

void MetroManager::CheckDistance() {
    if (!CurrentMetro || !getInButton) return;
    // The body may have been switched since the last check.
    const Vec3 player = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    // Only the button goes; the station stays current.
    if (Distance(player, CurrentMetro->Object().Position()) > DistanceToDisableButton) getInButton->SetActive(false);
}

void MetroManager::GetInMetro() {
    // InMetro also keeps a second call from restarting the cutscene during the trip.
    if (InMetro || !CurrentMetro) return;
    // Before the cutscene, which clears it again when it stops at once.
    InMetro = true;
    if (getInButton) getInButton->SetActive(false);
    CurrentMetro->EnterInMetro({this, &MetroManager::Arrive});
}

void MetroManager::Arrive() {
    ChangePoliceRelationOnEnter();
    // The map is enlarged before the panel opens, because the panel's activation then moves it
    // over the stations.
    MiniMap::Instance()->ChangeMapSize(true);
    AdsManager::ShowFullscreenAd();
    MetroPanel->Open();
}

void MetroManager::ChangePoliceRelationOnEnter() {
    FactionsManager& factions = *FactionsManager::Instance();
    const float relation = factions.GetPlayerRelationsValue(Faction::Police);
    // Only a wanted player has stars to lose.
    if (relation >= 0) return;
    // Truncated to whole stars: a relation of -1.5 gives 0 and is left alone, -5 gives 2 and is
    // raised by 4 points in all, -6 gives 3, too many to be forgotten.
    const int stars = static_cast<int>(std::abs(relation) / PointsPerStar);
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    factions.ChangePlayerRelations(Faction::Police, CoolDownStep);
    factions.ChangePlayerRelations(Faction::Police, CoolDownStep);
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    // The panel has paused the game, so it is resumed before the exit cutscene starts.
    GameplayUtils::ResumeGame();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (CurrentMetro) CurrentMetro->ExitFromMetro();
}

}
