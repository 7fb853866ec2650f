/*
 * Answers lookups over a node's links by linear search, forwards for the spacer width and
 * backwards for a link that the caller may edit in place.
 */
#include "game/world/roads/Node.h"

#include <algorithm>

namespace Game {

std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> nodes;
    for (const NodeLink& link : NodeLinks) nodes.push_back(link.Link);
    return nodes;
}

float Node::GetSpaceLineWidthToNode(Ref<Node> toNode) const {
    const auto link = std::ranges::find(NodeLinks, toNode, &NodeLink::Link);
    return link != NodeLinks.end() ? link->SpacerLineWidth : 0;
}

// The pointer reaches into the vector, so adding or erasing links can invalidate it.
NodeLink* NodeHelper::FindLink(std::vector<NodeLink>& linkList, Ref<Node> exampleNode) {
    const auto link = std::ranges::find(linkList.rbegin(), linkList.rend(), exampleNode, &NodeLink::Link);
    return link != linkList.rend() ? &*link : nullptr;
}

}
