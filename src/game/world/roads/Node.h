#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

class Node;

struct NodeLink {
    Ref<Node> Link;
    float SpacerLineWidth = 0;  ///< 0..10, the gap between the graph's line and the first lane.
};

/// A point of the road or sidewalk graph as it is laid out, before RoadMapPreprocessor bakes it.
class Node : public Component {
public:
    int LineCount = 1;             ///< Lanes each way.
    float SpeedLimit = Infinity;   ///< km/h.
    std::vector<Ref<Node>> Links;  ///< The older form of `NodeLinks`, without spacers.
    std::vector<NodeLink> NodeLinks;

    std::vector<Ref<Node>> GetLinkedNodesList() const;
    float GetSpaceLineWidthToNode(Ref<Node> toNode) const;
};

class NodeHelper {
public:
    /// The last link to that node; null when there is none.
    static NodeLink* FindLink(std::vector<NodeLink>& linkList, Ref<Node> exampleNode);
};

}
