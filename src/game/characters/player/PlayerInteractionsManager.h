#pragma once

#include "game/Game.h"

namespace Game {

class DrivableVehicle;
class Player;

/// The player's dealings with vehicles, and the usual way to the player and to where the player is.
class PlayerInteractionsManager : public Component {
public:
    Ref<DrivableVehicle> LastDrivableVehicle;  ///< The one on offer, or in use.
    bool inVehicle = false;                    ///< From the entry to the exit.
    bool sitInVehicle = false;                 ///< The seated pose is reached.

    /// None in a scene without a player.
    static Ref<PlayerInteractionsManager> Instance() { return Scenes::FindCached(instance); }
    static bool HasInstance() { return static_cast<bool>(instance); }

    Ref<Game::Player> Player() const;
    /// Of whatever stands for the player now: the vehicle, the ragdoll or the body.
    Vec3 GetPlayerPosition() const;

    /// Takes place as soon as the player is on foot and upright. False when there is no player.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = {});
    bool TeleportPlayerToPosition(const SceneObject& targetTransform);

protected:
    void OnCreated() override;

private:
    Routine PlayerToPosition(Vec3 position, Quat rotation);

    static inline Ref<PlayerInteractionsManager> instance;

    Task m_TeleportCoroutine;
};

}
