#pragma once

#include "game/Game.h"

namespace Game {
class HitEntity;
}

/// What the player's body and street people share in being knocked off their feet.
namespace Game::Knockdown {

/// How hard a contact strikes a body: its closing speed, more from a vehicle and more from behind.
float Impact(const SceneObject& body, const Contact& contact, float vehicleFactor, float behindFactor);
/// None unless the other side is a vehicle with someone at the wheel.
Ref<HitEntity> FindCollisionDriver(const Contact& contact);

/// Poses `ragdoll` like `model`, bone by bone of the same name, and sets every bone moving.
void CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll, int layer, Vec3 velocity);

/// Measures how fast a body is carried over the ground, from one look to the next.
class SpeedGauge {
public:
    /// For `grace` seconds every reading is 0.
    void Restart(Vec3 position, float grace);
    float Read(Vec3 position, float elapsed);

private:
    Vec3 lastPosition{};
    float checkSpeedTimer = 0;
};

}
