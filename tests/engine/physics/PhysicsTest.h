/*
 * Shared ground for the physics tests: a fixture that sets the frame rate and builds simple
 * scenes, and a component that records callbacks. Tests place objects with the static helpers,
 * advance time with Steps or the base fixture's run methods, then read the bodies or a Listener's
 * counts.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

/// Keeps what its object is told.
struct Listener : Engine::Component {
    std::vector<Engine::Contact> Contacts;
    int Stays = 0, Ends = 0, Entries = 0, VolumeStays = 0, Exits = 0;
    // Starts as an empty lambda because calling an empty std::function throws.
    std::function<void()> OnNotice = [] {};

    void OnContact(const Engine::Contact& contact) override {
        // Recorded before OnNotice runs, so the callback already finds this contact in the list.
        Contacts.push_back(contact);
        OnNotice();
    }
    void OnContactStay(const Engine::Contact&) override { ++Stays; }
    void OnContactEnd(const Engine::Contact&) override { ++Ends; }
    void OnVolumeEnter(Engine::Collider&) override {
        ++Entries;
        OnNotice();
    }
    void OnVolumeStay(Engine::Collider&) override { ++VolumeStays; }
    void OnVolumeExit(Engine::Collider&) override { ++Exits; }
};

/// One frame is one physics step, and every layer meets every other.
class PhysicsTest : public WorldTest {
protected:
    using Vec3 = Engine::Vec3;
    using SceneObject = Engine::SceneObject;

    PhysicsTest() { FramesPerSecond = 50; }
    // Which layers meet is set through static calls, so a test's change would otherwise carry over
    // into the next one.
    ~PhysicsTest() override {
        for (int layer = 0; layer < Engine::LayerCount; ++layer) {
            Engine::Physics::SetLayersMet(layer, Engine::LayerMask::All());
        }
    }

    void Steps(int count = 1) {
        // Aims half a step short so that rounding cannot add or drop a step: for 1 the end is 0.01
        // s ahead, and one step of 0.02 s passes it.
        const float end = Engine::Time::PhysicsNow() + (static_cast<float>(count) - 0.5f) * Engine::Time::Step;
        while (Engine::Time::PhysicsNow() < end) RunFrames();
    }

    static SceneObject& At(Vec3 position, std::string name = "Thing") {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }
    static Engine::BoxCollider& Block(Vec3 center, Vec3 size) { return At(center).Add<Engine::BoxCollider>(size); }
    static Engine::BoxCollider& Ground() { return Block({0, -1, 0}, {2000, 2, 2000}); }

    /// A level grid of 4 m squares round the origin.
    static Engine::MeshCollider& MeshGround() {
        constexpr std::uint32_t Side = 41;
        std::vector<Vec3> points;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < Side * Side; ++i) {
            points.push_back(Vec3(i % Side, 0, i / Side) * 4.f - Vec3{80, 0, 80});
            // Points in the last column or row start no square: 41 points a side give 40 squares,
            // from -80 to 80.
            if (i % Side == Side - 1 || i / Side == Side - 1) continue;
            // Both triangles are wound so that their normals, Cross(b - a, c - a), point up.
            indices.insert(indices.end(), {i, i + Side, i + 1, i + 1, i + Side, i + Side + 1});
        }
        return At({}).Add<Engine::MeshCollider>(Engine::MakeCollisionMesh(points, indices));
    }

    // The trailing arguments go to the collider's constructor as they are, so their meaning and
    // order depend on Shape.
    template <class Shape, class... Args>
    static Engine::RigidBody& Body(Vec3 position, float mass, Args... shape) {
        SceneObject& object = At(position, "Body");
        object.Add<Shape>(shape...);
        return object.Add<Engine::RigidBody>(mass);
    }
    static Engine::RigidBody& Floating(Vec3 position, float mass = 1) {
        Engine::RigidBody& body = Body<Engine::SphereCollider>(position, mass, 0.5f);
        body.SetUseGravity(false);
        return body;
    }
};
