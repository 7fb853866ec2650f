#pragma once

#include "content/clips/Baking.h"
#include "engine/animation/graphs/GraphBuilder.h"

// What the player's graph and the combat NPC's have in common.
namespace Content::Graphs {

/// The base-layer states of someone who stands on the ground.
struct Footing {
    NodeBuilder Machine;
    NodeBuilder Grounded;
    NodeBuilder Strafing;
};

/// The upper-body machines to which the attacks' behaviours belong.
struct Attacks {
    NodeBuilder Shots;
    NodeBuilder Blows;
};

/// Adds the first layer, which also keeps `Sideways` up to date.
NodeBuilder AddBaseLayer(GraphBuilder& graph);

/// "StrafeDir", eased.
FloatParameter Sideways(GraphBuilder& graph);

/// Adds "Grounded", aimed steps that reach `strafeSpeed` at `fullStick`, and the legs' share of every blow.
Footing AddFooting(GraphBuilder& graph, const NodeBuilder& parent, Motion grounded, float fullStick, float strafeSpeed);

/// Adds the layers that carry a gun, and that aim, shoot, reload and strike.
Attacks AddWeaponLayers(GraphBuilder& graph);

/// Says whether the weapon layers may use the arms during a base-layer state or machine.
NodeBuilder LeavesArmsFree(NodeBuilder node, bool free);

/// Adds the ways out of a vehicle for someone who starts in its seat. They end in `afterwards`.
NodeBuilder AddSeatedStarts(GraphBuilder& graph, const NodeBuilder& layer, const NodeBuilder& afterwards,
                            float ordinaryExitTime);

/// Rising or falling by "Jump".
Motion InTheAir(GraphBuilder& graph, Side leading);

}
