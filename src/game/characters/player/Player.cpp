/*
 * Runs the player body's share of a physics step on top of what Human does. Altitude, swimming and
 * drowning are settled first, and since they can deal damage, the controls are followed only if
 * the body is still alive afterwards. Stamina and sound are worked out here too, but
 * FollowControls calls them in the middle of its own sequence. Flight changes most of these rules:
 * it has its own sprint cost, rules out swimming and drowning, and puts a looping wind in place of
 * footsteps.
 */
#include "game/characters/player/Player.h"

#include "game/characters/sensors/CharacterSensor.h"

#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/body/Upright.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/motor/AnimationController.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/sensors/SurfaceSensor.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/stats/StatBar.h"
#include "game/ui/DangerIndicator.h"

namespace Game {
namespace {

constexpr float LowStamina = 0.15f;  ///< Of the maximum.
constexpr float RestingPace = 0.5f;  ///< Stamina comes back only below this forward amount.
constexpr float WindPitchAtCeiling = 0.75f;

}

void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    stats.Init();
    UpdateStats();
    EntityManager::Instance()->RegisterPlayer(*this);
    FindParts();

    UpdateOnFallImpact();
    state = MoveState::Default;
    animController->JumpEvent.SubscribeOnce(this, &Player::ChangeStaminaForJump);
    if (WaterEffect) WaterEffect->Stop();
}

void Player::FindParts() {
    dontGoThroughThings = Object().Get<DontGoThroughThings>();
    cam = CameraManager::Instance()->RenderCamera->Object();
    if (!rigidbody) rigidbody = Object().Get<RigidBody>();
    if (!collider) collider = Object().Get<Collider>();
    if (!CharacterSensor) CharacterSensor = Object().GetInChildren<Game::CharacterSensor>(Inactive::Include);
    if (!agent) agent = Object().Get<NavMeshAgent>();
    if (agent) {
        agent->SetEnabled(false);
    } else {
        Log::Error("Can't find agent");
    }
}

// Health and the defences are copies of the stats, so an upgrade does not reach them until this
// runs again. The motor and the weapon controller are told last, once `stats` is up to date.
void Player::UpdateStats() {
    const float health = stats.GetPlayerStat(StatsList::Health);
    Health.Setup(health, health);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));

    stats.UpdateStats();
    animController->UpdatePlayerStats();
    if (weaponController) weaponController->UpdatePlayerStats();
}

void Player::OnActivated() {
    Human::OnActivated();
    PlayerEnableEvent();
    animController->SetCapsuleToVertical();
}

void Player::OnDeactivated() {
    PlayerDisableEvent();
}

void Player::OnPhysicsStep() {
    Human::OnPhysicsStep();
    CheckAltitude();
    // Comes before CheckDrowning, which reads IsSwiming to tell whether an exhausted body is
    // afloat.
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    UpdateWaterEffect();

    // Any of the above may have put a ragdoll in the body's place.
    if (!Remote && IsLive()) FollowControls();
}

bool Player::ToHighToFly() const {
    return IsFlying() && Object().Position().y > animController->MaxHigh;
}

void Player::CheckAltitude() {
    if (!ToHighToFly()) return DangerIndicator::Instance()->Deactivate();
    // The amount is scaled by the step and so works as damage per second: 10 with a step of 0.02
    // takes 0.2 each time.
    OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Step, {}, {});
    DangerIndicator::Instance()->Activate("You are too hight. Сome down!");
}

bool Player::CheckSwiming() {
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Object().Position().y;
    // The sign of SwimOffset does not matter: with 1.2 or -1.2 the body swims once the surface is
    // more than 1.2 above its position.
    if (IsFlying() || IsTransformer || !IsInWater || depth <= std::abs(SwimOffset)) return false;
    // Named in full because Player::Swim calls CheckSwiming, and a virtual call from here would
    // never end.
    Human::Swim();
    return true;
}

bool Player::CheckDrowning() {
    if (!animController->SurfaceSensor->InWater() || IsFlying()) return false;
    const bool exhausted = IsSwiming && stats.stamina.Current <= 0;
    // A transformer or a body in a vehicle takes damage as soon as it is in water. On foot it must
    // be swimming with no stamina left.
    if (!IsTransformer && !PlayerInteractionsManager::Instance()->inVehicle && !exhausted) return false;
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Step, {}, {});
    return true;
}

void Player::UpdateWaterEffect() {
    if (!WaterEffect) return;
    const SurfaceSensor& sensor = *animController->SurfaceSensor;
    if (IsInWater || (sensor.AboveWater() && IsFlying())) {
        WaterEffect->Object().SetPosition(WithY(Object().Position(), sensor.CurrWaterSurfaceHeight()));
        WaterEffect->Play();
    } else {
        WaterEffect->Stop();
    }
}

void Player::Footsteps() {
    if (IsFlying()) return PlayFlightWind();
    // Runs once, in the first step after a flight, to undo the loop, pitch and volume that
    // PlayFlightWind left on the shared source.
    if (std::exchange(FlyingSound, false)) {
        AudioSource->Stop();
        AudioSource->Loop = false;
        AudioSource->Pitch = 1;
        AudioSource->Volume = SoundManager::Instance()->GetSoundValue();
    }
    Human::Footsteps();
}

void Player::PlayFlightWind() {
    // A clip is picked on the first step of a flight, or again if the source has fallen silent.
    // The exchange comes first in the condition, so the flag is set either way.
    if (!std::exchange(FlyingSound, true) || !AudioSource->IsPlaying()) {
        AudioSource->SetClip(Random::Pick(PlayerManager::Instance()->DefaulPlayer->FlySounds));
        AudioSource->Loop = true;
        AudioSource->Play();
    }
    // Squared, so the wind grows mostly near the ceiling: at half of MaxHigh this is 0.25 and adds
    // about 0.19 to the pitch, at MaxHigh it adds the full 0.75.
    const float altitude = Square(Object().Position().y / animController->MaxHigh);
    AudioSource->Pitch = Effort() + WindPitchAtCeiling * altitude;
    AudioSource->Volume = (Effort() + altitude) * SoundManager::Instance()->GetSoundValue();
}

// Must run after ReadInputs and before anything that uses `inputs`, because it can cancel the
// sprint and overwrite the stick.
void Player::ProceedStamina() {
    CharacterStat& stamina = stats.stamina;
    const float cost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    const float forward = animController->GetForwardAmount();

    StaminaRefillDelay -= Time::Step;
    const bool resting = !inputs.sprint && !inputs.jump && forward < RestingPace && !IsSwiming;
    if (StaminaRefillDelay <= 0 && resting) stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Step);

    // Sprinting needs a full second's cost in hand. At 0.4 per second and a step of 0.02, each
    // step takes 0.008, yet the sprint ends as soon as less than 0.4 is left.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(cost);
    }
    if (inputs.sprint) {
        if (forward > 0) SpendStamina(cost * Time::Step);
        // A sprint is always at full forward, whatever the stick says; its sideways part is kept.
        inputs.moveInput.y = 1;
    }
    if (stamina.Current < StaminaPerJump && HelpfullAdsManager::HasInstance()) {
        HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::Stamina);
    }
    WarnOfLowStamina();
    ShowEnergyAmmo();
}

void Player::WarnOfLowStamina() {
    const CharacterStat& stamina = stats.stamina;
    // With a maximum of 10, the breathing and blinking start below 1.5.
    if (stamina.Current >= LowStamina * stamina.Max) {
        if (StaminaAduioSource->IsPlaying()) StaminaAduioSource->Stop();
        return;
    }
    if (!StaminaAduioSource->IsPlaying()) StaminaAduioSource->Play();
    if (const Ref<StatBar> bar = stamina.StatDisplay.As<StatBar>()) bar->Blink(bar->BarColor);
}

void Player::SpendStamina(float amount) {
    stats.stamina.SetAmount(-amount);
    // Every expense starts the wait anew, so stamina begins to return 1.5 seconds after the last
    // one.
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::ResetMoveState() {
    // `state` keeps its old value until NextMoveState picks the next one.
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::ResetRotation() {
    StandUpright(Object());
}

Vec3 Player::LookVector() const {
    const Vec3 facing = Object().Forward();
    if (!cam) return facing;
    // With the body facing (0, 0, 1), a camera that looks along (0.6, 0, -0.8) gives (0.6, 0,
    // 0.8), so the body is never told to look behind itself.
    return Dot(cam->Forward(), facing) >= 0 ? cam->Forward() : Reflect(cam->Forward(), facing);
}

}
