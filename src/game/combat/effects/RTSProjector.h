#pragma once

#include "game/Game.h"

namespace Engine {
class GroundProjector;
}

namespace Game {

/// The pulsing ring with which the top-down camera marks its target on the ground.
class RTSProjector : public Component {
public:
    float AnimTimeout = 0;  ///< Seconds for both pulses.
    float Distance = 0;     ///< Metres above the marked point.
    float FovMax = 0;       ///< Degrees.
    float FovMin = 0;

    static Ref<RTSProjector> Instance() { return instance; }

    void Project(Vec3 pos, Color color);
    void Enable();
    void Disable();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static inline Ref<RTSProjector> instance;

    Ref<GroundProjector> projector;
    float timeout = 0;
};

}
