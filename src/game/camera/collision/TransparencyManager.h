#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Game {

/// Fades what stands between the camera and its target. A material fades as a whole, on every object that shares it.
class TransparencyManager : public Component {
public:
    float TransparencyMax = 0.5f;     ///< The alpha faded to.
    float TransparencyFadeIn = 0.1f;  ///< Smoothing times, in seconds.
    float TransparencyFadeOut = 0.2f;

    static Ref<TransparencyManager> Instance();

    /// Call it for as long as the object is in the way.
    void UpdateObject(const SceneObject& object);
    /// 1 for an object without a material.
    static float GetAlpha(const SceneObject& object);
    static void SetAlpha(const SceneObject& object, float alpha);

protected:
    void OnCreated() override { instance = this; }
    void OnFrame() override;
    void OnAppQuit() override { RestoreAll(); }
    void OnDestroyed() override { RestoreAll(); }

private:
    struct TransObject {
        float originalAlpha = 1;
        float fadeoutTimer = 0;  ///< Seconds since it was last in the way.
        float fadeVelocity = 0;
    };

    static constexpr float fadeoutTimerMax = 0.1f;
    static inline Ref<TransparencyManager> instance;

    void RestoreAll();

    OrderedMap<MaterialPtr, TransObject> objects;
};

}
