#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Game {

/// The player's two volumes, for the whole run. A mute flag changes what is announced, never what is stored.
class SoundManager : public Tracked {
public:
    enum class SoundType { Sound, Music, GameSound };
    using ValueChanged = Callback<float>;

    Event<float> SoundChanged;
    Event<float> GameSoundChanged;  ///< The sound volume as the world hears it: 0 while paused.
    Event<float> MusicChanged;

    SoundManager();

    static Ref<SoundManager> Instance() { return World::Service<SoundManager>(); }

    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    float GetValueByType(SoundType type) const { return type == SoundType::Music ? _musicValue : _soundValue; }
    /// The listeners hear of a value before it is stored.
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    void SetValueByType(float value, SoundType type);
    /// Name a receiver, as in `{this, &Radio::VolumeChanged}`, and the subscription ends with it.
    void AddValueChangeByType(SoundType type, ValueChanged handler);

    bool SoundMuted() const { return _soundMuted; }
    bool GameSoundMuted() const { return _gameSoundMuted; }
    bool MusicMuted() const { return _musicMuted; }
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// Needs no pool, and ignores the mute flags.
    static void PlaySoundAtPosition(AudioClipPtr clip, Vec3 position, SoundType soundType = SoundType::Sound);

private:
    float _soundValue;
    float _musicValue;
    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
};

}
