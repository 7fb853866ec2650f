/*
 * Edits the links between the ports of graph nodes and looks up ports and nodes. A link is kept
 * twice, as a raw pointer in the list of each of its two ports, and the two lists must agree.
 * Connect and Disconnect change both lists before they call the nodes' handlers, so a handler that
 * reads the ports finds the new state.
 */
#include "game/npc/ai/states/NodeGraph.h"

#include <algorithm>

namespace Game {

bool GraphNode::HasPort(std::string_view portName) const {
    return portName == InputName || GetOutputPort(portName);
}

NodePort* GraphNode::GetOutputPort(std::string_view portName) const {
    const auto found = std::ranges::find_if(outputs, [&](const auto& port) { return port->Name() == portName; });
    return found == outputs.end() ? nullptr : found->get();
}

NodePort& GraphNode::AddInstanceOutput(std::string_view portName) {
    if (NodePort* port = GetOutputPort(portName)) return *port;
    return *outputs.emplace_back(std::make_unique<NodePort>(*this, std::string(portName), false));
}

void GraphNode::RemoveInstancePort(std::string_view portName) {
    NodePort* port = GetOutputPort(portName);
    if (!port) return;
    // Ports at the far ends point straight at this one, so the links must go while it still
    // exists; erased first, it would leave them dangling.
    graph->ClearConnections(*port);
    std::erase_if(outputs, [&](const auto& each) { return each.get() == port; });
}

GraphNode* GraphNode::GetValue(const NodePort& port) const {
    return port.IsConnected() ? &port.GetConnection(0).Node() : nullptr;
}

bool NodeGraph::Holds(const GraphNode& node) const {
    return std::ranges::any_of(nodes, [&](const auto& each) { return each.get() == &node; });
}

void NodeGraph::Connect(NodePort& from, NodePort& to) {
    if (from.IsInput() || !to.IsInput()) {
        Log::Error("Graph '{}': a connection goes from an output to an input, not from '{}' to '{}'", name, from.Name(),
                   to.Name());
        return;
    }
    if (!Holds(from.Node()) || !Holds(to.Node())) {
        Log::Error("Graph '{}': '{}' leads to a node outside the graph", name, from.Name());
        return;
    }
    // Linking the same pair again changes nothing and calls no handler.
    if (std::ranges::find(from.connections, &to) != from.connections.end()) return;
    from.connections.push_back(&to);
    to.connections.push_back(&from);
    from.Node().OnCreateConnection(from, to);
    to.Node().OnCreateConnection(from, to);
}

void NodeGraph::Disconnect(NodePort& from, NodePort& to) {
    if (std::erase(from.connections, &to) == 0) return;
    std::erase(to.connections, &from);
    from.Node().OnRemoveConnection(from);
    to.Node().OnRemoveConnection(to);
}

void NodeGraph::ClearConnections(NodePort& port) {
    // Each Disconnect shortens this port's list, so index 0 holds another link on the next pass:
    // three links take three passes.
    while (port.IsConnected()) {
        NodePort& other = port.GetConnection(0);
        port.IsInput() ? Disconnect(other, port) : Disconnect(port, other);
    }
}

}
