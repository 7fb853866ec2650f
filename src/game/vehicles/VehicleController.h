#pragma once

#include <functional>

#include "game/Game.h"
#include "game/camera/Modes.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class AudioSource;
class RigidBody;
}

namespace Game {

class DrivableVehicle;
class Player;
class VehicleSpecific;

/// Rides under a vehicle while the player drives it, and turns the controls into forces. It brings the interior, the
/// touch panel and the camera with it.
class VehicleController : public Component {
public:
    Modes::Type CameraModeType = Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";  ///< The camera's parameter set.
    Game::VehicleType VehicleType = Game::VehicleType::Car;
    Ref<AudioSource> EngineAudioSource;
    Ref<AudioSource> BrakeAudioSource;

    bool IsInitialized = false;  ///< The controls are ignored while it is clear.
    Ref<Game::VehicleSpecific> VehicleSpecific;

    virtual Game::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Game::DrivableVehicle& drivableVehicle);
    /// Right after the player has begun to get in.
    virtual void Animate(Game::DrivableVehicle&) {}
    void DeInit() {
        DeInit([] {});
    }
    /// Some kinds end, and call back, only when their doors have shut.
    virtual void DeInit(std::function<void()> callbackAfterDeInit);
    /// Ends such a wait now.
    virtual void FinishDeInit() {}

    virtual void StopVehicle(bool /*inMoment*/) {}
    virtual void Particles(const Contact&) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    /// False makes the player's exit a forced one.
    virtual bool EnabledToExit() const { return true; }
    /// Two-wheelers throw their rider off.
    virtual void DropFrom() {}
    void SetInitialization(bool value) { IsInitialized = value; }

protected:
    void OnPhysicsStep() override;

    virtual void Drowning() { DisableEngine(); }
    virtual void SetCameraFollowTarget(Game::DrivableVehicle& drivableVehicle);

    Ref<Player> player;
    Ref<RigidBody> MainRigidbody;
    Ref<Game::DrivableVehicle> DrivableVehicle;
    Vec3 primordialCenterOfMass{};  ///< The body's, when the controller came.
    bool engineEnabled = true;

private:
    void StartEngineSound();
};

}
