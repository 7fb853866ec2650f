/*
 * Answers lookups on a graph by walking its parameter and node lists.
 */
#include "engine/animation/graphs/AnimatorGraph.h"

#include <algorithm>

namespace Engine {
namespace {

void CollectClips(const Motion& motion, std::vector<ClipPtr>& clips) {
    if (motion.Clip && std::ranges::find(clips, motion.Clip) == clips.end()) clips.push_back(motion.Clip);
    for (const Motion& child : motion.Children) CollectClips(child, clips);
}

}

int AnimatorGraph::IndexOf(ParameterId id) const {
    const auto found = std::ranges::find(Parameters, id, &GraphParameter::Id);
    return found == Parameters.end() ? -1 : static_cast<int>(found - Parameters.begin());
}

// Parents have smaller indices than their children, so the climb can stop at or below the
// ancestor: from node 5 with parent 3, whose parent is 0, asking for 2 ends at 0 and gives false.
bool AnimatorGraph::IsWithin(int node, int ancestor) const {
    while (node > ancestor) node = Nodes[node].Parent;
    return node == ancestor;
}

std::vector<ClipPtr> AnimatorGraph::Clips() const {
    std::vector<ClipPtr> clips;
    for (const GraphNode& node : Nodes) CollectClips(node.Plays, clips);
    return clips;
}

}
