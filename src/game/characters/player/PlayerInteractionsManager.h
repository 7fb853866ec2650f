#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"
#include "game/core/SlowUpdateProc.h"

namespace Engine {
class Button;
class Image;
}

namespace Game {

class DrivableVehicle;
class Player;
enum class VehicleType;

struct SpritesForGetInButton {
    SpritePtr Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat;

    /// None for a kind without an icon.
    SpritePtr Of(VehicleType type) const;
};

/// The player's dealings with vehicles, and the usual way to the player and to where the player is.
class PlayerInteractionsManager : public Component {
public:
    Ref<Button> GetInVehicleButton;
    Ref<Button> GetOutVehicleButton;
    Ref<Button> GetInMetroButton;  ///< Shown and hidden by the metro.
    Ref<Image> GetInIcon;  ///< On the get-in button.
    SpritesForGetInButton GetInSprites;
    float MovePlayerToVehicleSpeed = 10;   ///< Rate of the glide to the door, per second.
    float RotatePlayerToVehicleSpeed = 1;  ///< Share of the turn to the door that is made in a frame.

    bool MovePlayerToVehicle = false;          ///< The body is gliding to the door.
    Ref<DrivableVehicle> LastDrivableVehicle;  ///< The one on offer, or in use.
    bool inVehicle = false;                    ///< From the entry to the exit.
    bool sitInVehicle = false;                 ///< The seated pose is reached.

    /// None in a scene without a player.
    static Ref<PlayerInteractionsManager> Instance() { return Scenes::FindCached(instance); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    Ref<Game::Player> Player() const;
    /// Of whatever stands for the player now: the vehicle, the ragdoll or the body.
    Vec3 GetPlayerPosition() const;

    /// Not during a massacre, nor while the weapon reloads.
    bool InteractionsAllowed() const;
    bool IsAbleToInteractWithVehicle() const;
    bool IsReplaceOnRagdollAfterAnimation() const;
    bool IsPossibleGetOut() const;
    bool IsDrivingAVehicle() const;
    /// From the way down into a station to the way up.
    static bool IsPlayerInMetro();

    /// The get-in button: begins the walk to the door, where that is needed.
    void GetIntoVehicle();
    /// The entry itself.
    void InteractionWithVehicle();
    /// The get-out button passes false; a rider who is thrown off, true.
    void GetOutFromVehicle(bool isRaggdol);
    void DieInCar();
    void InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer);
    void InstantExitVehicle();

    /// With `wait`, or just after an exit, the change comes some seconds later.
    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    /// After the player's vehicle has blown up.
    void ResetGetInOutButtons();

    void NewNearestVehicle(DrivableVehicle& vehicle);
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// Makes the walk to a door go round this vehicle.
    void AddObstacle(DrivableVehicle& vehicle);
    void RemoveObstacles();

    Ref<SceneObject> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<SceneObject> CharacterHips() const { return characterHips; }
    Ref<SceneObject> SkeletonInVehicle() const { return skeletonInVehicle; }
    Ref<SceneObject> DriverHips() const { return driverHips; }
    /// Hangs a bone beside its counterpart in the seat pose, and moves it the share `tic` of the way there.
    static void MoveCharacterToSitPosition(SceneObject& character, const SceneObject& sample, float tic);
    /// Turns a bone, and all below it, that share of the way to their namesakes.
    void TweakingSkeleton(SceneObject& character, const SceneObject& sample, float tic);
    void ResetCharacterHipsParent();
    /// On: the player's skeleton takes the place of a bicycle's rider skeleton, and with `isAnimatorRebind` the
    /// bicycle's animator poses it. Off: it goes back under the player's model.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    void StopTweakingSkeleton();
    /// Holds a motorcycle's grips, or lets go of them.
    void SetHandsOnHandlebar(bool on);

    /// Takes place as soon as the player is on foot and upright. False when there is no player.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = {});
    bool TeleportPlayerToPosition(const SceneObject& targetTransform);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void ChooseVehicle();

    Routine InVehicleButton();
    Routine OutVehicleButton(bool key);
    Routine PlayerToPosition(Vec3 position, Quat rotation);

    // PlayerInteractionsEntry.cpp
    void GetInCar();
    void GetInMoto();
    void GetInBike();
    void GetInHelicopter();
    void GetInClosedCabin();
    void WalkTo(SceneObject& door);
    SceneObject& GlideTarget() const;

    Ref<SceneObject> GetDriverHips(const DrivableVehicle& vehicle);
    void NoteSkeleton();
    void AnnounceEntry();

    // PlayerInteractionsExit.cpp
    void LeaveByKind(bool isRaggdol);
    void GetOutOfCar();
    void GetOutOfMoto(bool isRaggdol);
    void GetOutOfHelicopter();
    void GetOutInDeepWater();
    void HandBackVehicle();
    void RestoreSkeleton();

    static inline Ref<PlayerInteractionsManager> instance;

    std::vector<Ref<DrivableVehicle>> nearestVehicles;  ///< In the order in which the sensor found them.
    std::vector<Ref<DrivableVehicle>> vehiclesWithObstacles;
    SlowUpdateProc slowUpdateProc{[this] { ChooseVehicle(); }, 0.1f};
    bool outFromCar = false;                  ///< The player has just left a vehicle.
    bool currentStateForGetInButton = false;  ///< What that button will show when its wait is over.
    bool forceEnter = false;                  ///< This entry drags out a living driver.

    Ref<SceneObject> skeletonOfCharacter;
    Ref<SceneObject> characterHips;
    Ref<SceneObject> skeletonInVehicle;
    Ref<SceneObject> driverHips;
    float tweakTimer = 0;
    float tweakTimeOut = 0;  ///< Seconds for which the body is eased onto the seat.

    Task m_TeleportCoroutine;
};

}
