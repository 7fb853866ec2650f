/*
 * Tries what the road does to a hero on foot: minutes of standing at a crossing, the blows of a
 * robot car, and a knock from each civil model. The last two tests record hits through a listener
 * that they must poll while they wait, because a knocked-down hero takes his hits through a
 * ragdoll that did not exist when the wait began. Each hit keeps its dealer, so a robot's blows
 * can be told from others.
 */
#include "FeelPlay.h"
#include "content/city/CityPlaces.h"
#include "content/vehicles/Cars.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/core/pool/PoolManager.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/BaseStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/transformer/TransformerAutopilot.h"
#include "game/world/doors/TriggerVolumes.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Game;
using Content::Landmark;
namespace City = Content::City;

namespace {

TrafficManager& Traffic() {
    return *TrafficManager::Instance();
}

/// Every blow that the hero takes, standing or lying, with who dealt it. It stops listening when it goes.
struct Blows : Tracked {
    struct Blow {
        DamageType Type;
        float Damage;
        Ref<HitEntity> Owner;
    };
    // In the order they land, so the first entry of an owner is his first blow.
    std::vector<Blow> Taken;

    /// Called on every frame, so that a fresh ragdoll is heard from its first hit on.
    void Listen() {
        Hear(Hero());
        if (const Ref<SceneObject> ragdoll = Hero().CurrentRagdoll())
            if (const Ref<RagdollStatus> status = ragdoll->GetInChildren<RagdollStatus>()) Hear(*status);
    }

    int From(const Ref<HitEntity>& owner) const {
        return static_cast<int>(std::ranges::count(Taken, owner, &Blow::Owner));
    }

private:
    void Hear(HitEntity& entity) {
        // Polling brings the same entity here again and again; without this check each poll would
        // subscribe once more and one hit would be recorded several times.
        if (std::ranges::count(heard, Ref(entity))) return;
        heard.push_back(entity);
        // The event passes only the damage and the owner, so the type is read from the entity
        // while the handler runs; read later, it could belong to another blow.
        entity.DamageEvent.Subscribe(this, [this, &entity](float damage, Ref<HitEntity> owner) {
            Taken.push_back({entity.LastDamageType, damage, owner});
        });
    }

    std::vector<Ref<HitEntity>> heard;
};

}

TEST_F(FeelPlay, AHeroOfTheFirstLevelLeftOnTheLitCrossingOutlivesFiveMinutesOfTraffic) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    // A hero of another level would not be the case that this test is about, so it stops here.
    ASSERT_EQ(PlayerInfoManager::Level(), 1);
    game.PlacePlayerAt(Landmark::LitCrossing);
    int mostRobots = 0;
    float least = game.PlayerHealth();
    // The 300 s run from the scene's loading, not from his placing, and his death ends the wait
    // early. Health and robots are sampled every half second.
    while (Time::SinceSceneLoad() < 300 && !Hero().Dead) {
        game.Wait(0.5s);
        mostRobots = std::max(mostRobots, Traffic().TransformerCount());
        least = std::min(least, game.PlayerHealth());
    }
    EXPECT_FALSE(Hero().Dead) << "at " << Time::SinceSceneLoad() << " s, last hit by "
                              << (Hero().LastHitOwner ? Hero().LastHitOwner->Object().Name : "nobody");
    // Robot cars keep to the depot's yard.
    EXPECT_EQ(mostRobots, 0);
    EXPECT_GT(least, 0);
}

TEST_F(FeelPlay, ARobotsBlowsKnockAFreshHeroDownWithoutKillingHim) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    const Content::Spot road = City::At(Landmark::Straight);
    game.PlacePlayerAt(road.Offset({6, 0, 0}), road.Yaw);
    ASSERT_TRUE(game.RunUntil([] { return Time::SinceSceneLoad() > 12; }, 30s));
    // He stands where robot cars come at once, until one has come for him.
    SceneObject& area = Scenes::Find<FastSpawnArea>()->Object();
    // Kept so that the area can go back to its place once the first robot car is counted.
    const Vec3 depot = area.Position();
    area.SetPosition(game.PlayerPosition());
    ASSERT_TRUE(game.RunUntil([] { return Traffic().TransformerCount() == 1; }, 20s));
    area.SetPosition(depot);

    const Ref<TransformerAutopilot> pilot = Scenes::Find<TransformerAutopilot>();
    ASSERT_TRUE(pilot);
    // The pilot has no transformer at first, and the next line dereferences it.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(pilot->transformer); }, 60s));
    const Ref<HitEntity> robot = pilot->transformer->Get<BaseNPC>()->StatusNpc;
    Blows blows;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            blows.Listen();
            // Two blows are enough; his death also ends the wait, so that the checks below report
            // it instead of a timeout.
            return blows.From(robot) >= 2 || Hero().Dead;
        },
        60s));
    // Others may have hit him too, and he may have died without the robot's touching him, so its
    // first blow is looked up by owner and may be absent.
    const auto first = std::ranges::find(blows.Taken, robot, &Blows::Blow::Owner);
    ASSERT_NE(first, blows.Taken.end()) << "the robot never struck him";
    EXPECT_EQ(first->Type, DamageType::Explosion);
    EXPECT_LT(first->Damage, Hero().Health.Max / 3);
    EXPECT_FALSE(Hero().Dead) << "after " << blows.From(robot) << " blows of the robot";
}

TEST_F(FeelPlay, EveryCivilCarThatStrikesTheStandingHeroAtTownSpeedLeavesHimAlive) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    // Keeps ordinary traffic from spawning, so that the car sent at him is the one that counts.
    Traffic().AllowSpawnTraffic(false);
    // Metres a second: 50 km/h is about 13.9.
    constexpr float TownSpeed = 50 / 3.6f;
    const Content::Spot road = City::At(Landmark::Straight);
    for (const TemplateOf<DrivableVehicle>& model : Content::Cars::Civil()) {
        const std::string name = model->Object().Name;
        // The model before may have left him lying; he must be on his feet again before he is
        // placed.
        ASSERT_TRUE(game.RunUntil([] { return !Hero().CurrentRagdoll(); }, 20s)) << name;
        // The car starts 12 m behind this spot along the road, so the half turn makes him face it.
        game.PlacePlayerAt(road.Position, road.Yaw + 180);
        Hero().Health.Setup();
        game.Wait(0.5s);

        // It comes down the lane at him and is not braked.
        DrivableVehicle& car = PoolManager::Instance()->GetFromPool(model, road.Offset({0, 0, -12}), road.Rotation());
        const Vec3 velocity = road.Rotation() * Vec3{0, 0, TownSpeed};
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // Set again on every frame, so that nothing slows the car on its run-up. From 12 m
                // to 4 m takes about 0.6 s; after that it rolls on by itself.
                car.MainRigidbody()->SetVelocity(velocity);
                return Distance(Flat(car.Object().Position()), Flat(road.Position)) < 4;
            },
            3s))
            << name;
        // New for each model, so an empty list means that this very car missed. The loop listens
        // for 80 steps of 0.05 s, 4 s in all, to take in blows that land after he falls.
        Blows blows;
        for (int i = 0; i < 80; ++i) {
            game.Wait(0.05s);
            blows.Listen();
        }
        EXPECT_FALSE(blows.Taken.empty()) << name << " missed him";
        EXPECT_FALSE(Hero().Dead) << name;
        // Clears the lane, since the next model starts from the same point.
        PoolManager::Instance()->ReturnToPool(car.Object());
    }
}
