#include <cstdlib>
#include <filesystem>

#include "TrafficPlay.h"
#include "content/city/CityLayout.h"
#include "content/scenes/Layers.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/world/respawners/WalkerRespawner.h"
#include "game/world/sectors/SectorManager.h"
#include "game/world/traffic/TrafficManager.h"

namespace Content {
namespace {

/// What a player on a sidewalk sees of the city's life, in a game of each seed.
class StreetLifePlay : public TrafficPlay, public testing::WithParamInterface<int> {
protected:
    StreetLifePlay() : TrafficPlay(GetParam()) {}

    void SetUp() override {
        TrafficPlay::SetUp();
        Hero().Immortal = true;
    }

    static constexpr float PeopleRange = 50;  ///< Metres from the camera within which a person counts as seen.
    static constexpr float CarRange = 90;
    static constexpr float Moving = 1;  ///< Metres a second.

    struct Sight {
        int People = 0, Walking = 0, MovingCars = 0;
    };

    /// On the sidewalk nearest `place`, looking along the street.
    void StandOnTheSidewalk(Vec3 place) {
        const Spot spot = City::Nearest(SpotKind::Sidewalk, place, 1).front();
        game.PlacePlayerAt(spot.Position, spot.Yaw + 90);
    }

    static Game::CameraManager& Cameras() { return *Game::CameraManager::Instance(); }

    static bool Sees(Vec3 point, float range) {
        const Vec3 eye = Cameras().RenderCamera->Object().Position();
        if (Distance(eye, point) > range || !Cameras().IsInCameraFrustrum(point)) return false;
        return !Physics::Linecast(eye, point, {Masks::Buildings, Triggers::Ignore});
    }

    static Sight Look() {
        Sight sight;
        std::vector<Ref<Game::BaseNPC>> people(512);
        people.resize(Game::PoolManager::Instance()->GetItemInUse<Game::BaseNPC>(people));
        for (const Ref<Game::BaseNPC>& npc : people) {
            if (!npc->IsLive() || !npc->StatusNpc || npc->StatusNpc->IsDead()) continue;
            if (!Sees(npc->Object().Position() + Vec3{0, 1.2f, 0}, PeopleRange)) continue;
            ++sight.People;
            if (Length(Flat(npc->NPCRigidbody->Velocity())) > Moving) ++sight.Walking;
        }
        std::vector<Ref<Vehicle>> cars(256);
        cars.resize(Game::PoolManager::Instance()->GetItemInUse<Vehicle>(cars));
        for (const Ref<Vehicle>& car : cars) {
            if (!car->IsLive() || Length(car->MainRigidbody()->Velocity()) < Moving) continue;
            if (Sees(car->Object().Position() + Vec3{0, 1, 0}, CarRange)) ++sight.MovingCars;
        }
        return sight;
    }

    /// The mean of one look a second over `seconds`.
    struct Mean {
        float People = 0, Walking = 0, MovingCars = 0, Empty = 0;  ///< Empty: the share of looks with nobody.
    };
    Mean Watch(int seconds) {
        Mean mean;
        for (int i = 0; i < seconds; ++i) {
            game.Wait(1s);
            const Sight sight = Look();
            mean.People += sight.People;
            mean.Walking += sight.Walking;
            mean.MovingCars += sight.MovingCars;
            mean.Empty += sight.People == 0;
        }
        for (float* figure : {&mean.People, &mean.Walking, &mean.MovingCars, &mean.Empty}) *figure /= seconds;
        return mean;
    }
};

struct Street {
    const char* Name;
    Vec3 Place, Another;
};

constexpr Street Streets[] = {{"old town", {-25, 0, -147}, {0, 0, -100}},
                              {"towers", {52, 0, 28}, {150, 0, 150}},
                              {"houses", {-215, 0, 147}, {-170, 0, 130}},
                              {"docks", {92, 0, -308}, {200, 0, -260}},
                              {"park", {-92, 0, -98}, {-170, 0, -170}}};

// Counted by sight from the player's camera on two sidewalks of each district: those walkers who are about from the
// first second, and those whom traffic adds from its tenth, walking their blocks round a player who stays put. Which
// walkers are in view turns on the draw, so it is watched in games of several seeds.
TEST_P(StreetLifePlay, EveryDistrictsSidewalksArePeopledByWalkersFromTheFirstSecond) {
    for (const Street& street : Streets) {
        SCOPED_TRACE(street.Name);
        StandOnTheSidewalk(street.Place);
        game.Wait(3s);
        const Mean first = Watch(10);
        const Mean here = Watch(30);
        // Pictures for judging the streets by eye: STREET_PICTURES=folder.
        if (const char* folder = std::getenv("STREET_PICTURES")) {
            std::string name = street.Name;
            std::ranges::replace(name, ' ', '-');
            game.Screenshot(std::filesystem::path(folder) / (name + ".png"));
        }
        StandOnTheSidewalk(street.Another);
        game.Wait(3s);
        const Mean there = Watch(30);
        const auto both = [&](float Mean::*figure) { return (here.*figure + there.*figure) / 2; };
        std::printf(
            "%-9s first 10 s: %.1f people, %.1f walking; then %.1f people, %.1f walking, %.2f of looks empty, "
            "%.1f moving cars (density %d)\n",
            street.Name, first.People, first.Walking, both(&Mean::People), both(&Mean::Walking), both(&Mean::Empty),
            both(&Mean::MovingCars), Game::TrafficManager::Instance()->MaxCountVehicles);
        EXPECT_GE(first.Walking, 0.8f);
        EXPECT_GE(both(&Mean::Walking), 0.8f);
        EXPECT_LE(both(&Mean::Empty), 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StreetLifePlay, testing::Range(1, 6), testing::PrintToStringParamName());

class WalkersPlay : public TrafficPlay {
protected:
    void SetUp() override {
        TrafficPlay::SetUp();
        Game::TrafficManager::Instance()->MaxCountVehicles = 0;
        Game::TrafficManager::Instance()->MaxCountPedestrians = 0;
    }

    static Game::CameraManager& Cameras() { return *Game::CameraManager::Instance(); }

    /// One of the sidewalks' walkers, who come and go with the player, in a straight street of the old town.
    static Ref<Game::WalkerRespawner> OldTownWalker() {
        const Vec3 street = Streets[0].Place;
        std::vector<Ref<Game::WalkerRespawner>> walkers = Scenes::FindAll<Game::WalkerRespawner>();
        std::erase_if(walkers, [](const Ref<Game::WalkerRespawner>& walker) { return walker->LiveRadius == Infinity; });
        if (walkers.empty()) return nullptr;
        return std::ranges::min(walkers, {}, [&](const Ref<Game::WalkerRespawner>& walker) {
            return Distance(walker->Object().Position(), street);
        });
    }
};

// A walker who has gone home comes back in the camera's view only down the street, where he is a few pixels tall.
TEST_F(WalkersPlay, AWalkerWhoWentHomeComesBackInViewOnlyFarDownTheStreet) {
    const Ref<Game::WalkerRespawner> found = OldTownWalker();
    ASSERT_TRUE(found);
    Game::WalkerRespawner& walker = *found;
    const Vec3 home = walker.Object().Position(), along = walker.Object().Forward();
    const auto lookAtHomeFrom = [&](float metres) {
        game.PlacePlayerAt(home - along * metres, Yaw(along));
        game.Wait(2s);
        if (walker.Walker()) Game::PoolManager::Instance()->ReturnToPool(*walker.Walker());
        game.Wait(3s);
        const Vec3 eye = Cameras().RenderCamera->Object().Position();
        EXPECT_TRUE(Cameras().IsInCameraFrustrum(home)) << metres << " m";
        return Distance(eye, home);
    };

    const float near = lookAtHomeFrom(35);
    EXPECT_FALSE(walker.Walker()) << "came back before the camera " << near << " m off";
    const float far = lookAtHomeFrom(75);
    EXPECT_TRUE(walker.Walker()) << "stayed away from the camera " << far << " m off";
}

// A player who comes from beyond the walkers' live radius faster than he could watch their homes being peopled, as
// one who flies, drives fast or is carried across town does, finds the street before him peopled at once.
TEST_F(WalkersPlay, AStreetReachedFromAfarIsPeopledAtOnceThoughItsHomesAreInView) {
    const Ref<Game::WalkerRespawner> found = OldTownWalker();
    ASSERT_TRUE(found);
    Game::WalkerRespawner& walker = *found;
    const Vec3 home = walker.Object().Position(), along = walker.Object().Forward();
    // Beyond the live radius, but in the block of live sectors round his home, so that the home stays switched on.
    const Game::SectorManager& grid = *Game::SectorManager::Instance();
    const std::vector<int> around = grid.GetAroundSectors(grid.GetSector(home));
    std::vector<Spot> afar = City::Spots(SpotKind::Sidewalk);
    std::erase_if(afar, [&](const Spot& spot) {
        const float distance = Distance(spot.Position, home);
        return distance < walker.LiveRadius + 30 || distance > walker.LiveRadius + 60 ||
               std::ranges::find(around, grid.GetSector(spot.Position)) == around.end();
    });
    ASSERT_FALSE(afar.empty());
    game.PlacePlayerAt(afar.front().Position, afar.front().Yaw);
    game.Wait(3s);
    if (walker.Walker()) Game::PoolManager::Instance()->ReturnToPool(*walker.Walker());
    game.Wait(1s);
    ASSERT_TRUE(grid.IsInActiveSector(home));
    ASSERT_FALSE(walker.Walker()) << "came back to a camera beyond the live radius";

    game.PlacePlayerAt(home - along * 35.f, Yaw(along));
    ASSERT_TRUE(Cameras().IsInCameraFrustrum(home));
    EXPECT_TRUE(walker.Walker()) << "his home stayed empty before a camera "
                                 << Distance(Cameras().RenderCamera->Object().Position(), home) << " m off";
}

}
}
