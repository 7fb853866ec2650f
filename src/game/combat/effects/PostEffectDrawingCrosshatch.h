#pragma once

#include "game/Game.h"

namespace Game {

/// Turns the picture of the camera on its object into an ink drawing while it is enabled.
class PostEffectDrawingCrosshatch : public Component {
public:
    /// Set it to change the width while the game runs.
    static inline PerRun<float> ChangeWidth;

    float Width = 2;  ///< Of the lines.

protected:
    void OnStarted() override { ChangeWidth = Width; }
    void OnFrame() override;
    void OnDeactivated() override;

private:
    float timeX = 1;
};

}
