/*
 * Plays stations through the background music's source, which EnableRadio fetches. Tuning notes
 * the time and clip position on the station being left, moves the index and enables the new
 * station. While the radio is on, each frame watches the tuning input and each physics step
 * replaces a clip that has ended.
 */
#include "game/core/music/RadioManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/input/Controls.h"
#include "game/ui/InGameLogManager.h"

namespace Game {

void RadioManager::EnableRadio() {
    if (BlockRadio || Stations.empty()) return;
    if (RadioPanel) RadioPanel->SetActive(true);
    isPlay = true;
    audioSource = BackgroundMusic::Instance()->GetAudioSource();
    currentRadioIndex = Random::Range(0, static_cast<int>(Stations.size()));
    EnableStation();
}

void RadioManager::DisableRadio() {
    // When the radio is already off, the source may be playing something else, or may not have
    // been fetched yet, so it is left alone.
    if (!std::exchange(isPlay, false)) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    audioSource->Stop();
    prevRadioInput = 0;
}

void RadioManager::OnPhysicsStep() {
    if (isPlay) NextClip();
}

void RadioManager::OnFrame() {
    if (!isPlay) return;
    const float input = Controls::GetAxis("Radio");
    const float previous = std::exchange(prevRadioInput, input);
    // Tunes when the input returns to 0, by the sign it had before, so holding it changes the
    // station once.
    if (input == 0 && previous != 0) previous > 0 ? NextStation() : PrevStation();
}

void RadioManager::TuneBy(int step) {
    // Must come before the index moves, as it writes to the current station.
    DisableStation();
    currentRadioIndex = Modulo(currentRadioIndex + step, static_cast<int>(Stations.size()));
    EnableStation();
}

void RadioManager::EnableStation() {
    RadioStation& station = Station();
    if (RadioLogoImage) RadioLogoImage->Sprite = station.LogoSprite;
    if (RadioNameText) RadioNameText->Text = station.Name;
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::RadioName, station.Name);
    if (station.AudioClips.empty()) return TurnClipFromPlace(0, true);

    const float elapsed = Time::Now() - station.LastTime;
    // Take a clip of 180 s left at 100 s, with 80 s to go. After 60 s away, 61.5 is below 80 and
    // it resumes at 160 s; after 79 s, 80.5 is not, and another clip is picked.
    const bool stillOnAir = elapsed + ClipOffset < CurrentClip()->Length() - station.LastClipTime;
    if (!stillOnAir || !station.StationEnabled) PickAnotherClip();
    // The 0 asks for a random place, so a station whose clip has run out is joined midway.
    TurnClipFromPlace(stillOnAir ? station.LastClipTime + elapsed : 0, false);
    station.StationEnabled = true;
}

void RadioManager::DisableStation() {
    Station().LastTime = Time::Now();
    Station().LastClipTime = audioSource->Position();
}

void RadioManager::NextClip() {
    if (audioSource->IsPlaying() || Station().AudioClips.empty()) return;
    PickAnotherClip();
    // The negative offset is clamped to the clip's beginning, where 0 would mean a random place.
    TurnClipFromPlace(-1, false);
}

void RadioManager::PickAnotherClip() {
    RadioStation& station = Station();
    station.CurrentClipIndex = GetRandomIndex(0, static_cast<int>(station.AudioClips.size()), station.CurrentClipIndex);
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    if (isStop) return audioSource->Stop();
    // A clip shorter than the offset gives 0 and so starts at its beginning.
    const float latest = std::max(CurrentClip()->Length() - ClipOffset, 0.f);
    audioSource->SetClip(CurrentClip());
    audioSource->SetPosition(timeOffset == 0 ? Random::Range(0.f, latest) : Clamp(timeOffset, 0, latest));
    if (!audioSource->IsPlaying()) audioSource->Play();
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    // With a single candidate the loop below might never end.
    if (end <= start + 1) return 0;
    int index = exclusion;
    while (index == exclusion) index = Random::Range(start, end);
    return index;
}

}
