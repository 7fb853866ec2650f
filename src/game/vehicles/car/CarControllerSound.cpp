/*
 * Keeps a car's engine and brake audio and its taillights in step with its driving. TakeSounds
 * puts the clips in place; ProceedEnginePitchSound then smooths the speed, turns it into a pitch
 * range for the current gear and moves the engine's pitch, calling ProceedEngineSound for the loop
 * that goes with the gear. The pitch is kept in the audio source itself, so each call carries on
 * from the last.
 */
#include "engine/audio/AudioSource.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleParts.h"
#include "game/vehicles/car/CarController.h"
#include "game/vehicles/car/CarSpecific.h"

namespace Game {
namespace {

constexpr float StartPitch = 0.7f;
constexpr float PitchGlideRate = 5;  ///< Per second.
constexpr float PitchReached = 0.01f;
constexpr float LeastAudibleThrottle = 0.1f;

struct PitchRange {
    float Min;
    float Target;
    float Max;
};

/// `gears` is the speed, counted in the spans that one gear covers.
PitchRange PitchIn(int gear, float gears, float offset) {
    // The same speed sounds lower in a higher gear: with no offset, 3 spans give 3 / 2 = 1.5 in
    // gear 2 but 3 / 3 = 1 in gear 3.
    if (gear > 1) return {offset + 0.45f, offset + gears / static_cast<float>(gear), offset + 2};
    const float idle = offset + 0.4f;
    return {idle, idle + (std::abs(gears) + offset) * idle, offset + 1.5f};
}

}

void CarController::TakeSounds() {
    vehicleSound = DrivableVehicle->SoundsPrefab;
    if (!carSpecific->EngineSounds.empty()) vehicleSound->EngineSounds = carSpecific->EngineSounds;
    if (carSpecific->GearShiftSound) vehicleSound->GearShiftSound = carSpecific->GearShiftSound;
    if (carSpecific->BrakeSound && BrakeAudioSource) {
        BrakeAudioSource->SetClip(carSpecific->BrakeSound);
        BrakeAudioSource->Loop = true;
    }
    EngineAudioSource->Pitch = StartPitch;
}

void CarController::ProceedEnginePitchSound(float throttle) {
    if (!MainRigidbody || !EngineAudioSource) return;
    averageSpeed = Lerp(averageSpeed, speed, Time::Delta());
    const auto [min, target, max] = PitchIn(currGear, averageSpeed / speedToNextGear, carSpecific->PitchOffset);
    const bool coasting = std::abs(throttle) < LeastAudibleThrottle;
    if (!coasting) ProceedEngineSound(currGear);

    float& pitch = EngineAudioSource->Pitch;
    if (isBraking || coasting) {
        reducePitch = true;
        pitch = Lerp(pitch, min, PitchGlideRate * Time::Delta());
    } else if (reducePitch) {
        // After braking or coasting the pitch glides back instead of jumping; the flag clears once
        // it is within 0.01 of the target.
        pitch = Clamp(Lerp(pitch, target, PitchGlideRate * Time::Delta()), min, max);
        reducePitch = std::abs(pitch - target) >= PitchReached;
    } else {
        pitch = OnGround() ? Clamp(target, min, max) : Lerp(pitch, max / 2, max * Time::Delta());
    }
}

void CarController::ProceedEngineSound(int id) {
    const std::vector<AudioClipPtr>& loops = vehicleSound->EngineSounds;
    // Gears past the last loop share it: with 3 loops, gear 5 takes index 2. The list must hold at
    // least one loop, or at() throws.
    const AudioClipPtr& loop = loops.at(std::min(static_cast<std::size_t>(id), loops.size() - 1));
    if (EngineAudioSource->Clip() != loop) {
        PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), vehicleSound->GearShiftSound, 1);
        EngineAudioSource->SetClip(loop);
    }
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

void CarController::BrakeEffect() {
    if (!carSpecific || carSpecific->Taillights.empty()) return;
    if (BrakeAudioSource) {
        // Letting go or leaving the ground cuts the sound. Speed matters only for starting it, so
        // a squeal once begun lasts down to a standstill.
        if (!isBraking || !OnGround()) {
            BrakeAudioSource->Stop();
        } else if (!BrakeAudioSource->IsPlaying() && std::abs(speed) > speedToNextGear) {
            BrakeAudioSource->Play();
        }
    }
    for (const Ref<SceneObject>& light : carSpecific->Taillights) light->SetActive(isBraking);
}

}
