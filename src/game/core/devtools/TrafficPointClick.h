#pragma once

#include "game/Game.h"

namespace Game {

/// The state of the tool that lays out road-graph nodes by hand: what is chosen, the spacing of a run of nodes, and the
/// nodes placed so far, the last of which can be taken back or unlinked. The placing itself is left to whoever lays
/// the graph out; the game places it nowhere.
class TrafficPointClick : public Component {
public:
    Ref<SceneObject> CarsNode;        ///< The last vehicle node placed.
    Ref<SceneObject> PedestrainNode;  ///< The last pedestrian node placed.

    // Shared by every copy of the tool.
    static inline bool SelectCarTraffic = false;
    static inline bool SelectPedestrianTraffic = false;
    static inline bool SelectPedestrianNodeNet = false;
    static inline int netLenth = 5;                 ///< Nodes in a run.
    static inline float distanceBetweenNodes = 10;  ///< Metres.
    static inline bool connectNextNode = true;

    bool CarTrafficSelected = false;
    bool PedestrianTrafficSelected = false;
    bool PedestrianNodeNetSelected = false;
    int NodeNetLenth = 5;
    float DistanceBetweenNodes = 5;  ///< Metres.
    bool ConnectNextNode = true;
    std::string DeleteLastPoint;             ///< Caption of the take-back button.
    std::string ClearLastPoint;              ///< Caption of the unlink button.
    std::vector<Ref<SceneObject>> tmpArray;  ///< The nodes placed, in order.
    std::vector<Ref<SceneObject>> pedestrianList;

    /// The registered tool, else the one in the scene; none, with an error, when there is none.
    static Ref<TrafficPointClick> Instance();

    /// Takes the last node placed away, and makes the one before it the last of its kind.
    void CtrlZ();
    /// Unlinks the last node placed from every node that it leads to.
    void ClearLastLinks();

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<TrafficPointClick> instance;
};

}
