#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/time/Time.h"

namespace Engine::Physics {
namespace {

/// Holds the layers that do not meet, so that it starts with all meeting. Like the layers' names, it outlives a world.
std::array<LayerMask, LayerCount> layersApart;
std::uint32_t layerRulesVersion = 0;

/// The part of the last step's movement that has not been drawn yet.
Pose UndrawnPart(const Body& body) {
    const float share = 1 - Time::StepFraction();
    return {body.Lag.Position * share, Lerp(Quat{}, body.Lag.Rotation, share)};
}

}

void SetLayersMet(int layer, LayerMask others) {
    ++layerRulesVersion;
    const LayerMask own = LayerMask::Of(layer);
    for (int other = 0; other < LayerCount; ++other) {
        layersApart[other] = others.Has(other) ? layersApart[other] & ~own : layersApart[other] | own;
    }
    layersApart[layer] = ~others;
}

std::uint32_t LayerRulesVersion() {
    return layerRulesVersion;
}

LayerMask LayersMet(int layer) {
    return ~layersApart[layer];
}

void IgnorePair(Collider& a, Collider& b) {
    if (!a.AsProxy() || !b.AsProxy()) return;
    // The newer of the two keeps the note, as the likelier to take it away with it.
    const auto [older, newer] =
        std::minmax({a.AsProxy(), b.AsProxy()}, [](Proxy* x, Proxy* y) { return x->Id < y->Id; });
    newer->Ignored.push_back(older->Id);
    TheStage().NoteAltered(*newer);
}

std::vector<DrawnBody> DrawnBodies() {
    std::vector<DrawnBody> drawn;
    TheStage().CatchUp();
    for (const Body* body : TheStage().Bodies()) {
        if (!body->Lags) continue;
        const Pose lag = UndrawnPart(*body);
        const Vec3 pivot = body->Seen.Position;
        drawn.push_back(
            {&body->Owner.Object(), Pose{pivot + lag.Position - lag.Rotation * pivot, lag.Rotation}.Matrix()});
    }
    std::ranges::stable_sort(drawn, {}, [](const DrawnBody& body) { return DepthOf(*body.Object); });
    return drawn;
}

Vec3 DrawnShift(const SceneObject& object) {
    for (const Ref<RigidBody>& carrier : object.GetAllInParents<RigidBody>()) {
        const Body& body = carrier->AsBody();
        if (!body.IsLive || !body.Lags) continue;
        const Pose lag = UndrawnPart(body);
        const Vec3 arm = object.Position() - carrier->Object().Position();
        return lag.TransformPoint(arm) - arm;
    }
    return {};
}

}
