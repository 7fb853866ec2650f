#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Game {

/// A small spinning thing in a trigger, which the player takes by walking or driving into it.
/// It goes back to its pool by itself outside the active sectors.
class PickUp : public Component {
public:
    Ref<SceneObject> RotateCenter;

    /// Each kind gives its gift and then calls this.
    virtual void TakePickUp();
    /// One that came from no pool is destroyed.
    void ReturnPickup();

protected:
    void OnActivated() override;
    void OnFrame() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnVolumeEnter(Collider& other) override;

private:
    void CheckSector();

    SlowUpdateProc slowUpdateProc{[this] { CheckSector(); }, 2};
};

}
