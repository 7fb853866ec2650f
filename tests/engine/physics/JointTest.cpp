/*
 * Checks jointed bodies and cloth under hard use: a ragdoll thrown at a wall, a hinge pushed
 * against its stops, a cape dragged at speed. AddBone makes a child object with a capsule and a
 * body, Attach joins it to its parent, and Ragdoll chains the two from the hips outward. As each
 * bone is a child of the body it hangs on, its local position shows directly how far its joint has
 * been pulled apart.
 */
#include "engine/physics/Joint.h"

#include "PhysicsTest.h"
#include "engine/physics/Cloth.h"
#include "engine/render/meshes/DynamicMeshRenderer.h"

using namespace Engine;

namespace {

class JointTest : public PhysicsTest {
protected:
    // The sign of length gives the direction from the joint: -0.44 puts the capsule's middle at y
    // -0.22, below the bone's origin, while the capsule itself gets the height 0.44.
    static RigidBody& AddBone(RigidBody& parent, Vec3 offset, float length, float radius, float mass) {
        SceneObject& bone = parent.Object().AddChild("Bone", offset);
        bone.Add<CapsuleCollider>(radius, std::abs(length), Vec3{0, length / 2, 0});
        return bone.Add<RigidBody>(mass);
    }

    template <class Kind>
    static RigidBody& Attach(RigidBody& bone, RigidBody& parent) {
        Kind& joint = bone.Object().Add<Kind>();
        joint.Friction = 2;
        // The discarded branch is not instantiated, so other joint kinds need no matching
        // SetLimits and keep their own limits.
        if constexpr (std::is_same_v<Kind, HingeJoint>) joint.SetLimits({0, 120});
        joint.Connect(parent);
        return bone;
    }

    /// Eleven nested bodies that weigh 70 kg.
    static RigidBody& Ragdoll(Vec3 position) {
        // Hips, chest and head make 35 kg; thigh, shin, upper arm and forearm add 17.5 kg on each
        // side.
        RigidBody& hips = Body<BoxCollider>(position, 12, Vec3{0.32f, 0.2f, 0.2f});
        RigidBody& chest = Attach<RagdollJoint>(AddBone(hips, {0, 0.1f, 0}, 0.5f, 0.16f, 18), hips);
        Attach<RagdollJoint>(AddBone(chest, {0, 0.52f, 0}, 0.26f, 0.12f, 5), chest);
        for (const float side : {-1.f, 1.f}) {
            RigidBody& thigh = Attach<RagdollJoint>(AddBone(hips, {side * 0.1f, -0.08f, 0}, -0.44f, 0.08f, 8), hips);
            Attach<HingeJoint>(AddBone(thigh, {0, -0.44f, 0}, -0.48f, 0.06f, 4.5f), thigh);
            RigidBody& arm = Attach<RagdollJoint>(AddBone(chest, {side * 0.22f, 0.45f, 0}, -0.3f, 0.05f, 3), chest);
            Attach<HingeJoint>(AddBone(arm, {0, -0.3f, 0}, -0.38f, 0.045f, 2), arm);
        }
        return hips;
    }
};

}

TEST_F(JointTest, AThrownRagdollStaysWholeStaysInsideAndComesToRest) {
    Ground();
    // The wall's near face is at z 11.9, so the bound of 11.95 below lets a centre of mass sink in
    // by 5 cm at most.
    Block({0, 100, 12}, {2000, 200, 0.2f});
    for (const bool wholeBody : {false, true}) {
        for (const Vec3& aim : {Vec3{0, 0.1f, 1}, Vec3{0.1f, -1, 0.3f}, Vec3{0.3f, -0.2f, 1}}) {
            SCOPED_TRACE(fmt::format("whole {} aim {} {}", wholeBody, aim.x, aim.y));
            RigidBody& hips = Ragdoll({0, 3, 0});
            const auto bones = hips.Object().GetAllInChildren<RigidBody>();
            std::vector<Vec3> sockets;
            for (const auto& bone : bones) {
                sockets.push_back(bone->Object().LocalPosition());
                // When only the hips are thrown, the joints have to drag the other ten bodies up
                // to speed.
                if (wholeBody || bone == &hips) bone->SetVelocity(Normalized(aim) * 70.f);
            }
            float landed = Infinity, lastMoved = 0;
            for (int step = 0; step < 600; ++step) {
                Steps();
                for (std::size_t i = 0; i < bones.size(); ++i) {
                    const Vec3 center = bones[i]->WorldCenterOfMass();
                    ASSERT_GT(center.y, -0.03f) << step;
                    ASSERT_LT(center.z, 11.95f) << step;
                    // Index 0 is the hips, which hang on nothing and are free to travel.
                    ASSERT_TRUE(i == 0 || Distance(bones[i]->Object().LocalPosition(), sockets[i]) < 0.05f) << step;
                    if (center.y < 0.3f) landed = std::min(landed, Time::Now());
                    if (Length(bones[i]->Velocity()) > 0.3f) lastMoved = Time::Now();
                }
            }
            EXPECT_LT(lastMoved - landed, 5);
            EXPECT_TRUE(hips.IsSleeping());
            hips.Object().DestroyNow();
        }
    }
}

TEST_F(JointTest, LimitsAreMeasuredFromTheRestPoseWhateverThePoseAtActivation) {
    RigidBody& frame = Floating({});
    frame.SetKinematic(true);
    RigidBody& flap = AddBone(frame, {0, -1, 0}, -1, 0.1f, 5);
    flap.SetUseGravity(false);
    // Replaces the limits of 0 to 120 that Attach has just set.
    Attach<HingeJoint>(flap, frame).Object().Get<HingeJoint>()->SetLimits({-10, 60});
    frame.Object().SetActive(false);
    // Turned while inactive. Limits counted from this pose would stop the flap at 100 and 30
    // degrees instead of 60 and -10.
    flap.Object().SetLocalRotation(Euler(40, 0, 0));
    frame.Object().SetActive(true);

    for (const auto& [torque, limit] : {std::pair{20.f, 60.f}, {-20.f, -10.f}}) {
        for (int step = 0; step < 100; ++step) {
            // The small torques about Y and Z must be held by the hinge; a twist about either
            // would show in the angle below.
            flap.AddTorque({torque, 3, 3});
            Steps();
        }
        EXPECT_LT(Angle(flap.Object().Rotation(), Euler(limit, 0, 0)), 2);
        EXPECT_THAT(flap.Object().Position(), IsNear({0, -1, 0}, 0.01f));
    }
}

TEST_F(JointTest, ACapeHangsClearOfItsWearerAndStreamsWithoutStretching) {
    SceneObject& cape = At({});
    Mesh& mesh = cape.Add<DynamicMeshRenderer>().Geometry;
    for (int row = 0; row < 6; ++row) {
        const float top = -0.2f * static_cast<float>(row), bottom = top - 0.2f;
        mesh.AddPolygon(
            std::array<Vertex, 4>{{{{-0.1f, top, 0}}, {{0.1f, top, 0}}, {{0.1f, bottom, 0}}, {{-0.1f, bottom, 0}}}});
    }
    Cloth& cloth = cape.Add<Cloth>();
    // The bar lies at hem height and reaches back to z -0.2, so the hem starts inside it and has
    // to be pushed out behind.
    cloth.Obstacles.push_back({cape, {-1, -1.2f, 0.1f}, {1, -1.2f, 0.1f}, 0.3f});
    // Refers to the last corner of the lowest row, so later reads see where the cloth has moved
    // it.
    const Vec3& hem = mesh.Vertices.back().Position;
    RunFor(3s);
    EXPECT_LT(hem.y, -1);
    EXPECT_LT(hem.z, -0.15f);

    for (int frame = 0; frame < 100; ++frame) {
        cape.Translate({0, 0, 1});
        RunFrames();
        // At rest this corner is 1.204 m from the cape's origin, which leaves about 4% for stretch
        // at 1 m a frame.
        ASSERT_LT(Length(hem), 1.25f);
    }
    EXPECT_LT(hem.z, -0.8f);
    cloth.SetEnabled(false);
    EXPECT_THAT(hem, IsNear({-0.1f, -1.2f, 0}));
}
