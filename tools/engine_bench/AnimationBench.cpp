#include <benchmark/benchmark.h>

#include "content/characters/Skeleton.h"
#include "content/clips/Graphs.h"
#include "engine/animation/Animator.h"
#include "support/TestWorld.h"

using namespace Content;

namespace {

/// One frame of 30 fighters who aim a pistol while they step in every direction: a blend of up to four gaits under an
/// upper-body layer, with root motion.
void AnimateThirtyHumanoids(benchmark::State& state) {
    constexpr int Count = 30;
    TestWorld world;
    for (int i = 0; i < Count; ++i) {
        SceneObject& person = SceneObject::Create("Person");
        AddSkeleton(person);
        auto& animator = person.Add<Animator>(Graphs::CombatNpc(), HumanoidAvatar());
        const Vec3 stick = Euler(0, 360.f * i / Count, 0) * Axis::Forward * 0.8f;
        animator.SetBool("Strafe", true);
        animator.SetInt("RangedWeaponType", 0);
        animator.SetFloat("StrafeDir", stick.x);
        animator.SetFloat("Forward", stick.z);
    }
    world.RunFor(1s);
    for ([[maybe_unused]] auto frame : state) world.RunFrames();
}

BENCHMARK(AnimateThirtyHumanoids)->Unit(benchmark::kMillisecond);

}
