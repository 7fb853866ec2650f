#include <map>

#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/combat/SmartHumanoidController.h"
#include "game/progression/ads/HelpfullAdsManager.h"

using namespace Game;
namespace City = Content::City;

namespace {

Player& Hero() {
    return *PlayerManager::Instance()->Player;
}

Vec3 Feet() {
    return Hero().Object().Position();
}

}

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
            hunters.try_emplace(brain.Get(), Distance(brain->Object().Position(), Feet()));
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
