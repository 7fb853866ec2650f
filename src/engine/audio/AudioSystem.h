#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace Engine {

/// Moves every playing source along by the frame's real time, and tells the device, if there is one, what to play.
class AudioSystem : public System {
public:
    std::unique_ptr<AudioDevice> Output;

    /// Seconds, whatever the time scale.
    static double Clock();

    /// For when frames stop coming. The next frame takes every sound up where it was.
    void Silence();

    void Run(Phase phase) override;

private:
    friend class AudioSource;
    friend class AudioListener;

    std::vector<AudioVoice> AudibleVoices() const;

    std::vector<Ref<AudioSource>> sources;
    std::vector<Ref<AudioListener>> listeners;
    double clock = 0;
    std::uint64_t lastPlaybackId = 0;
};

}
