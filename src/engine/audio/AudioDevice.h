#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <span>

namespace Engine {

/// One sound as it should be heard at this moment.
struct AudioVoice {
    std::uint64_t Id = 0;  ///< A voice runs on by itself for as long as its id is listed.
    AudioClipPtr Clip;
    float Position = 0;  ///< Seconds; read only when the voice starts.
    float Gain = 1;
    float Pitch = 1;
    bool Loop = false;
    Vec3 Direction{};  ///< In the listener's frame; zero is not panned.
};

/// The sound card. It only follows what it is told, so nothing in the game can depend on it. One exists at a time.
class AudioDevice {
public:
    static constexpr std::size_t MaxVoices = 48;

    /// None, after one warning, on a machine without sound.
    static std::unique_ptr<AudioDevice> Open();
    /// A device that mixes into memory, on request.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// Plays these voices and no others. A clip heard for the first time joins in once a worker has generated it.
    void Mix(std::span<const AudioVoice> voices);
    /// The next stretch of a loopback device's output, as interleaved stereo.
    std::vector<float> RenderLoopback(float seconds);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}
