/*
 * Runs once per frame in the Presentation phase: it mixes the audible voices, moves the clock,
 * advances each listed source and drops those that have finished. Sources advance even when
 * unheard or without a device, so a voice left out of one mix can later rejoin at its proper
 * position.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// About -60 dB. Voices at or below it are not sent to the device.
constexpr float FaintestGain = 0.001f;

float Attenuation(const AudioSource& source, float distance) {
    if (distance >= source.MaxDistance) return 0;
    if (distance <= source.MinDistance) return 1;
    const float outward = InverseLerp(source.MinDistance, source.MaxDistance, distance);
    // With distances 5 and 80, a sound at 20 has outward = 15 / 75 = 0.2: Linear gives 0.8,
    // Natural 5 / 20 * 0.96 = 0.24. The squared term brings Natural down to 0 at MaxDistance
    // without a step.
    return source.Rolloff == AudioRolloff::Linear ? 1 - outward : source.MinDistance / distance * (1 - Square(outward));
}

/// What all of a source's voices have in common.
AudioVoice AsHeard(const AudioSource& source, Ref<AudioListener> listener) {
    AudioVoice voice{.Gain = Clamp01(source.Volume) * (source.Group ? Clamp01(source.Group->Volume) : 1),
                     .Pitch = source.Pitch};
    if (!source.Positional || !listener) return voice;

    const SceneObject& ears = listener->Object();
    const Vec3 offset = ears.InverseTransformDirection(source.Object().Position() - ears.Position());
    voice.Gain *= Attenuation(source, Length(offset));
    // A sound at arm's length would leap from ear to ear, so it drifts to the middle instead.
    voice.Direction = offset / std::max({Length(offset), source.MinDistance, 1.f});
    return voice;
}

}

double AudioSystem::Clock() {
    return World::Service<AudioSystem>().clock;
}

void AudioSystem::Silence() {
    if (Output) Output->Mix({});
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Presentation) return;
    if (World::Current().IsSuspended()) return Silence();
    // Must precede the mix and the sweep, which both dereference every entry.
    std::erase(sources, nullptr);
    // Mixing first lets even a clip shorter than the frame be heard.
    if (Output) Output->Mix(AudibleVoices());

    clock += Time::UnscaledDelta();
    std::vector<Ref<AudioSource>> finished;
    std::erase_if(sources, [&](const Ref<AudioSource>& source) {
        source->Advance(clock, Time::UnscaledDelta());
        // Has to agree with membership of the list, since Enlist trusts it.
        source->listed = source->IsPlaying();
        if (!source->listed && source->destroyWhenDone) finished.push_back(source);
        return !source->listed;
    });
    // Left until the sweep is over, so that nothing Destroy sets off can alter the list while it
    // is being walked.
    for (const Ref<AudioSource>& source : finished) source->Object().Destroy();
}

std::vector<AudioVoice> AudioSystem::AudibleVoices() const {
    const Ref<AudioListener> listener = listeners.empty() ? nullptr : listeners.back();
    std::vector<AudioVoice> voices;
    for (const Ref<AudioSource>& source : sources) {
        const AudioVoice heard = AsHeard(*source, listener);
        const auto add = [&](const AudioSource::Playback& playback, bool loop) {
            // A volume scale may exceed 1, so the product is capped: 0.5 * 3 gives 1.
            const float gain = std::min(heard.Gain * playback.VolumeScale, 1.f);
            // Phrased as a negation so that a NaN gain is rejected too. A clip held at pitch 0 is
            // left out here.
            if (!(gain > FaintestGain && heard.Pitch > 0)) return;
            voices.push_back({playback.Id, playback.Clip, static_cast<float>(playback.Position), gain, heard.Pitch,
                              loop, heard.Direction});
        };
        if (source->playing && source->startTime <= clock) add(source->main, source->Loop);
        for (const AudioSource::Playback& oneShot : source->oneShots) add(oneShot, false);
    }
    if (voices.size() > AudioDevice::MaxVoices) {
        // Keeps the loudest voices; being stable, the sort lets equally loud ones keep their
        // order, so the choice between them does not flicker.
        std::ranges::stable_sort(voices, std::greater{}, &AudioVoice::Gain);
        voices.resize(AudioDevice::MaxVoices);
    }
    return voices;
}

}
