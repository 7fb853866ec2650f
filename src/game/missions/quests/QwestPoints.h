#pragma once

#include "game/Game.h"

namespace Engine {
class Collider;
class SphereCollider;
}

namespace Game {

class BaseTask;
class Qwest;

/// A quest's start trigger: the player walking in starts it.
class QwestStart : public Component {
public:
    Ref<Game::Qwest> Qwest;

protected:
    void OnVolumeEnter(Collider& other) override;
};

/// An on-foot target: reached when the player walks in, and then back to its pool.
class QwestPoint : public Component {
public:
    Ref<BaseTask> Task;

protected:
    void OnVolumeEnter(Collider& other) override;
};

/// An in-vehicle target: reached each time the player drives into it.
class QwestVehiclePoint : public Component {
public:
    Ref<BaseTask> Task;
    Ref<SphereCollider> Trigger;

    void SetRadius(float radius);

protected:
    void OnVolumeEnter(Collider& other) override;
};

}
