#pragma once

#include "game/Game.h"

namespace Game {

class BaseFX;
class HitEntity;

/// A trigger that is on for a while, keeps track of what is inside it, and shows a visual.
class EffectArea : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> TriggerCollider;  ///< The one on this object when none.
    float EffectDuration = 0;       ///< Seconds. At 0 the area is on for exactly as long as it is enabled.
    LayerMask AffectedLayers;
    Ref<BaseFX> VisualEffects;

    bool IsActive() const { return effectIsActive; }
    /// Nothing happens to an area that is on already.
    virtual void Activate();
    /// Its hits are credited to `initiator`.
    void Activate(Ref<HitEntity> initiator);
    virtual void Deactivate();
    void SetIgnorable(std::vector<Ref<Collider>> ignorableObjects) { ignoreColliders = std::move(ignorableObjects); }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;

    virtual void StartEffect();

    std::vector<Ref<Collider>> affectedColliders;
    Ref<HitEntity> areaInitiator;

private:
    bool IsPermanent() const;
    void Track(Ref<Collider> collider);
    /// What overlaps the collider's shape.
    std::vector<Ref<Collider>> CheckTrigger(Ref<Collider> sensorCollider) const;

    std::vector<Ref<Collider>> ignoreColliders;
    bool effectIsActive = false;
    float activationTime = 0;
};

/// A radius that changes steadily until it has left its bounds.
struct GrowingRadius {
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;   ///< Below 0 it shrinks.
    bool StartFromMin = true;  ///< Or from the other end.

    float StartingRadius() const { return StartFromMin ? MinRadius : MaxRadius; }
    /// One physics step later.
    float Grown(float radius) const {
        return radius >= MinRadius && radius <= MaxRadius ? radius + GrowPerSecond * Time::Step : radius;
    }
};

/// An area whose sphere grows or shrinks while it is on.
class EffectGrowingArea : public EffectArea, public GrowingRadius {
public:
    using EffectArea::Activate;
    void Activate() override;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    void SetRadius(float radius);

    float currRadius = 0;
};

}
