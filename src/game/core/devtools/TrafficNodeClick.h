#pragma once

#include "game/world/roads/Node.h"

namespace Game {

/// Links two nodes of the road graph by hand, and takes a node's last link away again. The nodes are chosen by whoever
/// uses it; the game places it nowhere.
class TrafficNodeClick : public Component {
public:
    bool isWork = false;  ///< Whether it is in use.
    Ref<Node> sourceNode;
    Ref<Node> linkedNode;
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;

    /// Adds a link from the source to the linked node, and forgets both.
    void CreateLink();
    void ClearSources();
    /// Removes the source's last link.
    void DeleteLink();

private:
    NodeLink link;  ///< The one that the next `CreateLink` adds.
};

}
