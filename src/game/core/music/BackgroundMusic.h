#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Game.h"

namespace Game {

/// The run's one music player. It shuffles its clips in the menu, and in the world lends its source to the radio.
class BackgroundMusic : public Component {
public:
    std::vector<AudioClipPtr> Clips;
    AudioClipPtr TimeQuestClip;
    float MusicVolumeFactor = 0.5f;

    static Ref<BackgroundMusic> Instance() { return instance; }

    AudioSource& GetAudioSource() const { return *Object().Get<AudioSource>(); }
    /// Works out anew whether the playlist runs in this scene.
    bool HasPlayClips();
    /// Keeps the radio off until it is stopped.
    void PlayTimeQuestClip() const;
    void StopTimeQuestClip() const;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    static inline Ref<BackgroundMusic> instance;

    void SetVolume(float musicVolume) { GetAudioSource().Volume = MusicVolumeFactor * musicVolume; }
    void OnSceneLoaded(const std::string& name);
    void Silence() const;

    bool playClips = false;
};

}
