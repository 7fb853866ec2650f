#include "engine/physics/RigidBody.h"
#include "support/GameDriver.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

/// Where every body in the city stands after a while of street life.
std::vector<Vec3> BodiesAfterARun(std::uint64_t seed) {
    GameDriver game(seed);
    game.StartInWorld();
    game.RunFor(15s);
    ExpectNoErrors(game);

    std::vector<Vec3> places;
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) places.push_back(body->Object().Position());
    return places;
}

TEST(SeedPlay, TheSameSeedGivesTheSameRun) {
    const std::vector<Vec3> first = BodiesAfterARun(7);
    EXPECT_NE(BodiesAfterARun(8), first);
    EXPECT_EQ(BodiesAfterARun(7), first);
}

}
