#pragma once

#include "game/Game.h"

namespace Engine {
class Animator;
}

namespace Game {

class BikeController;
class PlayerInteractionsManager;

/// Drives the bicycle's animator from its controller and seats the rider: his bones blend toward the bicycle's rider
/// skeleton, take its place, then the get-on and sit poses play and the controls are his.
class BikeAnimatorController : public Component {
public:
    static constexpr float maxAnimatorSpid = 4;    ///< The animator's "Speed" at top speed.
    static constexpr float tweakingTimeout = 0.3f;  ///< Seconds of the blend.

    float TimeToSit = 0.5f;  ///< Seconds between the get-on pose and the seat.
    bool sit = false;        ///< The seating has begun for this ride.
    bool isTweaking = false;
    float tweakingTimer = 0;

    void Init(Ref<Animator> anim);
    void DeInit();

protected:
    void OnFrame() override;
    void OnLateFrame() override;

private:
    Routine Sitting();

    Ref<Animator> animator;
    Ref<BikeController> bikeController;
    Ref<PlayerInteractionsManager> playerInteractionsManager;
};

}
