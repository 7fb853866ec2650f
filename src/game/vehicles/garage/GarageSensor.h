#pragma once

#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Game {

class ControlableObjectRespawner;
class VehicleSource;

/// The garage's trigger. It holds a new vehicle back until there is room for it.
class GarageSensor : public Component {
public:
    Ref<ControlableObjectRespawner> GarageRespawner;

    static Ref<GarageSensor> Instance() { return instance; }

    void SpawnNewVehicle(Template newVehiclePrefab);
    /// Also clears away the vehicles that stand here empty.
    bool CheckSpawnAvaible();

protected:
    void OnCreated() override { instance = this; }
    void OnActivated() override;
    void OnDeactivated() override { spawnRequest = false; }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;

private:
    void SlowUpdate();
    void Forget(SceneObject& vehicle);

    static inline Ref<GarageSensor> instance;

    std::vector<Ref<VehicleSource>> enteredVehicles;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
    bool garageOccupied = false;  ///< Something other than a vehicle has been inside since the last tick.
    bool spawnRequest = false;
    Template newVehicle;
};

}
