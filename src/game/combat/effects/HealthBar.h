#pragma once

#include "engine/render/Assets.h"
#include "game/Game.h"

namespace Engine {
class OverlayList;
}

namespace Game {

/// An upright gauge that is drawn straight over the picture, without a canvas.
class HealthBar : public Component {
public:
    float PosX = 0;  ///< Share of the screen's width, from the left.
    float PosY = 0;  ///< Share of its height, from the top.
    TexturePtr HealthBarFull;
    TexturePtr HealthBarEmpty;

    static Ref<HealthBar> Instance() { return instance; }

    /// In percent.
    void SetHealth(float newHealth) { health = newHealth < 0 ? Sliver : newHealth; }

protected:
    void OnCreated() override;

private:
    static constexpr float Sliver = 0.1f;

    void Draw(OverlayList& overlay);

    static inline Ref<HealthBar> instance;

    float health = 0;
};

}
