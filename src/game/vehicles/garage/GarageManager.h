#pragma once

#include "game/Game.h"

namespace Game {

class ControlableObjectRespawner;
class GameItemVehicle;
class GarageSensor;

/// Remembers which of the player's vehicles stands in the garage.
class GarageManager : public Component {
public:
    Ref<ControlableObjectRespawner> MainRespawner;  ///< Its template is the equipped vehicle's.
    Ref<Game::GarageSensor> GarageSensor;

    static Ref<GarageManager> Instance() { return Scenes::FindCached(instance); }

    void SetVehicle(const GameItemVehicle& vehicle);

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;

private:
    static inline Ref<GarageManager> instance;
};

}
