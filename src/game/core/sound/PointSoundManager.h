#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/core/sound/TypeOfSound.h"

namespace Game {

/// Plays one-shot sounds at places in the world, each on a pooled object.
class PointSoundManager : public Component {
public:
    struct AudioClipConfig {
        std::string name = {};
        Template specificPointSound = {};  ///< In place of `pointSound`.
        AudioClipPtr clip = {};
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;
    };

    Template pointSound;  ///< An object with an audio source.
    Template SamplePointSound3D;
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;

    /// Logs an error and gives none when the scene has no player.
    static Ref<PointSoundManager> Instance();

    /// One of the entries of that kind, at random.
    void PlaySoundAtPoint(Vec3 position, TypeOfSound type);
    /// The last entry of that name.
    void PlaySoundAtPoint(Vec3 position, std::string_view soundName);
    void PlaySoundAtPoint(Vec3 position, const AudioClipPtr& clip, float soundVolume = 1);
    void PlayCustomClipAtPoint(Vec3 position, const AudioClipPtr& clip, const Template& specificPointSound = {});
    void Play3DSoundOnPoint(Vec3 position, const AudioClipPtr& clip);
    /// At exactly this volume. The sound is skipped while all the template's objects are busy.
    void PlaySound(const AudioClipPtr& clip, Vec3 position, float volume, const Template& specificPointSound = {});

protected:
    void OnCreated() override;

private:
    void Play(const AudioClipConfig& sound, Vec3 position);
    void FollowVolume(float value) { currentVolume = value * Volume; }

    static inline Ref<PointSoundManager> instance;

    float currentVolume = 0;
};

}
