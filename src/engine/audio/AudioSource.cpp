/*
 * Keeps the playback state of a source, independent of any sound card. Starting a clip or one-shot
 * gives it a fresh id from the AudioSystem and enlists the source there; the system then calls
 * Advance each frame and unlists the source once nothing plays. Stop only clears the state, and
 * the next frame does the unlisting.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

AudioSystem& Audio() {
    return World::Service<AudioSystem>();
}

}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == main.Clip) return;
    // Resets position, volume scale and id as well. One-shots play on.
    main = {std::move(clip)};
    playing = positionChosen = false;
}

void AudioSource::Play() {
    PlayScheduled(0);
}

void AudioSource::PlayScheduled(double clockTime) {
    if (!main.Clip || !IsLive()) return;
    // A chosen position serves one start: after SetPosition(5), the first Play begins at 5 and the
    // next at 0.
    if (!std::exchange(positionChosen, false)) main.Position = 0;
    main.Id = ++Audio().lastPlaybackId;
    startTime = clockTime;
    playing = true;
    Enlist();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !IsLive()) return;
    oneShots.push_back({std::move(clip), 0, volumeScale, ++Audio().lastPlaybackId});
    Enlist();
}

void AudioSource::Stop() {
    main.Position = 0;
    playing = positionChosen = false;
    oneShots.clear();
}

void AudioSource::SetPosition(float seconds) {
    if (!main.Clip) return;
    // Anything not above 0, NaN included, becomes 0.
    main.Position = seconds > 0 ? std::min(seconds, main.Clip->Length()) : 0;
    main.Id = ++Audio().lastPlaybackId;
    // A seek during play takes effect at once, so it must not also shift the next start.
    positionChosen = !playing;
}

void AudioSource::PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume) {
    if (!clip) return;
    SceneObject& speaker = SceneObject::Create("One-shot " + clip->Name());
    speaker.SetPosition(position);
    AudioSource& source = speaker.Add<AudioSource>();
    source.Positional = true;
    source.destroyWhenDone = true;
    source.PlayOneShot(std::move(clip), volume);
}

void AudioSource::OnActivated() {
    if (PlayOnActivation) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

void AudioSource::OnAppPause(bool paused) {
    // Frames may stop coming, so the device is hushed now; positions are kept for the next frame.
    if (paused && IsPlaying()) Audio().Silence();
}

void AudioSource::Enlist() {
    // The flag prevents a second entry when a source is stopped and restarted within a frame.
    if (!std::exchange(listed, true)) Audio().sources.push_back(this);
}

void AudioSource::Advance(double clock, float seconds) {
    const double speed = Pitch > 0 ? Pitch : 0;
    for (Playback& oneShot : oneShots) oneShot.Position += seconds * speed;
    std::erase_if(oneShots, [](const Playback& oneShot) { return oneShot.Position >= oneShot.Clip->Length(); });
    if (!playing) return;

    // Counts only the part of the frame after the start: with the clock at 10.02, a start at 10.01
    // and a frame of 0.03, it moves by 0.01. A future start gives 0. The clock must already
    // include this frame.
    main.Position += std::clamp<double>(clock - startTime, 0, seconds) * speed;
    const double length = main.Clip->Length();
    if (main.Position < length) return;
    playing = Loop && length > 0;
    // Keeps the overshoot, so loops stay in time: 4.5 in a clip of 4 seconds becomes 0.5. An empty
    // clip never gets to the division by zero.
    main.Position = playing ? std::fmod(main.Position, length) : 0;
}

void AudioListener::OnActivated() {
    Audio().listeners.push_back(this);
}

void AudioListener::OnDeactivated() {
    std::erase_if(Audio().listeners,
                  [this](const Ref<AudioListener>& listener) { return !listener || listener == this; });
}

}
