#pragma once

#include "engine/animation/graphs/StateBehaviour.h"
#include "game/Game.h"

namespace Game {

class WeaponController;

/// Fires the body's weapon once in each pass through a shooting state, and paces the state to the weapon.
class ShootingAssistant : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    Ref<WeaponController> weaponController;
    bool shooted = false;
};

}
