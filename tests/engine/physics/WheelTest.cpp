/*
 * Checks vehicles on sprung wheels: settling, driving, coasting, braking, steering and climbing a
 * kerb. BuildVehicle makes the car and lets it settle, after which tests set torques or steering
 * on the wheels and read the car's speed and pose. Calling it again replaces the references in car
 * and wheels but leaves the old vehicle standing, so a test destroys that first.
 */
#include "PhysicsTest.h"
#include "engine/physics/WheelCollider.h"

using namespace Engine;

namespace {

class WheelTest : public PhysicsTest {
protected:
    WheelTest() { Ground(); }

    /// 1,300 kg on wheels spread evenly over a 2.7 m wheelbase, settled on the ground.
    void BuildVehicle(int axles = 2, std::vector<float> tracks = {-0.8f, 0.8f}) {
        car = Body<BoxCollider>({0, 0.1f, 0}, 1300, Vec3{1.8f, 1, 4.3f}, Vec3{0, 0.8f, 0});
        car->SetCenterOfMass({0, 0.35f, 0});
        wheels.clear();
        // Scales the springs so that their total stays that of four wheels: 1 for four, 2 for two
        // and 0.4 for ten.
        const float share = 4 / static_cast<float>(axles * tracks.size());
        for (int axle = 0; axle < axles; ++axle) {
            // Needs at least two axles, as the spacing divides by axles - 1. Axle 0 is the front
            // one.
            const float z = Lerp(1.35f, -1.35f, static_cast<float>(axle) / static_cast<float>(axles - 1));
            for (const float x : tracks) {
                wheels.push_back(car->Object().AddChild("Wheel", {x, 0.494f, z}).Add<WheelCollider>());
                wheels.back()->Spring *= share;
                wheels.back()->Damper *= share;
            }
        }
        RunFor(2s);
    }

    void SetAll(float WheelCollider::* setting, float value) {
        for (const auto& wheel : wheels) (*wheel).*setting = value;
    }
    // Signed: negative when rolling backwards, and sideways sliding does not count.
    float Speed() const { return Dot(car->Velocity(), car->Object().Forward()); }

    Ref<RigidBody> car;
    std::vector<Ref<WheelCollider>> wheels;
};

}

TEST_F(WheelTest, TwoFourOrTenWheelsSettleLevelPullAwayAndRollOn) {
    for (const auto& [axles, tracks] : {std::pair{2, std::vector{0.f}}, {2, {-0.8f, 0.8f}}, {5, {-0.8f, 0.8f}}}) {
        SCOPED_TRACE(axles * tracks.size());
        BuildVehicle(axles, tracks);
        EXPECT_THAT(car->Object().Position(), IsNear({}, 0.01f));
        EXPECT_THAT(car->Object().Up(), IsNear(Axis::Up, 0.002f));
        EXPECT_NEAR(wheels[0]->WorldPose().Position.y, 0.35f, 0.005f);
        EXPECT_TRUE(car->IsSleeping());

        SetAll(&WheelCollider::MotorTorque, 1600 / static_cast<float>(wheels.size()));
        RunFor(3s);
        EXPECT_NEAR(Speed(), 9.8f, 0.5f);
        // Rolling without slip on a radius of 0.35 m: 9.8 m/s is about 267 turns a minute.
        EXPECT_NEAR(wheels[0]->Rpm(), Speed() / (2 * Pi * 0.35f) * 60, 2);

        SetAll(&WheelCollider::MotorTorque, 0);
        const float speed = Speed();
        RunFor(3s);
        EXPECT_NEAR(Speed(), speed, 0.4f);
        EXPECT_NEAR(car->Object().Position().x, 0, 0.05f);
        car->Object().DestroyNow();
    }
}

TEST_F(WheelTest, AHugeBrakeLocksTheWheelsAndHoldsWithoutJitter) {
    BuildVehicle();
    car->SetVelocity({0, 0, 20});
    RunFor(0.5s);
    SetAll(&WheelCollider::BrakeTorque, 800000);
    for (int step = 0; step < 200; ++step) {
        Steps();
        ASSERT_EQ(wheels[0]->Rpm(), 0);
        ASSERT_GT(Speed(), -0.15f);
    }
    // Half a second of rolling takes about 10 m, which leaves some 16 m for stopping.
    EXPECT_NEAR(car->Object().Position().z, 26, 2);
    EXPECT_TRUE(car->IsSleeping());
}

TEST_F(WheelTest, SlidesRatherThanTipsAtFullLock) {
    BuildVehicle();
    car->SetVelocity({0, 0, 60 / 3.6f});
    // The first two wheels are the front pair.
    wheels[0]->SteerAngle = wheels[1]->SteerAngle = 30;
    for (int step = 0; step < 75; ++step) {
        Steps();
        // Allows a lean of about 8 degrees.
        ASSERT_GT(car->Object().Up().y, 0.99f);
    }
    EXPECT_GT(Yaw(car->Object().Forward()), 45);
}

TEST_F(WheelTest, MountsAKerbWithoutAContact) {
    // The kerb starts at z 6 and its top is at 0.15, the height the car must then ride at.
    Block({0, 0, 56}, {20, 0.3f, 100});
    BuildVehicle();
    // Added once the car has settled, so contacts from the drop are not recorded.
    const Listener& heard = car->Object().Add<Listener>();
    SetAll(&WheelCollider::MotorTorque, 300);
    RunFor(5s);
    EXPECT_GT(car->Object().Position().z, 20);
    EXPECT_NEAR(car->Object().Position().y, 0.15f, 0.02f);
    EXPECT_TRUE(heard.Contacts.empty());
}
