#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"

namespace Game {

class GraphNode;
class NodeGraph;

/// An input or output of a node. Outputs lead to inputs.
class NodePort {
public:
    NodePort(GraphNode& node, std::string name, bool isInput) : node(&node), name(std::move(name)), input(isInput) {}

    const std::string& Name() const { return name; }
    GraphNode& Node() const { return *node; }
    bool IsInput() const { return input; }
    bool IsConnected() const { return !connections.empty(); }
    std::size_t ConnectionCount() const { return connections.size(); }
    NodePort& GetConnection(std::size_t index) const { return *connections.at(index); }

private:
    friend class NodeGraph;

    GraphNode* node;
    std::string name;
    bool input;
    std::vector<NodePort*> connections;
};

/// A node of a graph, with one input and output ports that can be added and removed as it is authored.
class GraphNode {
public:
    static constexpr std::string_view InputName = "Enter";

    GraphNode(NodeGraph& graph, std::string name) : graph(&graph), name(std::move(name)), input(*this, "Enter", true) {}
    virtual ~GraphNode() = default;
    GraphNode(const GraphNode&) = delete;
    GraphNode& operator=(const GraphNode&) = delete;

    NodeGraph& Graph() const { return *graph; }
    const std::string& Name() const { return name; }
    NodePort& Input() { return input; }

    bool HasPort(std::string_view portName) const;
    /// Null when there is none of that name.
    NodePort* GetOutputPort(std::string_view portName) const;
    /// Gives the port of that name that is there already.
    NodePort& AddInstanceOutput(std::string_view portName);
    /// Its connections go first.
    void RemoveInstancePort(std::string_view portName);

    /// The node that an output port of this node leads to, as this kind of node understands it.
    virtual GraphNode* GetValue(const NodePort& port) const;
    virtual void OnCreateConnection(NodePort& /*from*/, NodePort& /*to*/) {}
    virtual void OnRemoveConnection(NodePort& /*port*/) {}

private:
    NodeGraph* graph;
    std::string name;
    NodePort input;
    std::vector<std::unique_ptr<NodePort>> outputs;
};

/// Nodes and the connections between their ports.
class NodeGraph {
public:
    explicit NodeGraph(std::string name) : name(std::move(name)) {}
    virtual ~NodeGraph() = default;
    NodeGraph(const NodeGraph&) = delete;
    NodeGraph& operator=(const NodeGraph&) = delete;

    const std::string& Name() const { return name; }

    template <class T, class... Args>
    T& AddNode(std::string nodeName, Args&&... args) {
        auto node = std::make_unique<T>(*this, std::move(nodeName), std::forward<Args>(args)...);
        T& added = *node;
        nodes.push_back(std::move(node));
        return added;
    }
    const std::vector<std::unique_ptr<GraphNode>>& Nodes() const { return nodes; }
    bool Holds(const GraphNode& node) const;

    /// From an output to an input, of nodes of this graph; both nodes are told.
    void Connect(NodePort& from, NodePort& to);
    void Disconnect(NodePort& from, NodePort& to);
    /// Every connection of the port.
    void ClearConnections(NodePort& port);

private:
    std::string name;
    std::vector<std::unique_ptr<GraphNode>> nodes;
};

}
