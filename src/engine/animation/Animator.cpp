/*
 * Plays a graph on an object: Advance moves the graph on and applies root motion, then WritePose
 * samples the pose, blends out the old graph's and applies IK. The player and the rig are created
 * on first use and thrown away by Restart and Rebind. Callbacks may change the graph in the middle
 * of either call, so both hold their own pointer to the running player.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Rig.h"
#include "engine/animation/graphs/GraphPlayer.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

constexpr float GraphFadeTime = 0.2f;  // Seconds.

}

Animator::Animator(GraphPtr graph, AvatarPtr avatar) : graph(std::move(graph)), avatar(std::move(avatar)) {
    ResetParameters();
}

Animator::~Animator() = default;

void Animator::SetGraph(GraphPtr newGraph) {
    // Taken before Restart, which drops the player, and stored after it, because Restart also
    // clears fadingPose.
    auto lastPose = player && newGraph && IsLive() ? std::make_unique<PoseMix>(player->LastPose()) : nullptr;
    Restart();
    fadingPose = std::move(lastPose);
    fadingTime = GraphFadeTime;
    graph = std::move(newGraph);
    // Overrides do not outlive their graph, so OverrideClip has to follow SetGraph.
    overrides.clear();
    if (rig) rig->ForgetClips();
    ResetParameters();
}

void Animator::SetAvatar(AvatarPtr newAvatar) {
    avatar = std::move(newAvatar);
    Rebind();
}

// Also puts parameters back to their defaults, but keeps the overrides. The next BoundRig call
// binds afresh.
void Animator::Rebind() {
    Restart();
    rig.reset();
    ResetParameters();
}

// Keeps at most one entry per name; a null replacement brings the original clip back.
void Animator::OverrideClip(const std::string& name, ClipPtr replacement) {
    std::erase_if(overrides, [&](const ClipOverride& entry) { return entry.Original == name; });
    if (replacement) overrides.push_back({name, std::move(replacement)});
    if (rig) rig->ForgetClips();
    if (player) player->Reweigh();
}

bool Animator::IsInitialized() const {
    return graph && Object().IsActive();
}

float Animator::GetFloat(ParameterId id) const {
    const int index = graph ? graph->IndexOf(id) : -1;
    return index < 0 ? 0 : parameters[index];
}

void Animator::SetFloat(ParameterId id, float value) {
    const int index = graph ? graph->IndexOf(id) : -1;
    if (index < 0) return;
    // The old value stays, so that one bad number does not spread through later damping.
    if (!std::isfinite(value)) return Log::Error("A parameter of {} was given {}", Object().Path(), value);
    parameters[index] = value;
}

void Animator::SetFloat(ParameterId id, float value, float dampTime, float deltaTime) {
    // The gap shrinks by exp(-deltaTime / dampTime), whatever the frame rate: with both at 0.1,
    // going from 0 to 1 gives about 0.63.
    SetFloat(id, dampTime > 0 ? Lerp(value, GetFloat(id), std::exp(-deltaTime / dampTime)) : value);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return player && layer < std::ssize(player->Layers()) ? player->Layers()[layer].Info() : AnimatorStateInfo{};
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    return player && layer < std::ssize(player->Layers()) ? player->Layers()[layer].LeadingClip() : nullptr;
}

float Animator::CurrentClipLength(int layer) const {
    const AnimationClip* clip = CurrentClip(layer);
    return clip ? clip->Length : 0;
}

Ref<SceneObject> Animator::Bone(HumanBone role) {
    return BoundRig().Bone(role);
}

void Animator::OnActivated() {
    World::Service<AnimationSystem>().Add(*this);
}

void Animator::OnDeactivated() {
    // With only the component switched off, the player stays and resumes where it was.
    if (Object().IsActive()) return;
    Restart();
    if (!KeepsParameters) ResetParameters();
}

void Animator::Advance(float seconds) {
    if (!graph) return;
    if (!player) player = std::make_shared<GraphPlayer>(graph, GraphPlayer::Host{*this, parameters, overrides});
    const std::shared_ptr<GraphPlayer> running = player;
    const RootMotion motion = running->Advance(seconds * Speed);
    // A callback has replaced or restarted the graph, so this motion no longer applies.
    if (running->IsAbandoned()) return;

    fadingTime -= seconds;
    deltaTime = seconds;
    // Uses the rotation from before the turn, as the offset is in the axes the object had then.
    deltaPosition = Object().Rotation() * motion.Offset * BoundRig().Scale();
    rootRotation = motion.Turn == 0 ? Object().Rotation() : Object().Rotation() * AngleAxis(motion.Turn, Axis::Up);
    // Subscribers take over the root movement entirely, even when ApplyRootMotion is set.
    if (RootMotionEvent.HasSubscribers()) {
        RootMotionEvent();
    } else if (ApplyRootMotion && graph->MovesRoot && seconds > 0) {
        MoveRoot(motion.Turn);
    }
}

void Animator::MoveRoot(float turn) {
    if (turn != 0) Object().SetRotation(rootRotation);
    const Ref<RigidBody> body = Object().Get<RigidBody>();
    if (body && !body->IsKinematic()) {
        // Keeps the body's own vertical speed, so that falling and jumping go on.
        body->SetVelocity(WithY(Velocity(), body->Velocity().y));
    } else if (deltaPosition != Vec3{}) {
        Object().Translate(deltaPosition, Space::World);
    }
}

void Animator::WritePose(float lag) {
    const std::shared_ptr<GraphPlayer> running = player;
    if (!running) return;
    PoseMix& pose = running->Sample(BoundRig(), lag);
    if (fadingTime <= 0) fadingPose.reset();
    // With 0.05 seconds left, the old pose still weighs 0.25.
    if (fadingPose) Overlay(pose, *fadingPose, {}, fadingTime / GraphFadeTime);
    rig->Apply(pose);

    if (!IkEvent.HasSubscribers()) return;
    IkGoals goals;
    IkEvent(goals);
    goals.LookAt.Weight = Clamp01(goals.LookAt.Weight) * running->Layers().front().LookAtWeight();
    // Fetches the rig again, since an IK callback may have rebound it.
    ApplyIk(BoundRig(), Object(), goals);
}

Rig& Animator::BoundRig() {
    if (!rig) rig = std::make_unique<Rig>(Object(), avatar);
    return *rig;
}

void Animator::Restart() {
    // Tells an Advance still under way, which holds its own pointer, to stop.
    if (player) player->Abandon();
    player.reset();
    fadingPose.reset();
}

void Animator::ResetParameters() {
    parameters.clear();
    if (!graph) return;
    // Follows the order of the graph's parameters, because IndexOf's result indexes this list.
    for (const GraphParameter& parameter : graph->Parameters) parameters.push_back(parameter.Default);
}

}
