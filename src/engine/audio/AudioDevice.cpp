/*
 * Turns a list of voices into OpenAL sources. Mix is the centre: it deletes the sources whose ids
 * have left the list, finds or requests a buffer for each listed clip, then steers the voice's
 * source or starts one. Samples are made on a worker and uploaded by a later Mix, so a new voice
 * may stay unheard for some calls. State owns the device, context, buffers and sources; both ways
 * of opening go through State::Adopt, which returns null on failure.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/base/Log.h"
#include "engine/platform/Workers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Shared with the worker that fills it.
struct Generation {
    // Belongs to the worker until Done is set; BufferOf reads it only after that.
    std::vector<std::int16_t> Samples;
    std::atomic<bool> Done = false;
};

struct Buffer {
    // Held from the first request until the upload, then let go together with the samples.
    std::shared_ptr<Generation> Pending;
    ALuint Name = 0;
    Clock::time_point LastHeard;
};

/// Without a sound card the system's drivers print a page of complaints, which would bury our one warning.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Swaps the descriptor itself, not a stream object, so that whatever C libraries write is
    // caught too. It is put back before Adopt can log its own warning.
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (console >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return device;
}

std::shared_ptr<Generation> StartGenerating(const AudioClipPtr& clip) {
    constexpr float FullScale = 32767;
    auto generation = std::make_shared<Generation>();
    // The worker holds its own reference to the generation, which may thus outlive its entry in
    // Buffers. Clamping keeps the cast in range: 1 becomes 32767 and -1 becomes -32767.
    Workers::Run([clip, generation] {
        for (float sample : clip->Generate())
            generation->Samples.push_back(static_cast<std::int16_t>(ToInt(Clamp(sample, -1, 1) * FullScale)));
        // Must come last: this atomic store is what publishes the finished samples to the mixing
        // thread.
        generation->Done = true;
    });
    return generation;
}

ALuint Upload(const AudioClip& clip, std::span<const std::int16_t> samples) {
    ALuint name = 0;
    alGenBuffers(1, &name);
    // OpenAL takes a copy, so the caller may free the samples straight afterwards.
    alBufferData(name, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), AudioClip::SampleRate);
    return name;
}

void Steer(ALuint source, const AudioVoice& voice) {
    // Sounds to the side are drawn a little to the front, so that neither ear ever goes quite deaf.
    constexpr float FrontBias = 2;
    alSourcef(source, AL_GAIN, voice.Gain);
    alSourcef(source, AL_PITCH, voice.Pitch);
    alSourcei(source, AL_LOOPING, voice.Loop);
    // Height is dropped, and what lies behind is folded to the front, as OpenAL's listener looks
    // along -z. A zero direction gives (0, 0, -2), dead ahead; x = 1 with z = 0 gives (1, 0, -2),
    // about 27 degrees to the right.
    alSource3f(source, AL_POSITION, voice.Direction.x, 0, -std::abs(voice.Direction.z) - FrontBias);
}

ALuint StartSource(ALuint buffer, const AudioVoice& voice) {
    // A sound that is only just under way is played whole: its attack matters more than being on time.
    constexpr float ForgivenDelay = 0.2f;
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Positions count from the listener, so the listener itself never has to be placed.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (voice.Position > ForgivenDelay) alSourcef(source, AL_SEC_OFFSET, voice.Position);
    Steer(source, voice);
    alSourcePlay(source);
    return source;
}

}

struct AudioDevice::State {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::map<AudioClipPtr, Buffer> Buffers;
    std::map<std::uint64_t, ALuint> Sources;

    static std::unique_ptr<AudioDevice> Adopt(ALCdevice* device, const ALCint* attributes) {
        auto state = std::make_unique<State>();
        state->Device = device;
        if (device) state->Context = alcCreateContext(device, attributes);
        if (!state->Context || !alcMakeContextCurrent(state->Context)) {
            Log::Warning("No sound device could be opened; the game runs silently");
            return nullptr;
        }
        // The voice's gain already includes distance, so a source's position must only pan it. The
        // setting belongs to the context, which has to be current by now.
        alDistanceModel(AL_NONE);
        return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
    }

    // The order matters: OpenAL refuses to delete a buffer that a source still uses, and a context
    // should not be current when destroyed. Adopt also relies on this to clean up after a failed
    // opening, when either pointer may be null.
    ~State() {
        for (auto& [id, source] : Sources) alDeleteSources(1, &source);
        for (auto& [clip, buffer] : Buffers) alDeleteBuffers(1, &buffer.Name);
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Device) alcCloseDevice(Device);
    }

    /// 0 until the samples are there.
    ALuint BufferOf(const AudioClipPtr& clip, Clock::time_point now) {
        auto [entry, isNew] = Buffers.try_emplace(clip);
        Buffer& buffer = entry->second;
        // Refreshed whenever the clip is listed, even if its source already runs; this keeps
        // DropIdleTunes away from buffers in use.
        buffer.LastHeard = now;
        if (isNew) buffer.Pending = StartGenerating(clip);
        if (buffer.Pending && buffer.Pending->Done) {
            buffer.Name = Upload(*clip, buffer.Pending->Samples);
            buffer.Pending.reset();
        }
        return buffer.Name;
    }

    void StopSourcesOtherThan(std::span<const AudioVoice> voices) {
        // A restart or seek arrives under a new id, so the source of the old id ends here and Mix
        // starts another.
        std::erase_if(Sources, [&](const auto& entry) {
            const bool over = std::ranges::find(voices, entry.first, &AudioVoice::Id) == voices.end();
            if (over) alDeleteSources(1, &entry.second);
            return over;
        });
    }

    /// A tune takes over ten megabytes, and is quickly made again.
    void DropIdleTunes(Clock::time_point now) {
        constexpr float ShortestTune = 30;
        constexpr std::chrono::seconds IdleTime{90};
        std::erase_if(Buffers, [&](const auto& entry) {
            const bool idle = entry.first->Length() > ShortestTune && now - entry.second.LastHeard > IdleTime;
            // The name is still 0 if the samples were never uploaded, and OpenAL ignores deletion
            // of 0.
            if (idle) alDeleteBuffers(1, &entry.second.Name);
            return idle;
        });
    }
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    return State::Adopt(OpenDefaultDeviceQuietly(), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // Pairs of attribute and value, ended by 0. RenderLoopback depends on the stereo float format.
    constexpr ALCint Format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioClip::SampleRate,
                                 0};
    return State::Adopt(alcLoopbackOpenDeviceSOFT(nullptr), Format);
}

void AudioDevice::Mix(std::span<const AudioVoice> voices) {
    const Clock::time_point now = Clock::now();
    state->StopSourcesOtherThan(voices);
    for (const AudioVoice& voice : voices) {
        const ALuint buffer = state->BufferOf(voice.Clip, now);
        // A source that has run to its end stays in the map while its id is listed, so it is
        // steered here and not started again.
        if (const auto running = state->Sources.find(voice.Id); running != state->Sources.end()) {
            Steer(running->second, voice);
        } else if (buffer != 0) {
            state->Sources[voice.Id] = StartSource(buffer, voice);
        }
    }
    state->DropIdleTunes(now);
}

std::vector<float> AudioDevice::RenderLoopback(float seconds) {
    const int frames = ToInt(seconds * AudioClip::SampleRate);
    // Two floats, left and right, for each frame; the render call counts in frames.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(state->Device, samples.data(), frames);
    return samples;
}

}
