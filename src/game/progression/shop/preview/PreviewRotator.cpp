/*
 * Turns all turntables at one shared speed: a drag sets it directly, and after the release it
 * blends back to the slow rest turn. ResetRotators relies on the rotations that OnCreated stores,
 * matched to the turntables by index.
 */
#include "game/progression/shop/preview/PreviewRotator.h"

#include "engine/input/VirtualInput.h"

namespace Game {

namespace {
constexpr float SpeedPerAxisUnit = 300;
constexpr float DecayPerFrame = 0.01f;
}

void PreviewRotator::OnCreated() {
    for (const Ref<SceneObject>& turntable : RotatableTransforms) restRotations.push_back(turntable->LocalRotation());
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    for (std::size_t i = 0; i < restRotations.size(); ++i) RotatableTransforms[i]->SetLocalRotation(restRotations[i]);
}

void PreviewRotator::OnFrame() {
    if (const float drag = -VirtualInput::Axis("Horizontal"); drag != 0) {
        startRotationSpeed = rotationSpeed = drag * SpeedPerAxisUnit;
        decay = 0;
    } else if (rotationSpeed != normalRotationSpeed) {
        decay += DecayPerFrame;
        // Blends from the speed at release and not from the current one, so the change is linear
        // and takes about 100 frames.
        rotationSpeed = Lerp(startRotationSpeed, normalRotationSpeed, decay);
    }
    for (const Ref<SceneObject>& turntable : RotatableTransforms) turntable->Rotate(Euler(0, rotationSpeed, 0));
}

}
