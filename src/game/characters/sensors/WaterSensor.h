#pragma once

#include "game/Game.h"

namespace Game {

struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Knows whether the trigger on its object is in water, and how high that water stands.
/// A water volume is a trigger on the layer "Water" whose object lies at the surface.
class WaterSensor : public Component {
public:
    static constexpr float defaultSurfaceHeight = -1000;  ///< While no surface is known.

    bool DebugLog = false;

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    /// Of the water last met; it stays when that is left.
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    virtual void Init() { CheckSurface(); }
    void Reset();

protected:
    static bool IsWater(const Collider& collider);

    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override { CheckSurface(); }
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    virtual void CheckSurface();

    SurfaceStatePack currSurfaceStatePack;
    float waterHeight = defaultSurfaceHeight;

private:
    void ForgetVolumes();

    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
};

}
