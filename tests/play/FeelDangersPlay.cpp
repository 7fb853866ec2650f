#include <map>

#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "engine/scene/time/Time.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/progression/ads/HelpfullAdsManager.h"

using namespace Game;
namespace City = Content::City;

/// The docks' streets in games of several seeds, since who the traffic brings turns on the draw.
class FeelPlayDocks : public FeelPlay, public testing::WithParamInterface<int> {
protected:
    FeelPlayDocks() : FeelPlay(GetParam()) {}
};

// Whoever comes for a hero who strolls the docks' pavements has first come within sight of him: none is sent after
// him from the far side of the blocks. Of each fighter, the distance at which he was first seen after the hero.
TEST_P(FeelPlayDocks, NobodyComesForAHeroWhoStrollsTheDocksFromFartherThanHeCouldSeeHim) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    Hero().Immortal = true;
    std::map<const SmartHumanoidController*, float> hunters;
    const auto look = [&] {
        for (const Ref<SmartHumanoidController>& brain : Scenes::FindAll<SmartHumanoidController>()) {
            if (brain->EnemyTarget() != &Hero()) continue;
            hunters.try_emplace(brain.Get(), Distance(brain->Object().Position(), Hero().Object().Position()));
        }
    };
    game.Wait(10s);  // The traffic sets itself up.
    for (const Content::Spot& pavement :
         City::Spread(City::Spots(Content::SpotKind::Sidewalk, Content::District::Docks), 4, GetParam())) {
        game.PlacePlayerAt(pavement.Position, pavement.Yaw + 90);
        for (int half = 0; half < 50; ++half) {
            game.HoldStick("Move", {0, 0.5f}, 0.5s);
            look();
        }
    }
    for (const auto& [brain, distance] : hunters) EXPECT_LT(distance, 30) << brain->Object().Root().Name;
}

INSTANTIATE_TEST_SUITE_P(Seeds, FeelPlayDocks, testing::Range(1, 4), testing::PrintToStringParamName());

// The map stops the game: in the thick of the fight behind the depot's hangar, where the enemies that lie in wait
// there fire on a schedule of their own, ten seconds on the open map cost the hero nothing, again and again.
TEST_F(FeelPlay, TheOpenMapHoldsAFightAtTheDocks) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    game.PlacePlayerAt(Content::Landmark::Depot, {0, 0, -40});
    Hero().Health.Setup(1000, 1000);
    ASSERT_TRUE(game.RunUntil([] { return Hero().Health.Current < 1000; }, 20s));
    float lostMeanwhile = 0;  // While the map is shut, so that the fight is known to go on.
    for (int look = 0; look < 3; ++look) {
        game.Tap("Minimap");
        const float before = Hero().Health.Current;
        game.RunFrames(600);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Hero().Health.Current, before);
        game.Tap("Map/Back");
        game.Wait(2s);
        lostMeanwhile += before - Hero().Health.Current;
    }
    EXPECT_GT(lostMeanwhile, 0);
}
