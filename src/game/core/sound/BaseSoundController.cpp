/*
 * Sets the volume of the neighbouring audio source once at creation and again on each announced
 * change.
 */
#include "game/core/sound/BaseSoundController.h"

#include "engine/audio/AudioSource.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

void BaseSoundController::OnCreated() {
    using enum SoundManager::SoundType;
    // Without a source nothing is subscribed, which lets FollowVolume use the source unchecked.
    if (!Object().Get<AudioSource>()) return;
    SoundManager& sounds = *SoundManager::Instance();
    FollowVolume(sounds.GetSoundValue());
    sounds.AddValueChangeByType(IsInGameSound ? GameSound : Sound, {this, &BaseSoundController::FollowVolume});
}

void BaseSoundController::FollowVolume(float value) {
    // With VolumeEffect 0.5, value 0.8 and music 0.5 the source plays at 0.2.
    const float music = IsMusicPlayer ? SoundManager::Instance()->GetMusicValue() : 1;
    Object().Get<AudioSource>()->Volume = VolumeEffect * value * music;
}

}
