#pragma once

#include "game/characters/body/Knockdown.h"
#include "game/characters/damage/HitEntity.h"
#include "game/core/SlowUpdateProc.h"
#include "game/core/pool/IInitable.h"

namespace Game {

class BaseNPC;

/// A street NPC's health, on its root and ahead of its BaseNPC. Hits raise the alarm, hard contacts hurt, and death
/// leaves loot and sends the NPC back to its pool at once.
class BaseStatusNPC : public HitEntity, public IInitable {
public:
    static constexpr float AlarmShoutRange = 20;
    static constexpr float OnBigDynamicCollisionForceCounter = 1.8f;
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnCollisionKnockingTreshold = 12;  ///< Closing speed after the two factors, m/s.
    static constexpr float MinVelocityToFall = 8;             ///< Metres per second.
    static constexpr float CheckSpeedTime = 2;                ///< Seconds of grace after each activation.

    Ref<Game::BaseNPC> BaseNPC;
    bool isTransformer = false;  ///< It can turn into a car.

    void Init() override;
    void DeInit() override {}
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    virtual void OnStatusAlarm(HitEntity& disturber);
    void OnDie() override;

    /// In place of money and bullets.
    bool DropsEnergy() const;

protected:
    void OnCreated() override;
    void OnActivated() override { speedGauge.Restart(Object().Position(), CheckSpeedTime); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnContact(const Contact& contact) override;

    /// After a contact hard enough to hurt, and when the NPC is carried along too fast.
    virtual void OnContactSpecific() {}
    virtual void DropPickup();

private:
    void VelocityCheck();

    SlowUpdateProc slowUpdateProc{[this] { VelocityCheck(); }, 1};
    Knockdown::SpeedGauge speedGauge;
};

}
