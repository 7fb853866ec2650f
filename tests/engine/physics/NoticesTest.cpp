#include "PhysicsTest.h"

using namespace Engine;

using ContactTest = PhysicsTest;
using TriggerTest = PhysicsTest;

TEST_F(ContactTest, BothSidesHearOfAnImpactOnceFromTheirOwnPointOfView) {
    Listener& wall = Block({3, 0, 0}, {1, 9, 9}).Object().Add<Listener>();
    RigidBody& body = At({}).Add<RigidBody>(10);
    body.SetUseGravity(false);
    for (const float z : {-1.f, 1.f}) body.Object().AddChild("Part", {0, 0, z}).Add<BoxCollider>();
    Listener& mover = body.Object().Add<Listener>();
    body.SetVelocity({8, 0, 0});
    RunFor(0.5s);

    ASSERT_EQ(mover.Contacts.size(), 1u);
    ASSERT_EQ(wall.Contacts.size(), 1u);
    EXPECT_THAT(mover.Contacts[0].Normal, IsNear({-1, 0, 0}));
    EXPECT_THAT(mover.Contacts[0].Impulse, IsNear({-80, 0, 0}, 2));
    EXPECT_THAT(wall.Contacts[0].RelativeVelocity, IsNear({8, 0, 0}));
    EXPECT_NEAR(wall.Contacts[0].ClosingSpeed(), 8, 0.01f);
    EXPECT_EQ(wall.Contacts[0].OtherBody, &body);
    EXPECT_EQ(wall.Contacts[0].Other->Object().Name, "Part");
    EXPECT_GT(mover.Stays, 0);

    body.SetVelocity({-3, 0, 0});
    RunFor(0.5s);
    EXPECT_EQ(mover.Ends, 1);
}

TEST_F(ContactTest, APropTurnsDynamicInsideItsCallbackAndStaticAgain) {
    SceneObject& prop = Block({3, 0, 0}, {1, 1, 1}).Object();
    prop.Add<Listener>().OnNotice = [&] { prop.GetOrAdd<RigidBody>().AddForce({0, 9, 0}, ForceMode::Impulse); };
    Floating({}).SetVelocity({8, 0, 0});
    RunFor(0.6s);
    EXPECT_GT(prop.Position().y, 1);

    prop.Get<RigidBody>()->Destroy();
    prop.SetPositionAndRotation({3, 20, 0}, {});
    RunFor(0.5s);
    EXPECT_NEAR(Physics::Raycast({3, 30, 0}, Axis::Down)->Point.y, 20.5f, 1e-3f);
}

TEST_F(ContactTest, ARocketThatHitsTwoThingsExplodesOnceEvenIfItIsReusedAtOnce) {
    for (const float z : {-0.5f, 0.5f}) Block({3, 0, z}, {1, 1, 1});
    RigidBody& rocket = Floating({});
    Listener& heard = rocket.Object().Add<Listener>();
    heard.OnNotice = [&] {
        rocket.Object().SetActive(false);
        rocket.Object().SetPosition({0, 50, 0});
        rocket.Object().SetActive(true);
    };
    rocket.SetVelocity({50, 0, 0});
    RunFor(0.5s);
    EXPECT_EQ(heard.Contacts.size(), 1u);
}

TEST_F(ContactTest, EachColliderOfABodyKeepsItsLayer) {
    Physics::SetLayersMet(3, {});
    Ground();
    RigidBody& body = Body<BoxCollider>({0, 3, 0}, 1);
    SceneObject& ghost = body.Object().AddChild("Ghost", {0, -1, 0});
    ghost.Add<BoxCollider>();
    RunFor(2s);
    EXPECT_NEAR(body.Object().Position().y, 1.5f, 0.01f);
    ghost.SetLayer(3);
    RunFor(2s);
    EXPECT_NEAR(body.Object().Position().y, 0.5f, 0.01f);
}

TEST_F(TriggerTest, SeesStaticSleepingKinematicAndTriggerCollidersButNotItsOwnBody) {
    Block({0, 0, 3}, {1, 1, 1});
    Block({0, 0, 5}, {1, 1, 1}).SetTrigger(true);
    Floating({0, 0, 7}).SetKinematic(true);
    Floating({0, 0, 9}).Sleep();
    RigidBody& car = Floating({});
    Listener& root = car.Object().Add<Listener>();
    BoxCollider& sensor = car.Object().AddChild("Sensor").Add<BoxCollider>(Vec3{1, 1, 0});
    sensor.SetTrigger(true);
    Listener& own = sensor.Object().Add<Listener>();
    RunFor(1s);
    EXPECT_EQ(own.Entries, 0);

    sensor.SetSize({1, 1, 20});
    Steps(10);
    EXPECT_EQ(own.Entries, 4);
    EXPECT_EQ(own.VolumeStays, 40);
    EXPECT_EQ(root.Entries, 4);

    sensor.SetEnabled(false);
    Steps();
    sensor.SetEnabled(true);
    Steps();
    EXPECT_EQ(own.Exits, 0);
    EXPECT_EQ(own.Entries, 8);

    car.Object().SetPosition({100, 0, 0});
    Steps();
    EXPECT_EQ(own.Exits, 4);
}

TEST_F(TriggerTest, ATriggerThatTurnsSolidAroundABodyIsHeardAsAContact) {
    BoxCollider& gate = Block({}, {2, 2, 2});
    gate.SetTrigger(true);
    RigidBody& ball = Floating({0.5f, 0, 0});
    Listener& heard = ball.Object().Add<Listener>();
    Steps(5);
    EXPECT_EQ(heard.Entries, 1);
    EXPECT_TRUE(heard.Contacts.empty());

    gate.SetTrigger(false);
    Steps(5);
    ASSERT_EQ(heard.Contacts.size(), 1u);
    EXPECT_EQ(heard.Contacts[0].Other, &gate);
    EXPECT_EQ(heard.Exits, 1);
}

// A listener that drops whatever leaves, like a fighter's sight, depends on this order when one collider leaves as
// another comes in.
TEST_F(TriggerTest, OverlapsThatBeginOrEndInOneStepAreHeardInTheOrderTheirPairsWereMade) {
    std::vector<std::string> heard;
    struct Log : Component {
        std::vector<std::string>* Heard = nullptr;
        void OnVolumeEnter(Collider& other) override { Heard->push_back("+" + other.Object().Name); }
        void OnVolumeExit(Collider& other) override { Heard->push_back("-" + other.Object().Name); }
    };
    // Within reach of the ball's search, but not touching it.
    const auto beside = [](Vec3 center, std::string name) -> BoxCollider& {
        return At(center, std::move(name)).Add<BoxCollider>(Vec3{1, 1, 1});
    };
    beside({-1.1f, 0, 0}, "Early").SetTrigger(true);
    BoxCollider& gate = beside({1.1f, 0, 0}, "Gate");
    RigidBody& ball = Floating({});
    ball.Object().Add<Log>().Heard = &heard;
    Steps(3);
    EXPECT_TRUE(heard.empty());

    // The gate's pair was made between two solid colliders, the last one's after both.
    gate.SetTrigger(true);
    beside({0, 0, 1.1f}, "Late").SetTrigger(true);
    Steps(2);
    ball.Object().Get<SphereCollider>()->SetRadius(0.7f);
    Steps();
    EXPECT_THAT(heard, testing::ElementsAre("+Early", "+Gate", "+Late"));

    heard.clear();
    ball.Object().Get<SphereCollider>()->SetRadius(0.5f);
    Steps();
    EXPECT_THAT(heard, testing::ElementsAre("-Early", "-Gate", "-Late"));
}

// Overlaps well inside or outside a ball are not measured again every step, but small moves add up.
TEST_F(TriggerTest, ABallHearsOfWhatCreepsOutOrTurnsInAtTheStepItHappens) {
    SphereCollider& sight = At({}).Add<SphereCollider>(5.f);
    sight.SetTrigger(true);
    Listener& heard = sight.Object().Add<Listener>();
    RigidBody& drifter = Floating({3, 0, 0});
    // Lying across the way in, a capsule that turns about its middle reaches in with an end.
    SceneObject& turner = At({0, 0, 5.6f});
    turner.Add<CapsuleCollider>(0.2f, 2.f, Vec3{}, CapsuleAxis::X);
    turner.Add<RigidBody>(1.f).SetUseGravity(false);
    Steps(2);
    ASSERT_EQ(heard.Entries, 1);

    int exitStep = -1, entryStep = -1;
    for (int step = 1; step <= 150; ++step) {
        drifter.Object().SetPosition({3 + 0.02f * static_cast<float>(step), 0, 0});
        turner.SetRotation(AngleAxis(0.5f * static_cast<float>(step), Axis::Up));
        Steps();
        if (heard.Exits == 1 && exitStep < 0) exitStep = step;
        if (heard.Entries == 2 && entryStep < 0) entryStep = step;
    }
    // The ball leaves once its centre is 5.5 m out, after 125 steps.
    EXPECT_EQ(exitStep, 126);
    // The near end, 0.8 m from the middle and 0.2 m thick, comes within 5 m once it is turned 34 degrees.
    EXPECT_EQ(entryStep, 68);
    EXPECT_EQ(heard.Exits, 1);
    EXPECT_EQ(heard.Entries, 2);
}

// Deep inside a ball, nothing that moves a little is measured again; what else decides an overlap still counts.
TEST_F(TriggerTest, ABodyDeepInsideABallIsHeardToLeaveWhenTheyStopTakingNoticeOfEachOther) {
    SphereCollider& sight = At({}).Add<SphereCollider>(10.f);
    sight.SetTrigger(true);
    Listener& heard = sight.Object().Add<Listener>();
    RigidBody& near = Floating({1, 0, 0});
    RigidBody& far = Floating({-1, 0, 0});
    far.Object().SetLayer(5);
    Steps(2);
    ASSERT_EQ(heard.Entries, 2);

    Physics::IgnorePair(sight, *near.Object().Get<SphereCollider>());
    Steps();
    EXPECT_EQ(heard.Exits, 1);

    // Which layers meet is only looked at again once either has moved, as before.
    Physics::SetLayersMet(5, {});
    far.Object().SetPosition({-1.01f, 0, 0});
    Steps();
    EXPECT_EQ(heard.Exits, 2);
    EXPECT_EQ(heard.Entries, 2);
}

// When a moving ball looks for new neighbours, those it already overlaps must be known as its partners, also after
// one in the middle of its list has gone and come back.
TEST_F(TriggerTest, AMovingBallHearsEachEntryOnceWhileItsNeighboursComeAndGo) {
    SphereCollider& sight = At({}).Add<SphereCollider>(5.f);
    sight.SetTrigger(true);
    Listener& heard = sight.Object().Add<Listener>();
    Floating({-1, 0, 0});
    RigidBody& middle = Floating({0, 0, 1});
    Floating({1, 0, 0});
    Steps(2);
    ASSERT_EQ(heard.Entries, 3);

    const auto wander = [&] {
        for (int step = 1; step <= 6; ++step) {
            sight.Object().SetPosition({0.3f * static_cast<float>(step % 3), 0, 0});
            Steps();
        }
    };
    middle.Object().SetActive(false);
    wander();
    EXPECT_EQ(heard.Entries, 3);

    middle.Object().SetActive(true);
    wander();
    EXPECT_EQ(heard.Entries, 4);
    EXPECT_EQ(heard.Exits, 0);
}

TEST_F(TriggerTest, APooledPickUpIsTakenOnceAndOnlyWhereItIsPut) {
    Block({}, {1, 1, 1});
    for (const float x : {19.f, 21.f}) Floating({x, 0, 0});
    SceneObject& pickUp = At({});
    pickUp.Add<SphereCollider>(1.f).SetTrigger(true);
    Listener& heard = pickUp.Add<Listener>();
    heard.OnNotice = [&] { pickUp.SetActive(false); };
    pickUp.SetPosition({10, 0, 0});
    Steps(2);
    EXPECT_EQ(heard.Entries, 0);

    pickUp.SetLocalScale(Vec3(12));
    pickUp.SetPosition({20, 0, 0});
    Steps(2);
    EXPECT_EQ(heard.Entries, 1);
}
