#pragma once

#include "game/Game.h"

namespace Game {

class AnimationController;
class CameraMode;
class HitEntity;
class Player;
class PlayerSetuperHelper;
class StuffHelper;
class WeaponController;

/// The one way to the player's current body and its parts. A power-up can put another body in the hero's place.
class PlayerManager : public Component {
public:
    LayerMask PlayerSignlineMask;  ///< What blocks the player's view.
    float PlayerSignlineRadius = 50;

    // The current body
    Ref<Game::Player> Player;
    Ref<Game::WeaponController> WeaponController;
    Ref<Game::AnimationController> AnimationController;
    Ref<StuffHelper> CurrentStuffHelper;

    // The hero, also while a substitute plays
    Ref<Game::Player> DefaulPlayer;
    Ref<Game::WeaponController> DefaultWeaponController;
    Ref<Game::AnimationController> DefaulAnimationController;
    Ref<StuffHelper> DefaultStuffHelper;
    Ref<StuffHelper> DefaultRagdollStuffHelper;

    /// None in a scene without a player.
    static Ref<PlayerManager> Instance() { return Scenes::FindCached(instance); }
    /// The current body; none in a scene without a player. It can be swapped while its askers live on.
    static Ref<Game::Player> CurrentPlayer() {
        const Ref<PlayerManager> manager = Instance();
        return manager ? manager->Player : nullptr;
    }

    SceneObject& PlayerRagdoll();
    /// What enemies aim at: the body, its ragdoll, or its hit box in a vehicle.
    Ref<HitEntity> PlayerAsTarget() const;
    bool PlayerIsDefault() const { return Player == DefaulPlayer; }
    bool IsOriginalPlayer() const { return PlayerIsDefault(); }
    bool IsGettingInOrOut() const;
    bool WeaponIsRecharging() const;
    PlayerSetuperHelper& GetDefaultHelper();

    /// Whether nothing solid stands between the body and the target.
    bool OnPlayerSignline(const SceneObject& target) const;
    bool OnPlayerSignline(const HitEntity& entity) const { return OnPlayerSignline(entity, PlayerSignlineRadius); }
    /// Between their aim points. What stands beyond `maxDistance` does not block.
    bool OnPlayerSignline(const HitEntity& entity, float maxDistance) const;

    void SwitchPlayer(const Template& newPlayerPrefab);
    /// Brings the hero back where the substitute stands.
    void ResetPlayer();

protected:
    void OnCreated() override;

private:
    void SetDefualtPlayer();
    /// Takes the current body and its ragdoll off the stage, and tells where it stood.
    Pose RetireBody();
    void TakeOver(PlayerSetuperHelper& body);
    void Present(PlayerSetuperHelper& body, Ref<CameraMode> cameraMode);

    static inline Ref<PlayerManager> instance;

    Ref<PlayerSetuperHelper> defaultHelper;
    Ref<SceneObject> defaultRagdollInstance;
    Ref<SceneObject> playerRagdollInstance;
    Ref<CameraMode> defaulCameraMode;
};

}
