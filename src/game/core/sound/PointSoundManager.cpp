/*
 * Turns a kind, a name or a bare clip into a sound at a position. Every overload ends in
 * PlaySound, which borrows a speaker from the pool and books its return. The volume is fixed when
 * a sound starts: later changes reach currentVolume, and so only the sounds that follow.
 */
#include "game/core/sound/PointSoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) Log::Error("PointSoundManager is no initialized");
    return instance;
}

void PointSoundManager::OnCreated() {
    // The first live manager keeps the place; a further one still follows the volume but is not
    // what Instance() gives.
    if (!instance) instance = this;
    FollowVolume(SoundManager::Instance()->GetSoundValue());
    SoundManager::Instance()->GameSoundChanged.Subscribe(this, &PointSoundManager::FollowVolume);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    const auto matches = static_cast<int>(std::ranges::count(AudioClips, type, &AudioClipConfig::type));
    if (matches == 0) return Log::Error("Wrong type");

    // Counts down over matching entries only, as the kind is tested first. With three matches and
    // a draw of 1, the first match is passed over and the second plays.
    int toSkip = Random::Range(0, matches);
    for (const AudioClipConfig& sound : AudioClips) {
        if (sound.type == type && toSkip-- == 0) return Play(sound, position);
    }
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    // Searching from the back lets a later entry override an earlier one of the same name. If that
    // last one has no clip, the earlier one is not tried.
    const auto sound = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    if (sound == AudioClips.rend() || !sound->clip) return Log::Error("Wrong sound name");
    Play(*sound, position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const AudioClipPtr& clip, float soundVolume) {
    // A sound value of 0.8 and a Volume of 0.5 give a currentVolume of 0.4; a soundVolume of 0.5
    // then plays at 0.2.
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, const AudioClipPtr& clip,
                                              const Template& specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, const AudioClipPtr& clip) {
    PlayCustomClipAtPoint(position, clip, SamplePointSound3D);
}

void PointSoundManager::Play(const AudioClipConfig& sound, Vec3 position) {
    PlaySound(sound.clip, position, currentVolume * sound.volume, sound.specificPointSound);
}

void PointSoundManager::PlaySound(const AudioClipPtr& clip, Vec3 position, float volume,
                                  const Template& specificPointSound) {
    // A missing clip is skipped quietly here, before a speaker is taken and before the clip's
    // length is needed.
    if (!clip) return;
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SceneObject> speaker =
        pool.TryGetFromPool(specificPointSound ? specificPointSound : pointSound, position);
    if (!speaker) return;

    AudioSource& source = *speaker->Get<AudioSource>();
    // Clip and volume are set on every use, because a pooled speaker may still carry those of its
    // last sound.
    source.SetClip(clip);
    source.Volume = volume;
    source.Play();
    pool.ReturnToPoolWithDelay(speaker, clip->Length());
}

}
