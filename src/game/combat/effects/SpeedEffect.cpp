/*
 * Sets the effect's local depth from the player's speed every frame, and above the enabling speed
 * also shakes its roll and the depth of each line.
 */
#include "game/combat/effects/SpeedEffect.h"

#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"

namespace Game {
namespace {

void SetLocalDepth(SceneObject& object, float depth) {
    object.SetLocalPosition({Vec2(object.LocalPosition()), depth});
}

}

void SpeedEffect::OnFrame() {
    const RigidBody& body = *PlayerManager::Instance()->Player->rigidbody;
    // An inactive body counts as standing still, which draws the lines back.
    const float speed = body.Object().IsActive() ? Length(body.Velocity()) : 0;
    // With the default values, 12.5 metres per second is halfway between 5 and 20, which gives a
    // depth of -6.
    SetLocalDepth(Object(), Lerp(minZPos, maxZPos, InverseLerp(velocityForEnableEffect, velocityForMaxEffect, speed)));
    if (speed <= velocityForEnableEffect) return;

    Object().SetRotation(Euler(0, 0, Random::Range(-deltaRot, deltaRot)));
    for (const Ref<SceneObject>& line : lines) SetLocalDepth(*line, lineLocalZPos + Random::Range(-deltaZ, deltaZ));
}

}
