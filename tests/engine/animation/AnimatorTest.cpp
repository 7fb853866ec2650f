/*
 * Steps an Animator through frames in a test world and judges it by what it leaves behind: the x
 * of the child "Part" and the numbers a Listener has heard. Slide and Hold make clips that move or
 * park that child, and Playing wraps one clip in a single-state graph whose speed follows the
 * "Rate" parameter. Tests that use the animator hand it a built graph with SetGraph before they
 * run frames and read results.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/animation/poses/ClipPlayer.h"
#include "support/WorldTest.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace {

struct Listener : Component {
    std::vector<int> Heard;
    float Level = 0;
    bool IsOpen = false;

    void Hear(int number) { Heard.push_back(number); }
    void SwitchOff() { Object().SetActive(false); }
};

/// Counts what it sees in the animator's listener: 1 machine entered, 2 state entered, 3 first update after that.
struct Reporter : StateBehaviour {
    void OnStateMachineEnter(Animator& animator) override { Report(animator, 1); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        Report(animator, 2);
        updated = false;
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override {
        // Reports just the first update after an entry, as OnStateEnter clears the flag for the
        // next one.
        if (!std::exchange(updated, true)) Report(animator, 3);
    }

    static void Report(Animator& animator, int what) { animator.Object().Get<Listener>()->Hear(what); }
    bool updated = false;
};

/// Moves the child "Part" along x.
AnimationClip Slide(std::string name, float from, float to, bool loops = false) {
    AnimationClip clip{.Name = std::move(name), .Loops = loops};
    clip.Track("Part").Position = {{0, {from, 0, 0}}, {1, {to, 0, 0}}};
    return clip;
}

ClipPtr Hold(std::string name, float x) {
    return Share(Slide(std::move(name), x, x, true));
}

GraphPtr Playing(AnimationClip clip) {
    GraphBuilder graph("Single");
    graph.Layer().State(Share(std::move(clip))).Speed(graph.Float("Rate", 1));
    return graph.Build();
}

class AnimatorTest : public WorldTest {
protected:
    SceneObject& object = SceneObject::Create("Animated");
    SceneObject& part = object.AddChild("Part");
    Listener& listener = object.Add<Listener>();
    Animator& animator = object.Add<Animator>();
    GraphBuilder graph{"Test"};
    NodeBuilder layer = graph.Layer();

    float X() const { return part.LocalPosition().x; }
    std::string_view State() const { return animator.CurrentState().Name; }
};

TEST_F(AnimatorTest, EventsFireOncePerPassAtAnyFrameRate) {
    AnimationClip clip{.Name = "Ticks", .Length = 0.04f, .Loops = true};
    clip.Call(0.03f, &Listener::Hear, 2);
    clip.Call(0, &Listener::Hear, 1);
    for (const float rate : {12.f, 25.f, 60.f, 200.f}) {
        FramesPerSecond = rate;
        listener.Heard.clear();
        animator.SetGraph(Playing(clip));
        RunFrames(RoundToInt(rate * 0.98f) - 1);
        // Ends at pass 24.9 whatever the rate: the passes left times the length are seconds, and
        // times the rate the speed that covers them in one frame. So 25 passes have begun, and 0.9
        // lies past the later event at 0.03 / 0.04 = 0.75, which gives 2 * 25 = 50 calls.
        animator.Speed = (24.9f - animator.CurrentState().NormalizedTime) * clip.Length * rate;
        RunFrames();
        animator.Speed = 1;

        ASSERT_EQ(listener.Heard.size(), 50u) << rate;
        for (size_t i = 0; i < listener.Heard.size(); ++i) ASSERT_EQ(listener.Heard[i], 1 + static_cast<int>(i % 2));
    }
}

TEST_F(AnimatorTest, AClipThatEndsFiresItsEdgeEventsOnceInEitherDirection) {
    AnimationClip clip = Slide("Once", 0, 1);
    clip.Call(0, &Listener::Hear, 1);
    clip.Call(1, &Listener::Hear, 2);
    animator.SetGraph(Playing(clip));
    RunFor(2.5s);
    EXPECT_NEAR(animator.CurrentState().NormalizedTime, 2.5f, 0.03f);

    animator.Rebind();
    // Played backwards, a fresh start lies at the clip's end, so 0.25 s later x is 0.75. The end
    // event now comes first, which adds 2, 1 to the forward run's 1, 2.
    animator.SetFloat("Rate", -1);
    RunFor(0.25s);
    EXPECT_NEAR(X(), 0.75f, 0.02f);
    RunFor(2s);
    EXPECT_THAT(listener.Heard, ElementsAre(1, 2, 2, 1));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsThenSpent) {
    const auto first = layer.State(Hold("First", 0));
    const auto second = layer.State(Hold("Second", 4));
    // The trigger waits until First is half over. At 0.7 s the fade is 0.2 s into its 0.4 s, so x
    // is half way to 4, and the state faded to already counts as current.
    first.To(second).When(graph.Trigger("Go")).After(0.5f).Fade(0.4f);
    second.To(first).After().Fade(0);
    animator.SetGraph(graph.Build());

    animator.SetTrigger("Go");
    animator.SetBool("NotInTheGraph", true);
    RunFor(0.4s);
    EXPECT_EQ(State(), "First");
    RunFor(0.3s);
    EXPECT_EQ(State(), "Second");
    EXPECT_NEAR(X(), 2, 0.3f);
    // Second has handed back to First by the end of this. A trigger still set would have sent
    // First on again, with Second current at 3.7 s.
    RunFor(3s);
    EXPECT_EQ(State(), "First");
    EXPECT_FALSE(animator.GetBool("NotInTheGraph"));
}

TEST_F(AnimatorTest, AnInterruptedFadeDoesNotJump) {
    const auto choice = graph.Int("Choice");
    for (int i = 0; i < 3; ++i) layer.To(layer.State(Hold("Hold", 10.f * i))).When(choice.Is(i)).Fade(0.5f);
    animator.SetGraph(graph.Build());
    RunFrames();

    for (int frame = 0; frame < 60; ++frame) {
        const float before = X();
        // The switch comes after 15 frames, half way through the first fade, near x = 5. From
        // there 15 remain for 30 frames, about 0.5 a frame, so a change above 1 means the fade did
        // not start from the blended pose.
        animator.SetInt("Choice", frame < 15 ? 1 : 2);
        RunFrames();
        ASSERT_NEAR(X(), before, 1) << frame;
    }
    EXPECT_FLOAT_EQ(X(), 20);
}

TEST_F(AnimatorTest, AMachineIsEnteredByItsEntriesAndTellsItsBehaviours) {
    const auto blow = graph.Int("Blow", -1);
    const auto rest = layer.State("Rest");
    const auto blows = layer.Machine("Blows").Behaviour<Reporter>();
    blows.Entry(blows.State(Hold("Jab", 1))).When(blow.Is(0));
    blows.Entry(blows.State(Hold("Hook", 2))).When(blow.Is(1));
    layer.To(blows).When(graph.Trigger("Strike")).Restart();
    blows.To(rest).After();
    animator.SetGraph(graph.Build());

    // No entry matches a Blow of -1, so the machine stays closed and the trigger stays set until
    // Blow becomes 1.
    animator.SetTrigger("Strike");
    RunFrames(3);
    EXPECT_EQ(State(), "Rest");
    animator.SetInt("Blow", 1);
    RunFrames(3);
    EXPECT_EQ(State(), "Hook");
    // Restart enters Hook again while it plays: 2 and 3 are heard once more, but no second 1, as
    // the machine was never left.
    animator.SetTrigger("Strike");
    RunFor(1.2s);
    EXPECT_EQ(State(), "Rest");
    EXPECT_THAT(listener.Heard, ElementsAre(1, 2, 3, 2, 3));
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingRestarts) {
    animator.SetGraph(Playing(Slide("Slide", 0, 1)));
    animator.SetFloat("Rate", 2);
    RunFor(0.25s);
    animator.SetEnabled(false);
    part.SetLocalPosition({9, 0, 0});
    RunFor(1s);
    EXPECT_EQ(X(), 9);
    // Playback resumes at 0.5 and moves one frame at double speed, 2 / 60, which overwrites the 9.
    animator.SetEnabled(true);
    RunFrames();
    EXPECT_NEAR(X(), 0.53f, 0.02f);

    // Reactivation restarts the clip in both cases. A kept Rate of 2 reaches 0.5 in 0.25 s, and
    // the default of 1 reaches 0.25.
    for (const bool keeps : {true, false}) {
        animator.KeepsParameters = keeps;
        object.SetActive(false);
        object.SetActive(true);
        RunFor(0.25s);
        EXPECT_NEAR(X(), keeps ? 0.5f : 0.25f, 0.02f);
    }
}

TEST_F(AnimatorTest, AnEventMayDeactivateItsOwnAnimator) {
    AnimationClip clip = Slide("Slide", 0, 1);
    // Both events are due in the same frame, so the second must be dropped once the first has
    // deactivated the object.
    clip.Call(0.1f, &Listener::SwitchOff);
    clip.Call(0.1f, &Listener::Hear, 1);
    animator.SetGraph(Playing(clip));
    RunFor(0.5s);
    EXPECT_FALSE(object.IsActive());
    EXPECT_TRUE(listener.Heard.empty());
}

TEST_F(AnimatorTest, AnOverrideChangesOneAnimatorWithoutARestart) {
    const GraphPtr shared = Playing(Slide("Placeholder", 0, 1));
    SceneObject& other = SceneObject::Create("Other");
    SceneObject& otherPart = other.AddChild("Part");
    other.Add<Animator>(shared);
    animator.SetGraph(shared);
    RunFor(0.25s);
    // Playback time carries over, so the new clip stands at 5 after 0.5 s in all; a restart would
    // show 2.5.
    animator.OverrideClip("Placeholder", Share(Slide("Long", 0, 10)));
    RunFor(0.25s);
    EXPECT_NEAR(X(), 5, 0.2f);
    EXPECT_NEAR(otherPart.LocalPosition().x, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, FieldsAreDrivenOnUnscaledTimeWhilePaused) {
    AnimationClip clip{.Name = "Open"};
    clip.Animate("", "Level", &Listener::Level, {{0, 0}, {1, 8}});
    // A step key keeps the earlier value until its own time, so IsOpen turns true only after 1 s.
    clip.Animate("", "IsOpen", &Listener::IsOpen, {{0, 0}, {1, 1, Easing::Step}});
    animator.SetGraph(Playing(clip));
    Time::SetScale(0);
    RunFor(0.5s);
    EXPECT_EQ(listener.Level, 0);

    animator.Clock = AnimatorClock::Unscaled;
    RunFor(0.75s);
    EXPECT_NEAR(listener.Level, 6, 0.2f);
    EXPECT_FALSE(listener.IsOpen);
    RunFor(0.3s);
    EXPECT_TRUE(listener.IsOpen);
}

TEST_F(AnimatorTest, OnThePhysicsClockThePoseStillMovesInEveryFrame) {
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.SetGraph(Playing(Slide("Slide", 0, 60)));
    // The slide covers 60 in a second, so 1 a frame. A pose moved only by physics steps would
    // advance unevenly wherever steps and frames differ.
    RunFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = X();
        RunFrames();
        ASSERT_NEAR(X() - before, 1, 0.01f) << frame;
    }
}

TEST_F(AnimatorTest, AMissingTargetIsReportedOnce) {
    part.Name = "Renamed";
    animator.SetGraph(Playing(Slide("Slide", 0, 1)));
    RunFrames(5);
    EXPECT_EQ(TakeErrors("\"Part\""), 1);
}

TEST_F(AnimatorTest, AClipPlayerPlaysALoopOnceOnRequest) {
    ClipPlayer& player = object.Add<ClipPlayer>(Share(Slide("Loop", 0, 1, true)));
    RunFor(1.5s);
    EXPECT_NEAR(X(), 0.5f, 0.03f);
    // The clip loops by itself, so PlayOnce must overrule that and leave the part exactly at the
    // end.
    player.PlayOnce(player.Clip);
    RunFor(1.5s);
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(player.IsPlaying());
}

}
