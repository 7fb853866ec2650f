#include <cstdio>

#include "FeelPlay.h"
#include "content/city/CityLayout.h"
#include "content/city/CityPlaces.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/characters/player/Player.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"

using namespace Content;

namespace {

/// The old town's block on the ring road south of the square, round whose inner yard the madman lives.
const City::CityBlock& MadmansBlock() {
    constexpr Vec2 Inside{0, -200};
    return *std::ranges::find_if(City::Blocks(),
                                 [&](const City::CityBlock& block) { return block.Area.Contains(Inside); });
}

Vec3 YardMiddle() {
    return City::AtHeight(MadmansBlock().Area.Center(), City::PavementLevel);
}

Vec3 Feet() {
    return Hero().Object().Position();
}

/// The stick's push that walks the hero towards the point, as the view looks.
Vec2 StickTowards(Vec3 point) {
    const Vec3 forward = Game::CameraManager::Instance()->RenderCamera->Object().Forward();
    const Vec3 ahead = Normalized(Vec3{forward.x, 0, forward.z}), right{ahead.z, 0, -ahead.x};
    const Vec3 way = Normalized(WithY(point - Feet(), 0));
    return Normalized(Vec2{Dot(way, right), Dot(way, ahead)});
}

/// The madman: of the people who attack neutrals, the one nearest his yard.
Ref<Game::BaseNPC> Madman() {
    Ref<Game::BaseNPC> nearest;
    for (const Ref<Game::BaseNPC>& npc : Scenes::FindAll<Game::BaseNPC>()) {
        const Ref<Game::SmartHumanoidController> brain = npc->Brain();
        if (!brain || !brain->IsManiac) continue;
        const auto gap = [](const Ref<Game::BaseNPC>& one) { return Distance(one->Object().Position(), YardMiddle()); };
        if (!nearest || gap(npc) < gap(nearest)) nearest = npc;
    }
    return nearest;
}

/// The hero on foot is the only player.
bool GoesForTheHero(const Game::BaseNPC& madman) {
    const Ref<Game::SmartHumanoidController> brain = madman.Brain();
    return brain && brain->EnemyTarget().Is<Game::Player>();
}

/// In games of seeds 1 to 3.
class FeelManiacPlay : public WorldPlayTest, public testing::WithParamInterface<int> {
protected:
    FeelManiacPlay() : WorldPlayTest(GetParam()) {}

    void SetUp() override {
        WorldPlayTest::SetUp();
        Scenes::Find<Game::HelpfullAdsManager>()->HelpTimerLength = Infinity;
    }

    /// Walks the hero by the stick to each point in turn; `watch` looks after every tenth of a second. False when he
    /// was stopped on the way.
    template <class Watch>
    bool WalkThrough(std::span<const Vec3> points, Watch watch) {
        constexpr float Reached = 1.5f, Stuck = 0.3f;  ///< Metres; less than this walked in a second is a stop.
        for (const Vec3& point : points) {
            Vec3 secondAgo = Feet();
            for (int step = 1; Distance(WithY(Feet(), 0), WithY(point, 0)) > Reached; ++step) {
                game.HoldStick("Move", StickTowards(point), 0.1s);
                if (!watch()) return true;
                if (step % 10 != 0) continue;
                if (Distance(Feet(), secondAgo) < Stuck) {
                    ADD_FAILURE() << "the hero stopped at (" << Feet().x << ", " << Feet().z << ") on his way to ("
                                  << point.x << ", " << point.z << ")";
                    return false;
                }
                secondAgo = Feet();
            }
        }
        return true;
    }
};

// The hero walks the pavements of all four streets round the madman's block, by the walking lanes that every passer-by
// takes, and nothing in the yard comes out for him; the madman is still in the middle of his yard, alive and mad.
TEST_P(FeelManiacPlay, TheHeroWhoWalksRoundTheMadmansBlockIsLeftAlone) {
    // From the south-west corner, anticlockwise: begun at the south-east one, the first side is the street across
    // from the docks, the busiest with walkers.
    constexpr int CornerPoints = 5;
    Outline lanes = City::Alongside(City::RimOf(MadmansBlock().Area), City::WalkingLine);
    std::ranges::rotate(lanes, lanes.begin() + CornerPoints);
    std::vector<Vec3> round;
    for (const Vec2& point : lanes) round.push_back(City::AtHeight(point, City::PavementLevel));
    round.push_back(round.front());
    game.PlacePlayerAt(round[0], Yaw(round[1] - round[0]));
    game.Wait(3s);

    const Ref<Game::BaseNPC> madman = Madman();
    ASSERT_TRUE(madman) << "nobody mad about the yard";
    float nearest = Infinity, farthestFromHome = 0;
    bool attacked = false;
    const float health = Hero().Health.Current;
    const bool walked = WalkThrough(round, [&] {
        if (!madman->IsLive()) return false;
        nearest = std::min(nearest, Distance(Feet(), madman->Object().Position()));
        farthestFromHome = std::max(farthestFromHome, Distance(madman->Object().Position(), YardMiddle()));
        attacked = attacked || GoesForTheHero(*madman);
        return !Hero().Dead;
    });
    std::printf("seed %d: the hero came within %.1f m of the madman, who went %.1f m from the yard's middle\n",
                GetParam(), nearest, farthestFromHome);
    EXPECT_TRUE(walked);
    EXPECT_FALSE(attacked) << "the madman went for the hero " << nearest << " m off";
    EXPECT_FALSE(Hero().Dead);
    EXPECT_EQ(Hero().Health.Current, health);

    ASSERT_TRUE(madman->IsLive()) << "the madman is gone";
    EXPECT_FALSE(madman->StatusNpc->IsDead());
    EXPECT_TRUE(madman->Brain() && madman->Brain()->IsManiac);
    EXPECT_LT(Distance(madman->Object().Position(), YardMiddle()), 5.f);
    EXPECT_LT(farthestFromHome, 5.f) << "he left his yard";
}

// Through the passage from the ring road into the yard: a hero who goes looking for the madman meets him there, as
// soon as he comes within his sight.
TEST_P(FeelManiacPlay, TheHeroWhoWalksIntoTheYardIsSetUpon) {
    const City::CityBlock& block = MadmansBlock();
    const float passage = YardMiddle().x - 7;  // The south passage, west of the middle.
    const float south = block.Area.Min.y;
    const Vec3 way[] = {{passage, City::PavementLevel, south + City::WalkingLine},
                        {passage, City::PavementLevel, south + City::BuildingLine + 16},
                        YardMiddle()};
    game.PlacePlayerAt(way[0], 0);
    game.Wait(3s);
    const Ref<Game::BaseNPC> madman = Madman();
    ASSERT_TRUE(madman);
    float metres = Infinity;
    WalkThrough(way, [&] {
        metres = Distance(Feet(), madman->Object().Position());
        return madman->IsLive() && !GoesForTheHero(*madman);
    });
    ASSERT_TRUE(madman->IsLive());
    EXPECT_TRUE(GoesForTheHero(*madman));
    EXPECT_LE(metres, 21.f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FeelManiacPlay, testing::Range(1, 4), testing::PrintToStringParamName());

}
