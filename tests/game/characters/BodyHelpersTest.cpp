#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/characters/helpers/MyCustomIK.h"
#include "game/characters/helpers/RigidBodySlowDown.h"
#include "game/characters/helpers/Tweener.h"
#include "game/characters/powers/Rope.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using BodyHelpersTest = WorldTest;

TEST_F(BodyHelpersTest, ATweenArrivesOnceAndOneWithoutItsObjectIsDropped) {
    SceneObject& gone = SceneObject::Create("Gone");
    SceneObject& crate = SceneObject::Create("Crate");
    int arrivals = 0;
    Tweener::Instance()->RotateTo(gone, Euler(0, 90, 0), 0.2f, [] { ADD_FAILURE(); });
    Tweener::Instance()->MoveTo(crate, {10, 0, 0}, 0.5f, [&] { ++arrivals; });
    RunFor(0.1s);
    EXPECT_NEAR(crate.Position().x, 2, 0.5f);

    gone.Destroy();
    RunFor(1s);
    EXPECT_THAT(crate.Position(), IsNear({10, 0, 0}));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(BodyHelpersTest, AnArmReachesWhatItCanAndSurvivesWhatItCannot) {
    SceneObject& body = SceneObject::Create("Body");
    MyCustomIK::Limb arm;
    arm.upperArm = body.AddChild("UpperArm");
    arm.forearm = arm.upperArm->AddChild("Forearm", {0, -0.4f, 0});
    arm.hand = arm.forearm->AddChild("Hand", {0, -0.3f, 0});
    arm.target = body.AddChild("Target");
    arm.elbowTarget = body.AddChild("Elbow", {1, 0, 0});
    arm.IsEnabled = true;
    body.Add<MyCustomIK>().Limbs = {arm};

    // The target's distance, and the hand's.
    for (const auto& [wanted, reached] : {std::pair{0.5f, 0.5f}, {3.f, 0.7f}, {0.05f, 0.1f}, {0.f, 0.1f}}) {
        arm.target->SetPosition({0, 0, wanted});
        RunFrames();
        EXPECT_THAT(arm.hand->Position(), IsNear({0, 0, reached}, 0.01f)) << wanted;
        EXPECT_TRUE(wanted != 0.5f || arm.forearm->Position().x > 0.2f) << "the elbow bends toward its own target";
    }
}

TEST_F(BodyHelpersTest, ALoosePartPulledTooFarSnapsBackAlongItsLine) {
    SceneObject& main = SceneObject::Create("Main");
    SceneObject& part = main.AddChild("Part", {1, 0, 0});
    part.Add<RigidBody>().SetUseGravity(false);
    auto& mainBody = SceneObject::Create("Carrier").Add<RigidBody>();
    mainBody.SetKinematic(true);
    part.Add<RigidBodySlowDown>().MainRigidbody = mainBody;
    RunFrames(2);

    part.SetPosition({0, 1.6f, 0});
    RunFrames();
    EXPECT_THAT(part.Position(), IsNear({0, 1, 0}));
}

TEST_F(BodyHelpersTest, TheRopeUnrollsAsASpiralDrawsTightAndOutlivesItsTarget) {
    SceneObject& holder = SceneObject::Create("Rope");
    auto& line = holder.Add<LineRenderer>();
    line.Material = Share(Material{});
    auto& rope = holder.Add<Rope>();
    rope.HookPlaceholder = SceneObject::Create("Hand");
    SceneObject& victim = SceneObject::Create("Victim");
    victim.SetPosition({30, 0, 0});
    const auto farEnd = [&] { return holder.TransformPoint(line.Points.back()); };

    rope.ShootMovingTarget(victim, {0, 1, 0}, 0.2f, 0.2f);
    RunFor(0.1s);
    EXPECT_EQ(line.Points.size(), 202);
    EXPECT_NEAR(Length(Vec2(line.Points[1])), 0.1f, 0.01f);
    EXPECT_NEAR(line.Material->GetFloat("_Progress"), 0.5f, 0.1f);

    victim.SetPosition({30, 0, 5});
    RunFor(0.4s);
    EXPECT_EQ(line.Points.size(), 2);
    victim.Destroy();
    RunFrames(2);
    EXPECT_THAT(farEnd(), IsNear({30, 1, 5}, 0.01f));

    rope.Decrease();
    RunFor(0.15s);
    EXPECT_FALSE(line.IsEnabled());
}

}
}
