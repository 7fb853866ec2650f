#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/graphs/ParameterId.h"
#include "engine/animation/graphs/StateBehaviour.h"
#include "engine/animation/ik/HumanoidIk.h"
#include "engine/scene/Component.h"

namespace Engine {

class GraphPlayer;
class Rig;
struct ClipOverride;
struct PoseMix;

enum class AnimatorClock {
    Frame,
    /// States, events and root motion advance in each physics step, after the components' steps.
    /// The pose is still written in every frame, between the last two steps, as bodies are drawn.
    PhysicsStep,
    Unscaled,  ///< Per frame in real time, also while the game is paused.
};

/// Plays a graph (see GraphBuilder.h) on the objects below it, after frame steps and before late steps.
///
/// Disabled, it keeps its state and leaves the pose alone. Deactivating its object sends the graph back to its start.
class Animator : public Component {
public:
    static constexpr int DefaultOrder = EngineOrder;

    AnimatorClock Clock = AnimatorClock::Frame;
    float Speed = 1;
    bool KeepsParameters = false;  ///< Otherwise deactivation also resets the parameters.

    /// Root motion sets the level velocity and the rotation of a dynamic body on this object, or else moves the object.
    bool ApplyRootMotion = true;

    /// Subscribers take root motion over. They are called at every update, whatever `ApplyRootMotion` says.
    Event<> RootMotionEvent;

    /// Raised in every frame once the pose stands. Fill in the goals to bend it.
    Event<IkGoals&> IkEvent;

    explicit Animator(GraphPtr graph = {}, AvatarPtr avatar = {});
    ~Animator() override;

    const GraphPtr& Graph() const { return graph; }
    /// Starts another graph, or none, with fresh parameters and no overrides. A running pose fades into the new one.
    void SetGraph(GraphPtr newGraph);

    const AvatarPtr& GetAvatar() const { return avatar; }
    void SetAvatar(AvatarPtr newAvatar);

    /// Finds the bones anew, and resets states and parameters.
    void Rebind();

    /// Plays `replacement` in place of the graph's clip of that name, in this animator only, without a restart.
    /// None restores the original.
    void OverrideClip(const std::string& name, ClipPtr replacement);

    bool IsInitialized() const;

    // Parameters. One that the graph lacks reads as 0 and ignores writes. All of this works while inactive.

    float GetFloat(ParameterId id) const;
    int GetInt(ParameterId id) const { return ToInt(GetFloat(id)); }
    bool GetBool(ParameterId id) const { return GetFloat(id) != 0; }
    void SetFloat(ParameterId id, float value);
    /// Closes 63 % of the gap to `value` in `dampTime` seconds.
    void SetFloat(ParameterId id, float value, float dampTime, float deltaTime);
    void SetInt(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetTrigger(ParameterId id) { SetBool(id, true); }
    void ResetTrigger(ParameterId id) { SetBool(id, false); }

    /// The state last entered, even while it still fades in.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// That state's strongest clip; null when it plays none. Not to be stored.
    const AnimationClip* CurrentClip(int layer = 0) const;
    /// The length of `CurrentClip` in seconds, or 0.
    float CurrentClipLength(int layer = 0) const;

    Ref<SceneObject> Bone(HumanBone role);

    // The root motion of the latest update, in world space.

    Vec3 DeltaPosition() const { return deltaPosition; }
    Vec3 Velocity() const { return deltaTime > 0 ? deltaPosition / deltaTime : Vec3{}; }
    /// The object's rotation at that update, with the clips' turn added.
    Quat RootRotation() const { return rootRotation; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class AnimationSystem;

    void Advance(float seconds);
    void MoveRoot(float turn);
    /// `lag` is how much of the latest advance, 0..1, is not to be shown yet.
    void WritePose(float lag);

    Rig& BoundRig();
    void Restart();
    void ResetParameters();

    GraphPtr graph;
    AvatarPtr avatar;
    std::vector<float> parameters;
    std::vector<ClipOverride> overrides;
    std::unique_ptr<Rig> rig;
    std::shared_ptr<GraphPlayer> player;  ///< Shared, since a callback may replace it in the middle of its update.
    std::unique_ptr<PoseMix> fadingPose;  ///< The last pose of the previous graph.
    float fadingTime = 0;                 ///< Seconds left of it.
    Vec3 deltaPosition{};
    Quat rootRotation{};
    float deltaTime = 0;
};

}
