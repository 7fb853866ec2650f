/*
 * One base class starts and stops a set of particles, trails and a sound, and the derived classes
 * decide when. Three of them subscribe those two methods to events in SetTriggerEvent, which
 * OnStarted calls once, while the motion variant asks the player's state every frame. The
 * subscribing classes for landing and kick need their source above them in the hierarchy.
 */
#include "game/characters/helpers/TriggerableVFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/powers/SuperKick.h"
#include "game/core/GameManager.h"

namespace Game {

void TriggerableVFX::OnStarted() {
    // Has to come before SetTriggerEvent, which may already start the effect for a hero in flight.
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug) GameManager::DebugLog("We are starting..");
    for (const Ref<ParticleSystem>& particles : ParticleSystems) particles->Play();
    for (const Ref<TrailRenderer>& trail : Trails) trail->Emitting = true;
    if (Sound) Sound->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug) GameManager::DebugLog("We are stopping..");
    for (const Ref<ParticleSystem>& particles : ParticleSystems) particles->Stop();
    for (const Ref<TrailRenderer>& trail : Trails) trail->Emitting = false;
    if (Sound) Sound->Stop();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    Player& hero = *PlayerManager::Instance()->DefaulPlayer;
    AnimationController& motor = *PlayerManager::Instance()->DefaulAnimationController;
    // The start event has already passed if the hero is flying when this component starts, so the
    // state is checked once by hand.
    if (hero.IsFlying()) StartVFX();
    motor.StartSuperFlyEvent.Subscribe(this, &TriggerableVFX::StartVFX);
    motor.StopSuperFlyEvent.Subscribe(this, &TriggerableVFX::StopVFX);
    hero.PlayerDisableEvent.Subscribe(this, &TriggerableVFX::StopVFX);
    // Enabling stops the effect just as disabling does, so it stays off until the next
    // StartSuperFlyEvent.
    hero.PlayerEnableEvent.Subscribe(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnLanding::SetTriggerEvent() {
    // Only the start is subscribed, so each landing plays the effect anew and no event here ends
    // it.
    Object().GetInParents<Player>()->SuperheroLandingEvent.Subscribe(this, &TriggerableVFX::StartVFX);
}

void VFXTriggerableOnKick::SetTriggerEvent() {
    Object().GetInParents<SuperKick>()->Struck.Subscribe(this, &TriggerableVFX::StartVFX);
}

void VFXTriggerableOnMotion::OnFrame() {
    const bool underWay = IsUnderWay();
    // Stores the new state and compares it with the old one, so the effect is started or stopped
    // only on a change and not restarted every frame. As activation resets the stored state to
    // false, a motion that is still going on then starts the effect again.
    if (std::exchange(playing, underWay) == underWay) return;
    underWay ? StartVFX() : StopVFX();
}

bool VFXTriggerableOnMotion::IsUnderWay() const {
    const Player& player = *Object().GetInParents<Player>();
    // Death counts as the end of every motion, so a running effect stops on the next frame.
    if (!player.IsLive()) return false;

    const AnimationController& motor = *player.Object().Get<AnimationController>();
    // Hanging still on a wall does not count as climbing: some forward or sideways input is
    // needed.
    const bool steered = motor.GetForwardAmount() != 0 || motor.GetStrafeAmount() != 0;
    switch (During) {
        // Leaving out flight keeps this case apart from FlightSprint, so a sprint never counts as
        // both.
        case Motion::Sprinting: return player.IsSprinting() && !player.IsFlying() && !player.IsInWater;
        case Motion::Climbing: return motor.IsWallClimbing() && steered;
        case Motion::Gliding: return motor.IsGliding();
        case Motion::RopeFlight: return motor.IsRopeFlying() && !motor.AnimOnGround && !player.IsFlying();
        case Motion::FlightSprint: return player.IsSprinting() && player.IsFlying();
    }
    return false;
}

void TurnOffIn10sec::OnFrame() {
    // Counts down from timeDelay, 5 seconds unless set otherwise, and each activation starts the
    // count afresh.
    timer -= Time::Delta();
    if (timer <= 0) Object().SetActive(false);
}

}
