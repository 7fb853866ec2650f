#pragma once

#include "game/Game.h"
#include "game/combat/weapons/WeaponKinds.h"

namespace Engine {
class PointLight;
}

namespace Game {

class GunSFX;

/// The scene's one muzzle flash and its shot emitters, which jump to whichever gun fires.
class WeaponManager : public Component {
public:
    Ref<PointLight> FlashLight;
    Ref<GunSFX> GunShotSfx;
    Ref<GunSFX> LaserShotSfx;
    Ref<GunSFX> AlternativeLaserShotSfx;
    bool DoFlash = true;         ///< Off, a lit flash stays lit.
    float FlashDuration = 0.1f;  ///< Seconds.
    Ref<SceneObject> chooseWeaponPanel;

    /// None in a scene without one.
    static Ref<WeaponManager> Instance() { return instance; }

    void StartShootSFX(SceneObject& muzzle, ShotSFXType kind);
    void StopShootSFX();
    /// Takes the light and the emitters back, before the body that they may hang on goes away.
    void ResetShootSFX();
    Ref<GunSFX> GetShotSFX(ShotSFXType kind) const;
    void StartTraceSfx(const SceneObject& muzzle, Vec3 direction);

    /// Hides the choose-weapon panel and resumes the game.
    void CloseWeaponPanel();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Ref<WeaponManager> instance;

    float flashTimeout = 0;
    bool isFlashing = false;
};

}
