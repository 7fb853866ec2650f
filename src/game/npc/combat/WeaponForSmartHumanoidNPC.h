#pragma once

#include "game/Game.h"

namespace Game {

class BaseNPC;
class SmartHumanoidWeaponController;
class Weapon;

/// A pooled case of at least one weapon. While it is in use its two placeholders hang in the NPC's hands.
class WeaponForSmartHumanoidNPC : public Component {
public:
    Ref<SceneObject> RightHandWeaponPlaceholder;
    Ref<SceneObject> LeftHandWeaponPlaceholder;

    /// Hands the holder its weapons, each with the ammunition that it was built with.
    void Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController);
    void DeInit();

private:
    void WeaponsInitialize();
    static void MovePlaceholder(SceneObject& placeHolder, SceneObject& toTransform) {
        placeHolder.SetParent(toTransform, Keep::Local);
    }

    std::vector<Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Ref<SmartHumanoidWeaponController> currentWeaponController;
};

}
