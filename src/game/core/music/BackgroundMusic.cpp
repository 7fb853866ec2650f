/*
 * One audio source serves the menu's playlist, the quest clip and the radio, so each must stop
 * before another starts. A flag worked out at creation and at each scene load decides whether the
 * playlist runs; the physics step then starts a clip whenever the source is silent.
 */
#include "game/core/music/BackgroundMusic.h"

#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/music/RadioManager.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/sound/SoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

namespace Game {

void BackgroundMusic::OnCreated() {
    HasPlayClips();
    // A second copy goes before it subscribes to anything, and the first plays on.
    if (instance) return Object().Destroy();
    instance = this;
    Object().KeepAcrossScenes();

    const Ref<SoundManager> sounds = SoundManager::Instance();
    SetVolume(sounds->MusicMuted() ? 0 : sounds->GetMusicValue());
    sounds->MusicChanged.Subscribe(this, &BackgroundMusic::SetVolume);
    Scenes::Loaded().Subscribe(this, &BackgroundMusic::OnSceneLoaded);
}

bool BackgroundMusic::HasPlayClips() {
    const bool inMenu = Scenes::Active().Name() == "Menu";
    return playClips = inMenu && BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false);
}

void BackgroundMusic::OnSceneLoaded(const std::string&) {
    HasPlayClips();
    Silence();
}

void BackgroundMusic::OnPhysicsStep() {
    AudioSource& source = GetAudioSource();
    if (!playClips || source.IsPlaying() || Clips.empty()) return;
    const int count = static_cast<int>(Clips.size());
    const int pick = Random::Range(0, count);
    // A pick equal to the current clip moves on by one: of 4 clips, a repeated 3 becomes 0. A
    // single clip comes out as itself and plays again.
    source.SetClip(Clips[Clips[pick] == source.Clip() ? (pick + 1) % count : pick]);
    source.Play();
}

void BackgroundMusic::PlayTimeQuestClip() const {
    // This stops the shared source, so it has to come before the quest clip starts.
    RadioManager::Instance()->DisableRadio();
    RadioManager::Instance()->BlockRadio = true;
    AudioSource& source = GetAudioSource();
    source.SetClip(TimeQuestClip);
    source.Loop = true;
    if (!source.IsPlaying()) source.Play();
}

void BackgroundMusic::StopTimeQuestClip() const {
    // The block has to go first, or EnableRadio below would return at once.
    RadioManager::Instance()->BlockRadio = false;
    Silence();
    const Ref<PlayerInteractionsManager> player = PlayerInteractionsManager::Instance();
    if (player->inVehicle && player->LastDrivableVehicle->VehicleSpecificPrefab->HasRadio) {
        RadioManager::Instance()->EnableRadio();
    }
}

void BackgroundMusic::Silence() const {
    GetAudioSource().Stop();
    // A source left looping would never fall silent, and neither the playlist nor the radio would
    // get to its next clip.
    GetAudioSource().Loop = false;
}

}
