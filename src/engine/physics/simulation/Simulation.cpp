#include "engine/physics/simulation/Simulation.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/physics/Cost.h"
#include "engine/physics/Physics.h"
#include "engine/physics/geometry/Sweep.h"
#include "engine/physics/geometry/Touches.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/time/Time.h"

namespace Engine::Physics {
namespace {

constexpr int ContactIterations = 8;
constexpr int JointIterations = 24;
/// Nearer than this, colliders touch even if neither pushes.
constexpr float TouchDistance = 0.005f;
/// How far a fast body may sink into what stops it; the next step then finds an ordinary contact.
constexpr float ImpactDepth = 0.03f;
/// Radians in one step. The solver takes every point's path for straight, which holds no further than this.
constexpr float WidestTurn = 0.5f;
/// A body is not held up for one that is this many times lighter.
constexpr float BrushAsideRatio = 4;

// A body sleeps once it has strayed no farther than this for a while. Going by speed, a trembling limb never would.
constexpr float StillDistance = 0.04f;
constexpr float StillAngle = 5;
constexpr float StillLimbAngle = 15;
constexpr float TimeToSleep = 0.6f;

bool IsMoving(const Body* body) {
    return body && body->IsAwake;
}

void Join(Body& a, Body& b) {
    if (IsDynamic(&a) && IsDynamic(&b)) a.IslandLeader().Island = &b.IslandLeader();
}

void CountStillTime(Body& body) {
    const bool strayed = LengthSquared(body.Position - body.StillPose.Position) > Square(StillDistance) ||
                         Angle(body.Rotation, body.StillPose.Rotation) > (body.Chain ? StillLimbAngle : StillAngle);
    if (strayed) body.StillPose = {body.Position, body.Rotation};
    body.StillTime = strayed ? 0 : body.StillTime + Time::Step;
}

}

int DepthOf(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* above = object.Parent().Get(); above; above = above->Parent().Get()) ++depth;
    return depth;
}

void Simulation::Run(Phase phase) {
    if (phase == Phase::Simulation) Advance();
}

void Simulation::Advance() {
    const WallClock::Stopwatch cost;
    ++stepNumber;
    ReviewBodies();
    Stage.FindPairs();
    ExaminePairs();
    FindIslands();
    for (Body* body : Stage.AwakeBodies()) {
        body->Accelerate();
        if (body->Wheels.empty() || body->IsKinematic) continue;
        if (!body->WheelsAreProbed) wheels.Probe(*body, Stage);
        wheels.Solve(*body);
    }
    SolveConstraints();
    MoveBodies();
    WritePoses();

    PostContacts();
    Stage.FindPairs();
    for (Body* body : Stage.AwakeBodies()) wheels.Probe(*body, Stage);
    PostVolumes();
    PutIslandsToSleep();
    SecondsSpent += cost.Seconds();
    notices.Deliver();
}

double SecondsSpent() {
    return World::Service<Simulation>().SecondsSpent;
}

void Simulation::ReviewBodies() {
    std::vector<Body*> destroyed;
    for (Body* body : Stage.Bodies()) {
        body->Lags = false;
        if (std::ranges::any_of(body->Wheels, [](const WheelCollider* wheel) { return wheel->MotorTorque != 0; })) {
            Stage.Wake(*body);
        }
        if (body->Owner.IsDestroyed()) destroyed.push_back(body);
    }
    // Their teardown comes only at the end of the frame, too late for an object that has been put back in its place.
    for (Body* body : destroyed) Stage.Remove(*body);
}

// Touching a sleeper wakes it, which brings its own pairs and joints into the step.
void Simulation::ExaminePairs() {
    examined.clear();
    std::size_t awakeCount = 0;
    do {
        awakeCount = Stage.AwakeBodies().size();
        for (const auto& pair : Stage.Pairs()) {
            if (pair->A && pair->ExaminedInStep != stepNumber) Examine(*pair);
        }
        activeLinks.clear();
        for (Link* link : Stage.Links()) {
            if (!link->Holds() || !(link->Own().IsAwake || link->Connected().IsAwake)) continue;
            for (Body* body : {&link->Own(), &link->Connected()}) {
                if (IsDynamic(body) && !body->IsAwake) Stage.Wake(*body);
            }
            if (IsDynamic(&link->Own()) || IsDynamic(&link->Connected())) activeLinks.push_back(link);
        }
    } while (Stage.AwakeBodies().size() != awakeCount);
    for (Pair* pair : examined) DropSeams(*pair);
    for (Pair* pair : examined) KeepWidest(pair->Touches, Pair::MaxPoints);
}

void Simulation::Examine(Pair& pair) {
    const bool solid = !pair.A->IsTrigger && !pair.B->IsTrigger;
    const bool stirred = IsMoving(pair.A->Body) || IsMoving(pair.B->Body) || pair.Versions() != pair.SeenVersions;
    if (!(solid ? stirred : pair.IsTouching)) return;

    pair.ExaminedInStep = stepNumber;
    pair.Touches.clear();
    pair.Impulse = {};
    if (!IsDynamic(pair.A->Body) && IsDynamic(pair.B->Body)) std::swap(pair.A, pair.B);
    if (solid && Grown(pair.A->Bounds, TouchMargin).Intersects(pair.B->Bounds) && Stage::Meet(*pair.A, *pair.B)) {
        FindTouches(pair.A->Form, pair.B->Form, pair.Touches);
    }
    if (pair.Touches.empty()) {
        pair.Loads.clear();
        if (pair.IsTouching) examined.push_back(&pair);
        return;
    }
    examined.push_back(&pair);
    for (Body* body : {pair.A->Body, pair.B->Body}) {
        if (IsDynamic(body) && !body->IsAwake) Stage.Wake(*body);
    }
}

// Ground is laid in pieces, and the edge of the next piece must not trip what slides along the present one.
void Simulation::DropSeams(Pair& pair) {
    if (pair.Touches.empty() || IsDynamic(pair.B->Body)) return;
    supports.clear();
    for (const Pair* other : pair.A->Pairs) {
        if (other->A != pair.A || IsDynamic(other->B->Body) || other->ExaminedInStep != stepNumber) continue;
        if (other == &pair && !pair.B->Form.As<Surface>()) continue;
        supports.insert(supports.end(), other->Touches.begin(), other->Touches.end());
    }
    const auto isSeam = [&](const Gap& touch) {
        return std::ranges::any_of(supports, [&](const Gap& support) { return IsSeam(touch, support); });
    };
    // A box against a wall needs its lowest points too, though they lie on the ground.
    const bool pointByPoint = pair.A->Form.As<Round>() || pair.B->Form.As<Surface>();
    if (pointByPoint || std::ranges::all_of(pair.Touches, isSeam)) std::erase_if(pair.Touches, isSeam);
}

void Simulation::FindIslands() {
    for (Body* body : Stage.AwakeBodies()) {
        body->Island = body;
        body->IslandHasJoints = body->IslandIsRestless = false;
        body->Progress = 1;
    }
    for (const Pair* pair : examined) {
        if (!pair->Touches.empty() && pair->B->Body) Join(*pair->A->Body, *pair->B->Body);
    }
    for (const Link* link : activeLinks) Join(link->Own(), link->Connected());
    for (Body* body : Stage.AwakeBodies()) {
        if (body->Chain) body->IslandLeader().IslandHasJoints = true;
    }
}

void Simulation::SolveConstraints() {
    std::vector<Pair*> plain, jointed;
    for (Pair* pair : examined) {
        if (!pair->Touches.empty()) (pair->A->Body->IslandLeader().IslandHasJoints ? jointed : plain).push_back(pair);
    }
    solver.Solve(plain, {}, ContactIterations);
    solver.Solve(jointed, activeLinks, JointIterations);
}

// A body that could pass through something stops just inside it, with its velocity whole for the impact.
void Simulation::LimitProgress(Body& body) {
    if (Length(body.Spin) * Time::Step > WidestTurn) body.Progress = WidestTurn / (Length(body.Spin) * Time::Step);
    const float distance = Length(body.Velocity) * Time::Step;
    for (const Proxy* proxy : body.Proxies) {
        if (proxy->IsTrigger || !proxy->Leaf || proxy->Form.As<Surface>()) continue;
        const float safeDistance = std::max(HalfThickness(proxy->Form) / 2, ImpactDepth);
        if (distance <= safeDistance) continue;

        const float depth = std::min(ImpactDepth, HalfThickness(proxy->Form) / 2);
        Stage.VisitAlong(
            proxy->Bounds, Normalized(body.Velocity), distance, LayersMet(proxy->Layer), [&](const Proxy& other) {
                if (other.IsTrigger || !Stage::Meet(*proxy, other)) return;
                if (IsDynamic(other.Body) && other.Body->Mass * BrushAsideRatio < body.Mass) return;
                const Vec3 travel = (body.Velocity - (other.Body ? other.Body->Velocity : Vec3{})) * Time::Step;
                const float length = Length(travel);
                if (length <= safeDistance) return;
                if (const auto hit = Sweep(proxy->Form, travel / length, length, other.Form, depth)) {
                    body.Progress = std::min(body.Progress, hit->Distance / length);
                }
            });
    }
}

void Simulation::MoveBodies() {
    for (Body* body : Stage.AwakeBodies()) {
        if (!IsFinite(body->Velocity + body->Spin + body->Position) || !IsFinite(body->Rotation)) {
            Log::Error("The motion of the body {} is not finite", body->Owner.Object().Path());
            body->Stop();
            body->PlaceAt(body->Seen);
        }
        if (!body->IsKinematic) LimitProgress(*body);
    }
    // Joined bodies wait for each other, or a limb that is stopped would be torn off.
    for (Body* body : Stage.AwakeBodies()) {
        float& shared = body->IslandLeader().Progress;
        if (body->Chain) shared = std::min(shared, body->Progress);
    }
    for (Body* body : Stage.AwakeBodies()) {
        if (body->Chain) body->Progress = body->IslandLeader().Progress;
        body->Advance();
    }
    for (const Link* link : activeLinks) link->CloseUp();
}

void Simulation::WritePoses() {
    std::vector<std::pair<int, Body*>> outermostFirst;
    for (Body* body : Stage.AwakeBodies()) {
        const bool carried = body->IsKinematic && !body->TargetPosition && !body->TargetRotation;
        if (!carried) outermostFirst.emplace_back(DepthOf(body->Owner.Object()), body);
    }
    std::ranges::stable_sort(outermostFirst, {}, [](const auto& entry) { return entry.first; });

    Stage.IsWritingPoses = true;
    for (const auto& [depth, body] : outermostFirst) {
        SceneObject& object = body->Owner.Object();
        object.SetPositionAndRotation(body->Origin(), body->Rotation);
        body->Seen = object.WorldPose();
        body->Lag = {body->Settled.Position - body->Seen.Position,
                     body->Settled.Rotation * Inverse(body->Seen.Rotation)};
        body->Lags = true;
        body->Settled = body->Seen;
    }
    Stage.IsWritingPoses = false;
}

void Simulation::PostContacts() {
    for (Pair* pair : examined) {
        pair->WasTouching = pair->IsTouching;
        pair->IsTouching = !pair->Touches.empty() && (pair->WasTouching || pair->Impulse != Vec3{} ||
                                                      pair->Touches.front().Distance < TouchDistance);
    }
    for (const Pair* pair : examined) notices.PostContact(*pair);
    for (Pair* pair : examined) pair->WasTouching = pair->IsTouching;
}

void Simulation::PostVolumes() {
    // Both lists are walked together, so that overlaps are told in the order the pairs were made.
    const auto& touchables = Stage.Pairs();
    std::size_t next = 0;
    // No rule of the layers changes while overlaps are posted, and the crowd's pairs would ask for them by the
    // tens of thousands.
    const std::uint32_t layerRules = LayerRulesVersion();
    const auto walkTouchablesUntil = [&](std::uint64_t serial) {
        for (; next < touchables.size() && touchables[next]->Serial < serial; ++next) {
            if (touchables[next]->A) PostVolume(*touchables[next]);
        }
    };
    for (Sensing& sensing : Stage.Sensings()) {
        if (!sensing.A) continue;
        walkTouchablesUntil(sensing.Serial);
        PostVolume(sensing, layerRules);
    }
    walkTouchablesUntil(std::numeric_limits<std::uint64_t>::max());
    Stage.DropEndedSensings();
}

// A pair that may touch has only a trigger if one of its colliders has become one since.
void Simulation::PostVolume(Pair& pair) {
    Proxy &a = *pair.A, &b = *pair.B;
    const bool sensing = a.IsTrigger || b.IsTrigger;
    const bool near = Tree::LeavesMeet(a, b);
    const bool overlapped = pair.IsOverlapping;
    const bool changed = pair.SeenVersions != pair.Versions();
    pair.SeenVersions = pair.Versions();
    if (!sensing || !near) {
        pair.IsOverlapping = false;
    } else if (changed) {
        pair.IsOverlapping = a.Bounds.Intersects(b.Bounds) && Stage::Meet(a, b) && Overlap(a.Form, b.Form);
    }

    if (pair.IsOverlapping != overlapped) notices.PostVolume(pair, overlapped ? Step::VolumeExit : Step::VolumeEnter);
    if (pair.IsOverlapping && (HearsStays(a) || HearsStays(b))) notices.PostVolume(pair, Step::VolumeStay);
    if (!near && !pair.IsTouching) Stage.End(pair);
}

// A crowd in each other's sight makes many such pairs, most of which stay as they are for a long while: whether the
// two take notice of each other changes only with an alteration of either, and whether their forms overlap only once
// they have travelled far enough.
void Simulation::PostVolume(Sensing& sensing, std::uint32_t layerRules) {
    Proxy &a = *sensing.A, &b = *sensing.B;
    const bool near = Tree::LeavesMeet(a, b);
    const bool overlapped = sensing.IsOverlapping;
    const std::uint32_t versions = a.Version + b.Version;
    if (!near) {
        sensing.IsOverlapping = false;
    } else if (versions != sensing.SeenVersions) {
        const std::uint32_t alterations = a.Alterations + b.Alterations + layerRules;
        if (alterations != sensing.SeenAlterations || a.Travel + b.Travel >= sensing.Due) {
            sensing.SeenAlterations = alterations;
            Measure(sensing);
        }
    }
    sensing.SeenVersions = versions;

    Pair& pair = *sensing.Owned;
    if (sensing.IsOverlapping != overlapped) {
        notices.PostVolume(pair, overlapped ? Step::VolumeExit : Step::VolumeEnter);
    }
    if (sensing.IsOverlapping && (HearsStays(a) || HearsStays(b))) notices.PostVolume(pair, Step::VolumeStay);
    if (!near) Stage.End(pair);
}

void Simulation::Measure(Sensing& sensing) {
    const Proxy &a = *sensing.A, &b = *sensing.B;
    if (!Stage::Meet(a, b)) {
        sensing.IsOverlapping = false;
        sensing.Due = std::numeric_limits<double>::infinity();
        return;
    }
    sensing.IsOverlapping = a.Bounds.Intersects(b.Bounds) && Overlap(a.Form, b.Form);
    sensing.Due = a.Travel + b.Travel + OverlapSlack(a.Form, b.Form, sensing.IsOverlapping);
}

bool Simulation::HearsStays(Proxy& proxy) const {
    if (proxy.HeardInStep != stepNumber) {
        proxy.HeardInStep = stepNumber;
        proxy.HearsStays = Notices::Hears(proxy, Step::VolumeStay);
    }
    return proxy.HearsStays;
}

void Simulation::PutIslandsToSleep() {
    for (Body* body : Stage.AwakeBodies()) {
        CountStillTime(*body);
        if (body->StillTime < TimeToSleep) body->IslandLeader().IslandIsRestless = true;
    }
    for (Body* body : Stage.AwakeBodies()) {
        body->IsAwake = body->IslandLeader().IslandIsRestless;
        if (!body->IsAwake || body->IsKinematic) body->Stop();
    }
    Stage.DropSleepers();
}

}
