/*
 * Checks the motion that clips carry for the object as a whole: how blended, looped and turning
 * paths move the walker, and who receives them. Travel makes looping clips of a steady velocity,
 * and Play puts one motion into a single state and adds the animator to the walker.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

ClipPtr Travel(Vec3 velocity, float length) {
    return Share(AnimationClip{
        .Name = "Travel", .Length = length, .Loops = true, .RootPath = {{0, {}}, {length, velocity * length}}});
}

class RootMotionTest : public WorldTest {
protected:
    SceneObject& walker = SceneObject::Create("Walker");
    GraphBuilder graph{"Gaits"};
    FloatParameter x = graph.Float("X");

    Animator& Play(Motion motion) {
        graph.Layer().State("Moving", std::move(motion));
        return walker.Add<Animator>(graph.Build());
    }
};

TEST_F(RootMotionTest, ABlendOfGaitsMovesADynamicBodyAtTheBlendedSpeed) {
    // A quarter turn points the walker's forward along world x, where the distance is measured.
    walker.SetRotation(Euler(0, 90, 0));
    walker.Add<SphereCollider>(0.5f);
    RigidBody& body = walker.Add<RigidBody>();
    Animator& animator =
        Play(Blend1D(x, {{0, Travel({}, 4)}, {1, Travel({0, 0, 1.4f}, 1.1f)}, {2, Travel({0, 0, 5}, 0.6f)}}));

    // Speeds are mixed, not the distances of passes with different lengths: 0.5 gives 1.4 / 2 =
    // 0.7 and 1.5 gives (1.4 + 5) / 2 = 3.2. A value of 7 is held at the last gait.
    for (const auto& [blend, speed] : {std::pair{0.f, 0.f}, {0.5f, 0.7f}, {1.5f, 3.2f}, {7.f, 5.f}}) {
        animator.SetFloat("X", blend);
        RunFor(0.2s);
        const float start = walker.Position().x;
        RunFor(2s);
        EXPECT_NEAR((walker.Position().x - start) / 2, speed, 0.06f) << blend;
    }
    EXPECT_LT(body.Velocity().y, -50) << "gravity must be left to act";
}

TEST_F(RootMotionTest, ATwoDimensionalTreeTravelsBetweenItsDirections) {
    Animator& animator = Play(Blend2D(x, graph.Float("Y"),
                                      {{{0, 0}, Travel({}, 1)},
                                       {{0, 1}, Travel({0, 0, 2}, 1)},
                                       {{0, -1}, Travel({0, 0, -2}, 1)},
                                       {{1, 0}, Travel({2, 0, 0}, 1)},
                                       {{-1, 0}, Travel({-2, 0, 0}, 1)}}));
    animator.SetFloat("X", -1);
    RunFrames(2);
    EXPECT_THAT(animator.Velocity(), IsNear({-2, 0, 0}));
    // X -1 with Y 1 lies outside the tree's points, so the result is an even mix of left and
    // forward, not their sum.
    animator.SetFloat("Y", 1);
    RunFrames(2);
    EXPECT_THAT(animator.Velocity(), IsNear({-1, 0, 1}));
}

TEST_F(RootMotionTest, TurningLoopsAddUp) {
    Play(Share(AnimationClip{
        .Name = "Corner", .Loops = true, .RootPath = {{0, {}}, {1, {0, 0, 1}}}, .RootTurn = {{0, 0}, {1, 90}}}));
    // A pass adds 1 along the facing it began with, and a quarter turn. The walker goes through
    // (0, 0, 1) and (1, 0, 1) to (1, 0, 0), and three turns leave it facing left.
    RunFor(3s);
    EXPECT_THAT(walker.Position(), IsNear({1, 0, 0}, 0.03f));
    EXPECT_THAT(walker.Forward(), IsNear(Axis::Left, 0.03f));
}

TEST_F(RootMotionTest, AHandlerTakesOverEvenWhenRootMotionIsSwitchedOff) {
    Animator& animator = Play(Travel({0, 3, 0}, 1));
    animator.ApplyRootMotion = false;
    animator.Clock = AnimatorClock::PhysicsStep;
    Vec3 delivered;
    // With a subscriber the motion is handed over and not applied, so the walker itself stays put.
    animator.RootMotionEvent.Subscribe([&] { delivered += animator.DeltaPosition(); });
    RunFor(1s);
    EXPECT_THAT(delivered, IsNear({0, 3, 0}, 0.07f));
    EXPECT_EQ(walker.Position(), Vec3{});
}

}
