#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Eighty people walk in circles among five thousand posts.
constexpr int PostCount = 5000;
constexpr int WalkerCount = 80;
constexpr Vec3 PostSize{1.5f, 4, 1.5f};
constexpr Vec3 GroundSize{600, 2, 600};
constexpr Vec3 GroundCenter{200, -1, 200};

Vec3 PostAt(int index) {
    return Vec3(index % 71 * 6, 2, index / 71 * 6);
}
Vec3 WalkerAt(int index) {
    return Vec3(index % 9 * 18 + 33, 1, index / 9 * 18 + 33);
}
Vec3 WalkOf(int index, int step) {
    return Euler(0, static_cast<float>(index * 37 + step), 0) * Vec3{0, 0, 3};
}

void AddScenery() {
    SceneObject::Create("Ground").Add<BoxCollider>(GroundSize, GroundCenter);
    for (int i = 0; i < PostCount; ++i) SceneObject::Create("Post").Add<BoxCollider>(PostSize, PostAt(i));
}

void PhysicsStep(benchmark::State& state) {
    TestWorld world;
    world.FramesPerSecond = 1 / Time::Step;
    AddScenery();
    std::vector<Ref<RigidBody>> walkers;
    for (int i = 0; i < WalkerCount; ++i) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.SetPosition(WalkerAt(i));
        walker.Add<CapsuleCollider>(0.4f, 2.f);
        walkers.push_back(walker.Add<RigidBody>(70));
        walkers.back()->SetLocks(RotationLocks::All());
    }
    world.RunFrames(2);
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < WalkerCount; ++i) walkers[i]->SetVelocity(WithY(WalkOf(i, step), walkers[i]->Velocity().y));
        world.RunFrames();
        ++step;
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond);

void BareBulletStep(benchmark::State& state) {
    const auto vector = [](Vec3 v) { return btVector3(v.x, v.y, v.z); };
    btBoxShape ground(vector(GroundSize / 2.f)), post(vector(PostSize / 2.f));
    btCapsuleShape capsule(0.4f, 1.2f);
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setForceUpdateAllAabbs(false);
    const auto add = [&](float mass, btCollisionShape& shape, Vec3 position) {
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
        body.getWorldTransform().setOrigin(vector(position));
        world.addRigidBody(&body);
    };
    for (int i = 0; i < WalkerCount; ++i) add(70, capsule, WalkerAt(i));
    for (int i = 0; i < PostCount; ++i) add(0, post, PostAt(i));
    add(0, ground, GroundCenter);
    int step = 0;
    for (auto _ : state) {
        for (int i = 0; i < WalkerCount; ++i) {
            bodies[i].setLinearVelocity(vector(WithY(WalkOf(i, step), bodies[i].getLinearVelocity().y())));
        }
        world.stepSimulation(Time::Step, 0);
        ++step;
    }
}
BENCHMARK(BareBulletStep)->Unit(benchmark::kMillisecond);

void PhysicsRay(benchmark::State& state) {
    TestWorld world;
    AddScenery();
    world.RunFrames(2);
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::Raycast(WalkerAt(turn % WalkerCount), WalkOf(0, turn), 100));
        ++turn;
    }
}
BENCHMARK(PhysicsRay)->Unit(benchmark::kMicrosecond);

}
