#pragma once

#include <string_view>
#include <vector>

#include "game/Game.h"

namespace Game {

/// Sweeps back and forth through its phases on the game clock, so lights agree however long they were stashed.
class TrafficLight : public Component {
public:
    enum class TrafficLightColor { None = -1, Red, Yellow, Green };

    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::Red;
        float ActiveTime = 0;                   ///< Seconds for which it is lit at a stretch.
        std::vector<Ref<SceneObject>> Objects;  ///< Lamps, and the boxes that stop the traffic.
    };

    static constexpr std::string_view TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    bool RedFirst = false;                      ///< Lights that differ in this show opposite phases.
    std::vector<LightObjects> LightAndObjects;  ///< In the order of the colours.

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnPhysicsStep() override;

private:
    void ActivateLight(TrafficLightColor color);
    void SetLightObjectsStatus(TrafficLightColor color, bool on);
    const LightObjects* EntryOf(TrafficLightColor color) const;
    float ActiveTimeOf(TrafficLightColor color) const;
    void NextSignal();
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength, bool& rising) const;
    int CalculateNextLightIndex() const { return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1); }

    TrafficLightColor currentTrafficLight = TrafficLightColor::Red;
    float currentSignalLength = 0;
    float lastSignalChangeTime = 0;
    bool redPhase = false;  ///< Stepping from red towards green.
    float cycleTime = 0;    ///< One sweep.
};

}
