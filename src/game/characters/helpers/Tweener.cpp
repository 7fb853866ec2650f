/*
 * Keeps a list of running tweens and advances them all in each physics step: tweens of vanished
 * objects go first, then the rest move, finished ones are removed, and their callbacks run at the
 * end.
 */
#include "game/characters/helpers/Tweener.h"

#include "game/camera/CameraInstance.h"

namespace Game {

Ref<Tweener> Tweener::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<Tweener>("Tweener");
    return instance;
}

void Tweener::MoveTo(SceneObject& transform, Vec3 targetPos, float time, OnFinish onFinish) {
    // The start is the position at the time of the call, so moving the object afterwards does not
    // shift the path.
    tweens.push_back({transform, TweenPos{transform.Position(), targetPos}, time, std::move(onFinish)});
}

void Tweener::RotateTo(SceneObject& transform, Quat rotation, float time, OnFinish onFinish) {
    tweens.push_back({transform, TweenRot{transform.Rotation(), rotation}, time, std::move(onFinish)});
}

void Tweener::OnPhysicsStep() {
    // Must precede the loop, because Update dereferences the object.
    std::erase_if(tweens, [](const Tween& tween) { return !tween.Transform; });
    std::vector<OnFinish> finishedTweens;
    for (Tween& tween : tweens) {
        tween.Update();
        // The callback is copied, as the tween that holds it is erased before the call.
        if (tween.IsOver()) finishedTweens.push_back(tween.callback);
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.IsOver(); });

    // Last, so that a callback may start another tween.
    for (const OnFinish& callback : finishedTweens) callback();
}

void Tweener::Tween::Update() {
    Timeout += Engine::Time::Delta();
    // The last step lands exactly on the target: with a time of 0.05 and steps of 0.02, t runs
    // 0.4, 0.8, 1. A time of 0 is over at once and never reaches the division.
    const float t = IsOver() ? 1 : Timeout / Time;
    std::visit([&](const auto& path) { path.Apply(*Transform, t); }, Path);
}

}
