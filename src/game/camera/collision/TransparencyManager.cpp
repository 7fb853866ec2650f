/*
 * Keeps a fade for each material that was reported in the way. UpdateObject only restarts the
 * material's timer; OnFrame moves the alpha down while the timer is fresh, then back up, and drops
 * the entry once the alpha is restored.
 */
#include "game/camera/collision/TransparencyManager.h"

#include "engine/render/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "game/camera/CameraInstance.h"

namespace Game {

namespace {

MaterialPtr MaterialOf(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

}

Ref<TransparencyManager> TransparencyManager::Instance() {
    return instance ? instance : CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
}

void TransparencyManager::UpdateObject(const SceneObject& object) {
    const MaterialPtr material = MaterialOf(object);
    if (!material) return;
    // The alpha is recorded on the first report only; later ones would take a half-faded value for
    // the original.
    if (!objects.contains(material)) objects[material].originalAlpha = material->Tint.A;
    objects[material].fadeoutTimer = 0;
}

float TransparencyManager::GetAlpha(const SceneObject& object) {
    const MaterialPtr material = MaterialOf(object);
    return material ? material->Tint.A : 1;
}

void TransparencyManager::SetAlpha(const SceneObject& object, float alpha) {
    if (const MaterialPtr material = MaterialOf(object)) material->Tint.A = alpha;
}

void TransparencyManager::OnFrame() {
    constexpr float Restored = 0.001f;
    for (auto& [material, fade] : objects) {
        float& alpha = material->Tint.A;
        fade.fadeoutTimer += Time::Delta();
        // At 0.016 s a frame, the return begins on the seventh frame without a report, at 0.112 s.
        if (fade.fadeoutTimer <= fadeoutTimerMax) {
            alpha = SmoothDamp(alpha, TransparencyMax, fade.fadeVelocity, TransparencyFadeIn, Time::Delta());
            continue;
        }
        alpha = SmoothDamp(alpha, fade.originalAlpha, fade.fadeVelocity, TransparencyFadeOut, Time::Delta());
        if (std::abs(alpha - fade.originalAlpha) > Restored) continue;
        alpha = fade.originalAlpha;
        // The key is copied because `material` refers into the erased entry. The loop then ends,
        // since its iterator may be invalid; later materials move on next frame.
        objects.erase(MaterialPtr(material));
        return;
    }
}

void TransparencyManager::RestoreAll() {
    for (const auto& [material, fade] : objects) material->Tint.A = fade.originalAlpha;
    objects.clear();
}

}
