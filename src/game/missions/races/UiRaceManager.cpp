/*
 * Shows a race on screen as its state changes and hands out the finishing places. Every state
 * change shows or hides the readouts and the result table, while the position and lap texts are
 * refreshed each frame only during the race itself. Places follow the order of the calls to
 * AddRaceItem, so finishers have to be added before the Finish state, which appends the remaining
 * racers in their current ranking.
 */
#include "game/missions/races/UiRaceManager.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Label.h"
#include "game/missions/races/RaceManager.h"
#include "game/missions/races/Racer.h"

namespace Game {
namespace {

constexpr std::string_view StartCountdown = "StartCountdown";
constexpr float CountdownAfterglow = 1;  ///< Seconds the last word stays.

}

void RaceItemView::SetPosition(int place) {
    position->Text = std::to_string(place);
}

void RaceItemView::SetRacerName(const std::string& name) {
    racerName->Text = name;
}

void ResultTableInfoPanel::AddRaceItem(const Racer& racer, bool isPlayer) {
    const int place = ++itemPosition;
    // Set before the event, so that listeners learn the player's place from his own finish: an
    // opponent and then the player give (1, 0) and (2, 2).
    if (isPlayer) playerPosition = place;
    OnRacerFinished()(place, playerPosition);
    // The place already counts and has been announced by now; without a prefab or a holder only
    // the visible line is left out.
    if (!raceItemViewPrefab || !raceItemViewHolder) return;
    const Ref<RaceItemView> line = raceItemViewPrefab.Instantiate(*raceItemViewHolder).Get<RaceItemView>();
    if (!line) return;
    line->SetPosition(place);
    line->SetRacerName(racer.driverName);
}

void ResultTableInfoPanel::ClearResultTable() {
    itemPosition = playerPosition = 0;
    if (raceItemViewHolder) raceItemViewHolder->DestroyChildren();
}

void UiRaceManager::OnStarted() {
    RaceManager::OnRaceStateChanged().Subscribe(this, &UiRaceManager::OnRaceStateChanged);
    ShowReadouts(false);
    resultTableInfoPanelView->Object().SetActive(false);
}

void UiRaceManager::AddItemToResultTable(const Racer& racer, bool isPlayer) {
    resultTableInfoPanelView->AddRaceItem(racer, isPlayer);
}

void UiRaceManager::OnRaceStateChanged(RaceState state) {
    raceState = state;
    switch (state) {
        case RaceState::BeforeStart:
            ShowReadouts(false);
            resultTableInfoPanelView->Object().SetActive(false);
            resultTableInfoPanelView->ClearResultTable();
            return;
        case RaceState::Start: Start(Countdown()); return;
        case RaceState::Race:
            ShowReadouts(true);
            // Resets the counters too, so the first finisher of this race gets place 1.
            resultTableInfoPanelView->ClearResultTable();
            return;
        case RaceState::Finish:
            ShowReadouts(false);
            resultTableInfoPanelView->Object().SetActive(true);
            Finish();
            return;
    }
    // Reached only by a value outside the enum, since every case returns.
    throw std::out_of_range("raceState: Unsupported type of RaceState");
}

// A one-lap race leaves the lap readout as it is.
void UiRaceManager::ShowReadouts(bool show) {
    racePositionView->Object().SetActive(show);
    const Ref<RaceManager> races = RaceManager::Instance();
    if (races->GetLaps() > 1) lapNumberView->Object().SetActive(show);
}

Routine UiRaceManager::Countdown() {
    countdown->SetBool(StartCountdown, true);
    // Without a clip only the afterglow is waited for. A clip of 3 s keeps the bool set for about
    // 4 s.
    co_await Seconds(animationCountdown ? animationCountdown->Length : 0);
    co_await Seconds(CountdownAfterglow);
    countdown->SetBool(StartCountdown, false);
}

void UiRaceManager::OnFrame() {
    if (raceState != RaceState::Race) return;
    const RacePositionController& table = *RacePositionController::Instance();
    if (const Ref<Racer> player = table.GetPlayerRacer()) {
        // The index counts from 0, so the leader of six reads 1/6; a player not in the table would
        // read 0.
        racePositionView->Text = fmt::format("{}/{}", table.GetIndexOfItem(*player) + 1, table.GetRaceTable().size());
    }
    const RaceManager& races = *RaceManager::Instance();
    // The lap index counts completed laps, so the first of three reads LAP 1/3.
    if (races.GetLaps() > 1) lapNumberView->Text = fmt::format("LAP {}/{}", races.GetCurrentLap() + 1, races.GetLaps());
}

void UiRaceManager::Finish() {
    const std::vector<Ref<Racer>>& table = RacePositionController::Instance()->GetRaceTable();
    // Takes the racers that already have a place to be the first ones in the table: with 2 places
    // given and 5 racers, indexes 2 to 4 get places 3 to 5. All are added as opponents, so the
    // player must have his place by now.
    for (size_t i = resultTableInfoPanelView->GetItemPosition(); i < table.size(); ++i) {
        resultTableInfoPanelView->AddRaceItem(*table[i], false);
    }
}

void Countdown::SetAudio(AudioClipPtr clip) {
    audioSource->SetClip(std::move(clip));
    audioSource->Play();
}

void Countdown::SetText(std::string value) {
    text->Text = std::move(value);
}

}
