/*
 * Checks how bodies take forces, come to rest, slide, strike, carry each other and are drawn. Each
 * test sets up a small scene, runs it for a known number of 0.02 s steps and compares the result
 * with figures worked out by hand. Where one test runs several cases, it destroys the bodies of
 * each before the next so that they cannot meet.
 */
#include "PhysicsTest.h"

using namespace Engine;

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, PushesAddUpAndActOnceAfterAWrittenVelocity) {
    // Speed gained from two pushes of 10 on 4 kg. Force gives 20 / 4 * 0.02 = 0.1 and Acceleration
    // 20 * 0.02 = 0.4; Impulse gives 20 / 4 = 5, and VelocityChange the full 20.
    const std::pair<ForceMode, float> gains[] = {{ForceMode::Force, 0.1f},
                                                 {ForceMode::Acceleration, 0.4f},
                                                 {ForceMode::Impulse, 5},
                                                 {ForceMode::VelocityChange, 20}};
    RigidBody& body = Floating({}, 4);
    for (const auto& [mode, gain] : gains) {
        body.AddForce({10, 0, 0}, mode);
        body.AddForce({10, 0, 0}, mode);
        // Written after the pushes, yet they must still act on top of it.
        body.SetVelocity({0, 0, 1});
        // A force that was kept after its step would show here as three times the gain.
        Steps(3);
        EXPECT_THAT(body.Velocity(), IsNear({gain, 0, 1}));
    }
}

TEST_F(RigidBodyTest, DragIsARateAndSpinIsCappedAndLockedInTheBodysFrame) {
    RigidBody& body = Floating({});
    // Turns the body's Z axis onto the world's X axis, so the lock stops the spin about world X
    // and leaves the one about world Z, which is capped at 7.
    body.Object().SetRotation(Euler(0, 90, 0));
    body.Drag = 1;
    body.SetLocks({.Z = true});
    body.SetVelocity({10, 0, 0});
    body.AddTorque({1e6f, 0, 1e6f}, ForceMode::Impulse);
    Steps();
    // A drag of 1 per second takes 2% in a step of 0.02 s.
    EXPECT_THAT(body.Velocity(), IsNear({9.8f, 0, 0}));
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, 0, 7}));
}

TEST_F(RigidBodyTest, DeactivationStopsItButAVelocitySetMeanwhileSurvives) {
    RigidBody& body = Floating({});
    body.SetVelocity({5, 0, 0});
    body.AddForce({0, 9, 0}, ForceMode::Impulse);
    body.Object().SetActive(false);
    // The pending impulse goes too: after reactivation no speed along y appears.
    EXPECT_THAT(body.Velocity(), IsNear({}));
    body.SetVelocity({0, 0, 3});
    body.Object().SetActive(true);
    Steps();
    EXPECT_THAT(body.Velocity(), IsNear({0, 0, 3}));
}

TEST_F(RigidBodyTest, EveryShapeComesToRestOnBoxesAndMeshesAndFallsWhenTheGroundGoes) {
    // The base lies 0.5 below the origin, so the wedge rests at the same height as the unit box,
    // the ball and the lying capsule.
    const CollisionMeshPtr wedge =
        MakeCollisionMesh({{-1, -0.5f, -1}, {1, -0.5f, -1}, {0, -0.5f, 1}, {0, 0.5f, 0}}, {0, 1, 2, 0, 3, 1});
    for (Collider* ground : std::initializer_list<Collider*>{&Ground(), &MeshGround()}) ground->SetEnabled(false);
    // The search runs once, before any body exists, so it yields just the two grounds.
    for (const Ref<Collider>& ground : Scenes::FindAll<Collider>()) {
        ground->SetEnabled(true);
        const std::vector<RigidBody*> bodies = {
            &Body<BoxCollider>({0, 2, 0}, 10), &Body<SphereCollider>({4, 2, 0}, 10),
            &Body<CapsuleCollider>({8, 2, 0}, 10, 0.5f, 2.f, Vec3{}, CapsuleAxis::Z),
            &Body<MeshCollider>({12, 2, 0}, 10, wedge, true)};
        bodies[0]->Object().SetRotation(Euler(10, 20, 5));
        bodies[3]->Object().SetRotation(Euler(10, 20, 5));
        RunFor(4s);
        for (const RigidBody* body : bodies) {
            EXPECT_NEAR(body->Object().Position().y, 0.5f, 0.01f) << body->Object().Position().x;
            EXPECT_TRUE(body->IsSleeping()) << body->Object().Position().x;
        }
        // The bodies are asleep by now and must wake when their support goes. A fall of 1 s is
        // about 4.9 m, well past the -3 asked for.
        ground->SetEnabled(false);
        RunFor(1s);
        for (RigidBody* body : bodies) {
            EXPECT_LT(body->Object().Position().y, -3);
            body->Object().DestroyNow();
        }
    }
}

TEST_F(RigidBodyTest, ASlickCapsuleCrossesSeamsWithoutABumpOrAnImpact) {
    // Twenty boxes end to end with their tops at y 10 reach from z -1.5 to 58.5, enough for 3 s at
    // 18 m/s. The mesh below offers the same test at height 0.
    for (int i = 0; i < 20; ++i) Block({0, 9, static_cast<float>(i) * 3}, {4, 2, 3});
    MeshGround();
    for (const auto& [height, speed] : {std::pair{10.f, 5.f}, {10.f, 18.f}, {0.f, 5.f}, {0.f, 18.f}}) {
        RigidBody& body = Body<CapsuleCollider>({0.3f, height, 0}, 75, 0.35f, 2.f, Vec3{0, 1, 0});
        body.Object().Get<Collider>()->Material.Friction = 0;
        body.SetLocks(RotationLocks::All());
        const Listener& heard = body.Object().Add<Listener>();
        Steps(5);
        for (int step = 0; step < 150; ++step) {
            // Keeps the vertical speed from the last step, so that a bump at a seam is not wiped
            // out before it is checked.
            body.SetVelocity({0, body.Velocity().y, speed});
            Steps();
            ASSERT_NEAR(body.Object().Position().y, height, 0.004f);
            ASSERT_THAT(body.Velocity(), IsNear({0, 0, speed}, 0.02f));
        }
        EXPECT_NEAR(body.Object().Position().z, speed * 3, 0.05f);
        for (const Contact& contact : heard.Contacts) EXPECT_LT(std::abs(contact.ClosingSpeed()), 0.3f);
        body.Object().DestroyNow();
    }
}

TEST_F(RigidBodyTest, NoProjectilePassesAThinWallAndEachStrikesAtFullSpeed) {
    Block({0, 0, 10}, {500, 50, 0.2f});
    for (int i = 0; i < 30; ++i) {
        // A shot covers 1 m in a step, five times the wall's thickness. The staggered starts span
        // 1.07 m, so the shots meet the wall at points spread over a whole step.
        const Vec3 start{static_cast<float>(i) * 3, 0, static_cast<float>(i) * 0.037f};
        RigidBody& shot = i % 3 == 0   ? Body<SphereCollider>(start, 1, 0.05f)
                          : i % 3 == 1 ? Body<CapsuleCollider>(start, 1, 0.08f, 0.9f, Vec3{}, CapsuleAxis::Z)
                                       : Body<BoxCollider>(start, 1, Vec3{0.1f, 0.1f, 0.5f});
        shot.SetUseGravity(false);
        shot.SetVelocity({0, 0, 50});
        shot.Object().Add<Listener>();
    }
    RunFor(1s);
    for (const Ref<Listener>& shot : Scenes::FindAll<Listener>()) {
        EXPECT_LT(shot->Object().Position().z, 9.9f);
        ASSERT_FALSE(shot->Contacts.empty());
        EXPECT_NEAR(shot->Contacts.front().ClosingSpeed(), 50, 0.1f);
    }
}

TEST_F(RigidBodyTest, AKinematicBodyShovesOthersButNotTheBodyItRidesOn) {
    RigidBody& carrier = Floating({});
    // The rider's ball overlaps the carrier's, so any push between the two would move the carrier.
    SceneObject& rider = carrier.Object().AddChild("Rider", {0.2f, 0, 0});
    rider.Add<SphereCollider>();
    rider.Add<RigidBody>().SetKinematic(true);
    RigidBody& ram = Floating({-2, 0, 0});
    ram.SetKinematic(true);
    Steps(10);
    EXPECT_THAT(carrier.Object().Position(), IsNear({}));

    for (int step = 0; step < 20; ++step) {
        // 0.1 m in each step is 5 m/s, the speed the carrier must take on. Twenty such moves bring
        // the ram from -2 to 0.
        ram.MovePosition(ram.Object().Position() + Vec3{0.1f, 0, 0});
        Steps();
    }
    EXPECT_THAT(ram.Object().Position(), IsNear({0, 0, 0}));
    EXPECT_THAT(carrier.Velocity(), IsNear({5, 0, 0}, 0.1f));
    EXPECT_THAT(rider.LocalPosition(), IsNear({0.2f, 0, 0}));
}

TEST_F(RigidBodyTest, IsDrawnMovingEvenlyBetweenSteps) {
    // With 50 steps to 60 frames, some frames run no step. The body's own position then stands
    // still, but what is drawn must advance 6 / 60 = 0.1 m in each frame.
    FramesPerSecond = 60;
    RigidBody& body = Floating({});
    body.SetVelocity({6, 0, 0});
    RunFrames(3);
    const auto drawn = [&] { return Vec3(Physics::DrawnBodies().at(0).Offset * Vec4(body.Object().Position(), 1)); };
    for (int frame = 0; frame < 12; ++frame) {
        const Vec3 before = drawn();
        RunFrames();
        EXPECT_THAT(drawn() - before, IsNear({0.1f, 0, 0}));
        EXPECT_THAT(body.Object().Position() + Physics::DrawnShift(body.Object()), IsNear(drawn()));
    }
}

TEST_F(RigidBodyTest, WhatIsNotFiniteIsRefusedByName) {
    const float bad = std::numeric_limits<float>::quiet_NaN();
    Ground();
    RigidBody& body = Body<SphereCollider>({0, 0.5f, 0}, 1);
    body.Object().Name = "Victim";
    Steps();
    body.AddForce({bad, 0, 0});
    body.AddTorque({0, Infinity, 0});
    body.SetVelocity({0, 0, bad});
    body.Object().SetPosition({bad, 0, 0});
    body.Object().Get<SphereCollider>()->SetRadius(bad);
    EXPECT_FALSE(Physics::Raycast({0, bad, 0}, Axis::Down));
    Steps(5);
    // One error for each of the five bad calls above; the raycast is counted apart, under "query".
    EXPECT_GE(TakeErrors("Victim"), 5);
    EXPECT_EQ(TakeErrors("query"), 1);
    EXPECT_THAT(body.Object().Position(), IsNear({0, 0.5f, 0}, 0.01f));
}
