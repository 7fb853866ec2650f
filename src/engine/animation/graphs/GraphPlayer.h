#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/graphs/LayerPlayer.h"
#include "engine/animation/poses/PoseMix.h"

namespace Engine {

class Rig;

/// One animator's run through a graph: its layers, its state behaviours and the pose that they make.
class GraphPlayer {
public:
    /// The animator's own data, which its callbacks may change while the player runs.
    struct Host {
        Animator& Owner;
        std::vector<float>& Parameters;
        const std::vector<ClipOverride>& Overrides;
    };

    GraphPlayer(GraphPtr graph, Host host);

    /// Takes at most one transition in each layer, and calls behaviours and clip events.
    RootMotion Advance(float seconds);

    /// Makes an update in progress return without another callback.
    void Abandon() { abandoned = true; }
    bool IsAbandoned() const { return abandoned; }

    /// Looks again which clips the states play.
    void Reweigh();

    PoseMix& Sample(Rig& rig, float lag);
    const PoseMix& LastPose() const { return pose; }

    std::span<const LayerPlayer> Layers() const { return layers; }

private:
    RootMotion AdvanceLayer(LayerPlayer& layer, float seconds);
    bool TakeDueMove(LayerPlayer& layer);
    void SampleLayer(const LayerPlayer& layer, Rig& rig, float lag, PoseMix& mix);

    /// Visits the behaviours of a state's machines, outermost first, and then its own.
    void ForEachBehaviour(int node, const auto& visit);

    GraphPtr graph;
    Host host;
    std::vector<LayerPlayer> layers;
    std::vector<SlotMask> masks;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
    bool abandoned = false;

    PoseMix pose;
    PoseMix layerPose;
    std::vector<ClipSample> samples;
    std::vector<const ClipEvent*> events;
};

}
