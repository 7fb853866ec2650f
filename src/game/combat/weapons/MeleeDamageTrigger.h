#pragma once

#include "game/Game.h"

namespace Game {

class HitEntity;
class MeleeWeapon;

/// The volume round a fist, a foot or a blade. While it is armed, it hits each body that enters it once.
class MeleeDamageTrigger : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> DamageTrigger;  ///< The one on this object when none.

    /// Disarms it, and credits its blows to the weapon's owner or else to the nearest hit entity above.
    void Init(MeleeWeapon& weapon);
    void SetAttackStatus(bool status);

protected:
    void OnVolumeEnter(Collider& other) override;

private:
    Ref<HitEntity> owner;
    Ref<MeleeWeapon> parentWeapon;
    std::vector<Ref<HitEntity>> hitedObjectsList;  ///< In this swing.
};

}
