/*
 * Runs the layers of a graph through an update and mixes their clips into one pose. Advance moves
 * states, time and events, while Sample leaves the layers as they are and can be repeated with
 * another lag. Behaviours and clip events run in the middle of an update and may change parameters
 * or abandon the player, so the flag is tested before each of them. The layers share the event and
 * sample buffers, which are refilled for each.
 */
#include "engine/animation/graphs/GraphPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"

namespace Engine {

GraphPlayer::GraphPlayer(GraphPtr graph, Host host) : graph(std::move(graph)), host(host) {
    // The member has to be named through this, as the parameter of the same name has been moved
    // from.
    for (const GraphLayer& layer : this->graph->Layers) layers.emplace_back(*this->graph, layer.Root);
    for (const auto& make : this->graph->Behaviours) behaviours.push_back(make());
}

void GraphPlayer::ForEachBehaviour(int node, const auto& visit) {
    if (node < 0) return;
    ForEachBehaviour(graph->Nodes[node].Parent, visit);
    for (const int index : graph->Nodes[node].Behaviours) {
        if (!abandoned) host.Owner.Guarded([&] { visit(*behaviours[index], node); });
    }
}

RootMotion GraphPlayer::Advance(float seconds) {
    RootMotion baseMotion;
    for (LayerPlayer& layer : layers) {
        const RootMotion motion = AdvanceLayer(layer, seconds);
        if (&layer == &layers.front()) baseMotion = motion;
    }
    return baseMotion;
}

RootMotion GraphPlayer::AdvanceLayer(LayerPlayer& layer, float seconds) {
    if (layer.CurrentState() < 0) {
        TakeDueMove(layer);
    } else {
        ForEachBehaviour(layer.CurrentState(),
                         [&](StateBehaviour& behaviour, int) { behaviour.OnStateUpdate(host.Owner, layer.Info()); });
    }
    // Update callbacks have run by now, so a parameter that they set can cause a move in the same
    // update.
    const bool moved = TakeDueMove(layer);
    if (abandoned) return {};

    events.clear();
    layer.Weigh(host.Parameters, host.Overrides);
    const RootMotion motion = layer.Advance(seconds, host.Parameters, events);

    // An event may drop the override that its own clip came from.
    const std::vector<ClipOverride> keptAlive = events.empty() ? std::vector<ClipOverride>{} : host.Overrides;
    for (const ClipEvent* event : events) {
        if (!abandoned) host.Owner.Guarded([&] { event->Raise(host.Owner.Object()); });
    }
    // An exit time that has just been reached is acted on at once.
    if (!moved) TakeDueMove(layer);
    return motion;
}

bool GraphPlayer::TakeDueMove(LayerPlayer& layer) {
    if (abandoned) return false;
    const std::optional<LayerPlayer::Move> move = layer.Choose(host.Parameters);
    if (!move) return false;

    // Read before Enter replaces it. On the first entry it is negative and lies in no machine, so
    // each enclosing machine gets its enter call; a move between two states of one machine gives
    // that machine none.
    const int previous = layer.CurrentState();
    layer.Enter(*move, host.Parameters);
    layer.Weigh(host.Parameters, host.Overrides);
    ForEachBehaviour(move->State, [&](StateBehaviour& behaviour, int node) {
        if (graph->Nodes[node].IsMachine && !graph->IsWithin(previous, node)) behaviour.OnStateMachineEnter(host.Owner);
        behaviour.OnStateEnter(host.Owner, layer.Info());
    });
    return true;
}

void GraphPlayer::Reweigh() {
    for (LayerPlayer& layer : layers) layer.Weigh(host.Parameters, host.Overrides);
}

void GraphPlayer::SampleLayer(const LayerPlayer& layer, Rig& rig, float lag, PoseMix& mix) {
    samples.clear();
    layer.Sample(lag, samples);
    // Without samples the mix keeps its old content, so the caller has to test the sample buffer
    // before using it.
    if (!samples.empty()) mix.Clear();
    for (const auto& [clip, time, weight] : samples) AddSample(mix, *clip, rig.SlotsOf(*clip), time, weight);
}

// Masks are resolved on the first call and then kept. Their slots are numbers in that rig, so
// later calls need the same one.
PoseMix& GraphPlayer::Sample(Rig& rig, float lag) {
    while (masks.size() < layers.size()) masks.push_back(rig.SlotsOf(graph->Layers[masks.size()].Mask));

    pose.Clear();
    for (size_t index = 0; index < layers.size(); ++index) {
        // An unmasked first layer is written straight into the pose; a masked one takes the detour
        // through the layer pose, so that Overlay can apply its mask.
        const bool isPlainBase = index == 0 && masks[index].Transforms.empty();
        SampleLayer(layers[index], rig, lag, isPlainBase ? pose : layerPose);
        if (!isPlainBase && !samples.empty()) Overlay(pose, layerPose, masks[index]);
    }
    return pose;
}

}
