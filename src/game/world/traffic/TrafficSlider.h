#pragma once

#include "game/Game.h"

namespace Engine {
class Slider;
}

namespace Game {

/// Ties the slider on its object to both traffic limits.
class TrafficSlider : public Component {
public:
    /// Shows the stored limit, if a slider exists.
    static void UpdteValue();
    void ChangeDensity(float density);

protected:
    void OnCreated() override;
    void OnStarted() override { UpdteValue(); }

private:
    static inline Ref<Slider> DensitySlider;
};

}
