/*
 * Keeps the sound and music volumes, loaded from the profile and written back on every set.
 * Setters announce first, then store, then save. Sound and GameSound share one stored value and
 * differ only in their mute flags and events.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "game/core/profile/BaseProfile.h"

namespace Game {

SoundManager::SoundManager() : _soundValue(BaseProfile::SoundVolume()), _musicValue(BaseProfile::MusicVolume()) {}

void SoundManager::SetSoundValue(float value) {
    // Both events fire on every set. With 0.7 stored and only the game sound muted, SoundChanged
    // carries 0.7 and GameSoundChanged 0.
    SoundChanged(_soundMuted ? 0 : value);
    GameSoundChanged(_gameSoundMuted ? 0 : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged(_musicMuted ? 0 : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music)
        SetMusicValue(value);
    else
        SetSoundValue(value);
}

void SoundManager::AddValueChangeByType(SoundType type, ValueChanged handler) {
    switch (type) {
        case SoundType::Sound: return SoundChanged.Subscribe(std::move(handler));
        case SoundType::Music: return MusicChanged.Subscribe(std::move(handler));
        case SoundType::GameSound: return GameSoundChanged.Subscribe(std::move(handler));
    }
}

void SoundManager::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    // Setting the stored value again is what announces the new mute state: muting at 0.7 sends 0
    // yet keeps 0.7, so unmuting sends 0.7 again.
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

void SoundManager::PlaySoundAtPosition(AudioClipPtr clip, Vec3 position, SoundType soundType) {
    AudioSource::PlayClipAtPoint(std::move(clip), position, Instance()->GetValueByType(soundType));
}

}
