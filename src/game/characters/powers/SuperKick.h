#pragma once

#include "game/Game.h"
#include "game/core/sound/TypeOfSound.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class AnimationController;
class HitEntity;
class Human;
class HumanoidStatusNPC;
class Player;

/// How hard a kick or an explosion throws each kind of thing.
struct ForceMultipliers {
    float none = 1.5f;  ///< Any other loose body.
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< Street furniture.
    float hevyVehicle = 0.3f;
};

/// Offers a kick at whatever stands in the trigger on its object. It is enabled while the power is equipped.
class SuperKick : public Component {
public:
    /// From the press to the strike. No vehicle can be entered meanwhile.
    static inline PerRun<bool> isInKickState;

    Ref<SceneObject> SuperKickButton;
    float TimeOffsetForAnimation = 0.5f;  ///< Seconds from the press to the strike.
    float kickDamage = 100;
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    bool IgnoreMass = true;  ///< Heavy things fly as far as light ones.
    float staminaForKick = 50;
    ForceMultipliers multipliers;

    Event<> Struck;  ///< A kick has met something.

    void Reset();

protected:
    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;

private:
    bool KickConditions() const;
    void Kick();
    /// False when the target is nothing that can be kicked.
    bool Strike(SceneObject& target);
    void KickHuman(Human& human);
    void KickPerson(HumanoidStatusNPC& person);
    void KickLooseBody(RigidBody& body);
    void KickCarrier(RigidBody& body);
    void Hit(HitEntity& victim, float damage);
    void Push(RigidBody& body, float multiplier);
    void Play(TypeOfSound sound) const;

    Ref<AnimationController> animationController;
    Ref<Player> player;
    Ref<SceneObject> lastTarget;
    Vec3 hitPosition{};
    float kickTimer = 0;  ///< The cool-down is over below 0.
    bool isAbleToKick = false;
    bool isGrounded = false;
    bool isEnoughStamina = false;
};

}
