/*
 * Ranks the cars of a race by their progress and keeps the player's entry at hand.
 */
#include "game/missions/races/Racer.h"

#include <algorithm>

namespace Game {

bool Racer::IsAhead(const Racer& one, const Racer& other) {
    // Each measure counts only when the ones before it are equal: lap 1 at checkpoint 0 is ahead
    // of lap 0 at checkpoint 5.
    if (one.lap != other.lap) return one.lap > other.lap;
    if (one.waypointIndex != other.waypointIndex) return one.waypointIndex > other.waypointIndex;
    return one.distanceToPoint < other.distanceToPoint;
}

Racer& RacePositionController::AddItem(Racer& racer, bool isPlayer) {
    raceTable.push_back(racer);
    if (isPlayer) playerRacer = racer;
    return racer;
}

int RacePositionController::GetIndexOfItem(const Racer& racer) const {
    const auto found = std::ranges::find(raceTable, Ref(racer));
    return found == raceTable.end() ? -1 : static_cast<int>(found - raceTable.begin());
}

void RacePositionController::Clear() {
    raceTable.clear();
    playerRacer = nullptr;
}

void RacePositionController::OnFrame() {
    // Racers that are gone must leave before the sort, which dereferences both sides. Equal racers
    // keep their order, so their places do not flicker.
    std::erase_if(raceTable, [](const Ref<Racer>& racer) { return !racer; });
    std::ranges::stable_sort(
        raceTable, [](const Ref<Racer>& one, const Ref<Racer>& other) { return Racer::IsAhead(*one, *other); });
}

}
