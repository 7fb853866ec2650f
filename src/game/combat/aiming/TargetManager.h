#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
class Image;
class Toggle;
}

namespace Game {

class HitEntity;
class Player;
class RangedWeapon;

enum class TargetType {
    Enemy,    ///< Something alive that is not the shooter's friend.
    Default,  ///< Anything else.
    UseObject,
    None,
};

/// Where a shot ended.
struct CastResult {
    Ref<SceneObject> TargetObject{};
    Vec3 HitPosition{};  ///< The ray's far end when nothing was hit.
    Game::TargetType TargetType = Game::TargetType::None;
    Ref<Game::HitEntity> HitEntity{};
    Vec3 HitVector{};
    float RayLength = 0;
};

/// Moves the crosshair, finds the auto-aim target, and casts every instant shot.
class TargetManager : public Component {
public:
    static constexpr float VehiclePierceRange = 4;  ///< Metres behind a vehicle's skin in which its occupant is hit.
    static constexpr std::string_view AutoAimKey = "AutoAim";

    LayerMask AimingLayerMask;
    LayerMask ShootingLayerMask;
    bool HideCrosshair = false;
    Ref<Image> CrosshairImage;
    Color CrosshairColor = Colors::White;
    Ref<SceneObject> CrosshairStart;    ///< A widget: the crosshair's home on the screen.
    float autoAimPositioningSpeed = 1;  ///< Share of the way to the target per second.
    float aimingUpdateRate = 0.5f;      ///< Seconds between two searches.
    bool UseAutoAim = false;
    Ref<Toggle> AutoAimToggle;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    Ref<SceneObject> AutoAimTarget;  ///< Found whether or not the setting is on.
    Ref<Engine::Camera> Camera;      ///< The game camera when none.
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};

    /// None in a scene without one.
    static Ref<TargetManager> Instance() { return instance; }

    // Casts. A distance of 0 or less means the camera's far clip.

    /// From the weapon's muzzle, as far as the weapon reaches.
    CastResult ShootFromCamera(const HitEntity& owner, Vec3 scatter, Ref<RangedWeapon> customWeapon = {}) const;
    /// Toward what the crosshair covers, with the player's weapon unless one is given. A humanoid shot leaves from the
    /// body at hand height, so that a muzzle inside a wall does not spoil it.
    CastResult ShootFromCamera(const HitEntity& owner, Vec3 scatter, Vec3& shotDirection, float maxShotDistance,
                               Ref<RangedWeapon> customWeapon, bool humanoidShoot) const;
    /// From the owner's hands.
    CastResult ShootAt(const HitEntity& owner, Vec3 direction, float maxShootDistance) const;
    CastResult ShootFromAt(const HitEntity& owner, Vec3 fromPosition, Vec3 direction, float maxShootDistance) const;
    CastResult CastWithRay(const HitEntity& owner, const Ray& ray, float maxDistance) const;

    /// From the auto-aim target's position to its aim point, in world space; zero without a target.
    Vec3 TargetLocalOffset() const;
    // Screen pixels.
    Vec3 CurrCrosshairPosition() const;
    /// Follows the target also while auto-aim is off.
    Vec3 RopeAimPosition() const { return ropeAimPosition; }
    /// Through the crosshair's home.
    Ray GetCameraScreenPointToRay() const;

    void LoadAutoAim();
    void SaveAutoAim() const;
    /// Flips the setting.
    void ChangeAutoAim();

protected:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;

private:
    void SearchTarget();
    void UpdateCrosshair();
    Vec3 AimPoint(const HitEntity& shooter) const;
    float RangeOf(float maxDistance) const;

    static inline Ref<TargetManager> instance;

    Ref<Player> player;
    Vec3 crosshairImagePosition{};  ///< Where the crosshair is heading.
    Vec3 ropeAimPosition{};
    Vec3 autoAimOffset{};  ///< Along the target's own axes.
};

}
