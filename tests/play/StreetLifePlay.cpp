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

// Two walkers who come out at once on one pavement, each on his half of the walk, go on the way they were going: two
// who come towards each other pass each other, as people do, and two who set out away from each other go their ways.
// Neither turns about, nor crosses the walk into the other's path to stand face to face with him. Pairs of homes on
// one street of each district, with the player looking away from them.
TEST_F(WalkersPlay, TwoWalkersWhoMeetOnAPavementPassEachOther) {
    constexpr float Beside = 1.5f;  ///< Metres across the walk, at most, between two homes on its two halves.
    constexpr float Speed = 1;      ///< Metres a second, at least, at a walk.
    struct Pair {
        Ref<Game::WalkerRespawner> One, Other;
        bool Towards = false;
    };
    const auto homesAbout = [](Vec3 place) {
        std::vector<Ref<Game::WalkerRespawner>> homes = Scenes::FindAll<Game::WalkerRespawner>();
        std::erase_if(homes, [&](const Ref<Game::WalkerRespawner>& home) {
            return home->LiveRadius == Infinity || Distance(home->Object().Position(), place) > 70;
        });
        return homes;
    };
    // The nearest home on the other half of the walk whose walker sets out towards, or away from, this one's.
    const auto partner = [](const std::vector<Ref<Game::WalkerRespawner>>& homes, const Game::WalkerRespawner& one,
                            bool towards) -> Ref<Game::WalkerRespawner> {
        const Vec3 at = one.Object().Position(), way = one.Object().Forward();
        Ref<Game::WalkerRespawner> nearest;
        float gap = towards ? 60.f : 15.f;
        for (const Ref<Game::WalkerRespawner>& other : homes) {
            const Vec3 off = other->Object().Position() - at;
            const float ahead = Dot(off, way) * (towards ? 1.f : -1.f);
            if (Dot(other->Object().Forward(), way) > -0.99f || ahead <= 0 || ahead >= gap ||
                Length(Flat(off - Dot(off, way) * way)) > Beside) {
                continue;
            }
            gap = ahead;
            nearest = other;
        }
        return nearest;
    };

    int pairs = 0;
    for (const Street& street : Streets) {
        game.PlacePlayerAt(City::Nearest(SpotKind::Sidewalk, street.Place, 1).front().Position, 0);
        game.Wait(3s);
        const std::vector<Ref<Game::WalkerRespawner>> homes = homesAbout(street.Place);
        for (const bool towards : {true, false}) {
            Pair pair{.Towards = towards};
            for (const Ref<Game::WalkerRespawner>& one : homes) {
                if (const Ref<Game::WalkerRespawner> other = partner(homes, *one, towards)) {
                    pair.One = one;
                    pair.Other = other;
                    break;
                }
            }
            if (!pair.One) continue;
            ++pairs;
            const Vec3 home = pair.One->Object().Position(), otherHome = pair.Other->Object().Position();
            const Vec3 way = pair.One->Object().Forward(), middle = Lerp(home, otherHome, 0.5f);
            SCOPED_TRACE(testing::Message() << street.Name << (towards ? ", coming towards each other" : ", setting out")
                                            << " from " << testing::PrintToString(home) << " and "
                                            << testing::PrintToString(otherHome));
            // Far enough and looking away, so that both come out as soon as they have gone home.
            std::vector<Spot> afar = City::Spots(SpotKind::Sidewalk);
            std::erase_if(afar, [&](const Spot& spot) {
                const float near = std::min(Distance(spot.Position, home), Distance(spot.Position, otherHome));
                return near < 40 || Distance(spot.Position, middle) > 70;
            });
            ASSERT_FALSE(afar.empty());
            game.PlacePlayerAt(afar.front().Position, Yaw(Flat(afar.front().Position - middle)));
            game.Wait(2s);
            for (const Ref<Game::WalkerRespawner>& each : {pair.One, pair.Other}) {
                if (each->Walker()) Game::PoolManager::Instance()->ReturnToPool(*each->Walker());
            }
            ASSERT_TRUE(game.RunUntil([&] { return pair.One->Walker() && pair.Other->Walker(); }, 1s));
            const Ref<SceneObject> walker = pair.One->Walker(), otherWalker = pair.Other->Walker();
            // Past the other's home, or well on his own way.
            const Vec3 mark = towards ? otherHome : home + way * 10.f, otherMark = towards ? home : otherHome - way * 10.f;
            const auto past = [](const Ref<SceneObject>& who, Vec3 at, Vec3 onward) {
                return who && Dot(who->Position() - at, onward) > 1;
            };
            bool passed = false, otherPassed = false;
            // A stall face to face lasts the 4 s until they turn back, and then they never get by.
            const float walk = std::max(Distance(home, mark), Distance(otherHome, otherMark)) + 1;
            std::ignore = game.RunUntil(
                [&] {
                    passed = passed || past(walker, mark, way);
                    otherPassed = otherPassed || past(otherWalker, otherMark, -way);
                    return passed && otherPassed;
                },
                TestWorld::Duration(walk / Speed + 4));
            const auto where = [](const Ref<SceneObject>& who) {
                return who ? testing::PrintToString(who->Position()) : std::string("gone");
            };
            EXPECT_TRUE(passed) << "the first walker is at " << where(walker);
            EXPECT_TRUE(otherPassed) << "the second walker is at " << where(otherWalker);
        }
    }
    EXPECT_GE(pairs, 5);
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
