/*
 * Applies damage, a ragdoll or a copied pose to a chosen target. TestsHelper settles its target in
 * OnCreated, and its two body actions throw without one. TransformTweaker checks its settings in
 * Tweak, resets the counter and walks the tree through Copy, which calls itself.
 */
#include "game/core/devtools/TestTools.h"

#include <stdexcept>

#include "game/characters/body/Human.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/progression/ads/HelpfullAdsManager.h"

namespace Game {

void TestsHelper::OnCreated() {
    // A target set beforehand wins over the player.
    if (CurrentHitEntity) return;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        CurrentHitEntity = interactions->Player();
    }
}

void TestsHelper::SetDamage() {
    if (!CurrentHitEntity) throw std::logic_error("Don't have hit entity for set damage");
    CurrentHitEntity->OnHit(DamageType::Instant, nullptr, dmg, {}, {}, 0);
}

void TestsHelper::ChangeOnRagdoll() {
    if (!CurrentHitEntity) throw std::logic_error("Don't have hit entity for change on ragdoll");
    const Ref<Human> body = CurrentHitEntity.As<Human>();
    if (!body) throw std::logic_error("Can't change on ragdoll");
    body->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds() {
    if (const Ref<HelpfullAdsManager> offers = HelpfullAdsManager::Instance()) offers->HelpTimerLength = 0;
}

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        return Log::Warning("Not set target transform or changable transform");
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        return Log::Warning("At least one option should be selected in 'what to copy'");
    }
    counterDepth = 0;
    Copy(*TargetTransform, *ChangeableTransform);
}

void TransformTweaker::Copy(const SceneObject& model, SceneObject& changed) {
    // The parent is placed before its children, since moving it later would shift world positions
    // already given to them.
    if (copyPosition) {
        if (copyLocalValue)
            changed.SetLocalPosition(model.LocalPosition());
        else
            changed.SetPosition(model.Position());
    }
    if (copyRotation) {
        if (copyLocalValue)
            changed.SetLocalRotation(model.LocalRotation());
        else
            changed.SetRotation(model.Rotation());
    }
    if (copyScale) changed.SetLocalScale(model.LocalScale());

    // The counter is not lowered on return, so it limits transforms, not levels: with howDeep 1,
    // the root and one more transform, depth first, have their children visited.
    if (!recursive || howDeep < counterDepth) return;
    ++counterDepth;
    for (const Ref<SceneObject>& child : changed.CopyChildren()) {
        // A child without a namesake is left as it is, and the walk does not go below it.
        if (const Ref<SceneObject> namesake = model.Find(child->Name)) Copy(*namesake, *child);
    }
}

}
