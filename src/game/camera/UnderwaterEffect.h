#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Turns the air into water while the camera is below the surface.
class UnderwaterEffect : public Component {
public:
    Color FogColor;
    float FogStartDistance = 0;  ///< Metres at which nothing is seen any more.

    static Ref<UnderwaterEffect> Instance() { return Scenes::FindCached(instance); }

    /// The height of the water's surface.
    void SetDepth(float height) { depth = height; }
    void EnableEffect();
    void DisableEffect();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static constexpr float NoSurface = -1000;
    static inline Ref<UnderwaterEffect> instance;

    Camera& GameCamera();
    void RestoreAir() const;

    Ref<Camera> camera;
    Color noramalColor;
    float normalOpacity = 0;
    float depth = NoSurface;
    bool effectEnabled = false;
};

}
