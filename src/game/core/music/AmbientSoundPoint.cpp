/*
 * Setup, delayed by half a second, makes one audio source for each sound and starts a repeating
 * Detect. Detect starts and stops a sphere by distance, while a box is started by its trigger.
 * Detect also decides whether the zone is muted, and OnFrame moves the volumes that way as long as
 * the zone plays. A source's volume is the game volume times the sound's own current volume.
 */
#include "game/core/music/AmbientSoundPoint.h"

#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/core/pool/PoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

void AmbientSoundPoint::OnStarted() {
    After(DetectTimeOut, &AmbientSoundPoint::SetUp);
    currentVolume = SoundManager::Instance()->GetSoundValue();
    SoundManager::Instance()->GameSoundChanged.Subscribe(this, &AmbientSoundPoint::SetGameVolume);
}

void AmbientSoundPoint::SetUp() {
    ambientSoundPoints = Object().GetAllInChildren<AmbientSoundPoint>();
    Object().SetLayer(LayerNamed(AmbiantSoundLayerName));
    for (int index = 0; AmbientPoint & point : AmbientPoints) SetUpPoint(point, index++);
    if (CurrZoneType == ZoneType::Box) {
        BoxTrigger = Object().Add<BoxCollider>(BoxRect);
        BoxTrigger->SetTrigger(true);
        // A box of 30 by 12 by 48 gets 90 / 3 = 30, so its trigger is on while the player is less
        // than 50 from the zone's position.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    Every(0, DetectTimeOut, &AmbientSoundPoint::Detect);
}

void AmbientSoundPoint::SetUpPoint(AmbientPoint& point, int index) {
    AudioSource& source = PoolManager::Instance()->GetFromPool(AmbiantPointPrefab, Object().Position());
    source.Object().SetParent(*Object().Root().Find(PointsParetName));
    source.Object().Name = fmt::format("{}_{}", Object().Name, index);
    source.SetClip(point.AmbientSound);
    source.Volume = currentVolume * point.MinVolume;
    source.MaxDistance = SwitchingDistance;
    // Beginning at the quietest makes the first entry fade in.
    point.CurrentVolume = point.MinVolume;
    point.AudioSource = source;
}

void AmbientSoundPoint::SetGameVolume(float volume) {
    currentVolume = volume;
    for (const AmbientPoint& point : AmbientPoints) {
        // The game volume can change before SetUp has made the sources; SetUpPoint then picks up
        // the stored value.
        if (point.AudioSource) point.AudioSource->Volume = volume * point.CurrentVolume;
    }
}

void AmbientSoundPoint::Detect() {
    const Ref<Player> player = PlayerInteractionsManager::Instance()->Player();
    muting = false;
    if (!player) return;

    const float distance = Distance(player->Object().Position(), Object().Position());
    if (CurrZoneType == ZoneType::Box) {
        const bool near = distance < SwitchingDistance + SwithOfset;
        BoxTrigger->SetEnabled(near);
        // A player who is carried off in one move makes the trigger report no exit.
        if (!near) OnVolumeExit(*BoxTrigger);
    } else if (distance < SwitchingDistance && !IsPlaing) {
        StartSounds();
    } else if (distance > SwitchingDistance && IsPlaing) {
        StopSounds();
    }
    // A sphere of 10 starts its sounds within 10, but lets them rise only up to 9 from its centre.
    // A playing zone below this one holds it down as well.
    muting = distance > MuteLerpSensitivity * SwitchingDistance || CheckChildsPoints();
}

bool AmbientSoundPoint::CheckChildsPoints() const {
    return std::ranges::any_of(ambientSoundPoints, [this](const auto& zone) { return zone != this && zone->IsPlaing; });
}

void AmbientSoundPoint::OnVolumeEnter(Collider&) {
    if (!IsPlaing) StartSounds();
}

void AmbientSoundPoint::OnVolumeExit(Collider&) {
    // Detect calls this on every pass while the player is far from a box, and the exchange lets
    // only the first call after playing start a fade. With the flag down, OnFrame no longer
    // touches the volumes and the fade has them to itself.
    if (std::exchange(IsPlaing, false)) softStop = Start(SoftStop());
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

void AmbientSoundPoint::StartSounds() {
    // A fade left over from the last exit would go on lowering the sounds and finally stop them.
    softStop.Stop();
    IsPlaing = true;
    for (const AmbientPoint& point : AmbientPoints) {
        if (!point.AudioSource->IsPlaying()) point.AudioSource->Play();
    }
}

void AmbientSoundPoint::StopSounds() {
    IsPlaing = false;
    for (const AmbientPoint& point : AmbientPoints) point.AudioSource->Stop();
}

bool AmbientSoundPoint::Mute(bool mute) {
    constexpr float Reached = 0.001f;
    bool done = true;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = mute ? point.MinVolume : point.MaxVolume;
        // Each step covers a share of what remains: a frame of 0.02 s closes 1% of the gap, taking
        // 0.8 to 0.792 on the way to 0. The target is only approached, hence the tolerance.
        point.CurrentVolume = Lerp(point.CurrentVolume, target, Time::Delta() * MuteLerpSpeed);
        const float volume = point.AudioSource->Volume = currentVolume * point.CurrentVolume;
        done &= mute ? volume <= target + Reached : volume >= target - Reached;
    }
    return done;
}

Routine AmbientSoundPoint::SoftStop() {
    while (!Mute(true)) co_await NextFrame();
    StopSounds();
}

}
