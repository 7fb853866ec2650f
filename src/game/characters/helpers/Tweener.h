#pragma once

#include <variant>

#include "game/Game.h"

namespace Game {

/// Moves or turns objects to a target over a time, in physics steps. A tween whose object is gone is dropped without
/// its callback.
class Tweener : public Component {
public:
    using OnFinish = Callback<>;

    /// Made on first use.
    static Ref<Tweener> Instance();

    void MoveTo(SceneObject& transform, Vec3 targetPos, float time, OnFinish onFinish = {});
    void RotateTo(SceneObject& transform, Quat rotation, float time, OnFinish onFinish = {});

protected:
    void OnCreated() override { instance = this; }
    void OnPhysicsStep() override;

private:
    struct TweenPos {
        Vec3 StartPos;
        Vec3 TargetPos;
        void Apply(SceneObject& object, float t) const { object.SetPosition(Lerp(StartPos, TargetPos, t)); }
    };
    struct TweenRot {
        Quat StartRot;
        Quat TargetRot;
        void Apply(SceneObject& object, float t) const { object.SetRotation(Slerp(StartRot, TargetRot, t)); }
    };
    struct Tween {
        Ref<SceneObject> Transform;
        std::variant<TweenPos, TweenRot> Path;
        float Time;
        OnFinish callback;
        float Timeout = 0;  ///< Seconds run so far.

        void Update();
        bool IsOver() const { return Time <= Timeout; }
    };

    static inline Ref<Tweener> instance;

    std::vector<Tween> tweens;
};

}
