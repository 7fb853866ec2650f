#pragma once

#include <string>
#include <string_view>

#include "game/Game.h"

namespace Game {

/// For a scene's builder: puts traffic lights on the crossings of the road graph or on placeholders.
/// Either way replaces the lights that were generated before.
class TrafficLightsGenerator : public Component {
public:
    static constexpr std::string_view TrafficLightsGameObjectName = "Traffic Lights";

    Ref<SceneObject> VehicleNodesContainer;
    Template FourthTrafficLights;  ///< The set for four or more roads.
    Template TripleTrafficLights;
    std::string WorkpieceName;  ///< Of the placeholders, and of the part of a light that takes their place.
    Template ConfigurateWorkpiecePrefab;

    void GenerateTrafficLightsPacks();
    /// `RedFirst` alternates in the order in which the placeholders stand in the scene.
    void GenerateTrafficLightsOnWorkpiece();
    void ClearTrafficLightsLinks();

private:
    SceneObject& InitTrafficLightsContainer();
};

}
