/*
 * Sets up the shared start for tests with people and then plays their lives: greeting, strolling,
 * being shot, run over, knocked down and drowned. The helpers take people from the pool, hurt them
 * through their status as a real hit would, and count pooled objects in use, which is how the
 * tests count corpses. Bodies are reused, so a reference kept over a return to the pool may mean
 * the next life of the same person. Many checks depend on the time since an event, and measuring a
 * pace uses up game time too.
 */
#include "play/PeoplePlay.h"

#include "content/pickups/Loot.h"
#include "content/vehicles/Cars.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/ragdoll/RagdollDrowning.h"
#include "game/characters/ragdoll/RagdollStatus.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/npc/calm/PedestrianHumanoidController.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/world/traffic/TrafficManager.h"

using namespace Content;

// The wait comes last, so the world settles with traffic and help offers already off. A test that
// restarts the world has to switch traffic off again.
void PeoplePlay::SetUp() {
    CombatPlay::SetUp();
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    game.Wait(2.5s);
}

// The body may be one that served an earlier call and was returned since; the test on earlier
// lives relies on this.
BaseNPC& PeoplePlay::Spawn(std::string_view look, Vec3 offset) {
    return Pool().GetFromPool(People::Named(look), OnLawn(offset), Euler(0, City::At(Landmark::Lawn).Yaw + 180, 0));
}

// Goes through OnHit instead of lowering the health, so that death and ragdoll follow as in play.
// The hit carries his backward direction.
void PeoplePlay::Hurt(const BaseNPC& npc, float damage, Ref<HitEntity> by) {
    npc.StatusNpc->OnHit(DamageType::Bullet, by, damage, npc.Object().Position(), -npc.Object().Forward());
}

// A prefab for which the pool has no entry counts as none in use.
int PeoplePlay::InUse(const Template& prefab) {
    const PoolManager::PoolConfig* config = Pool().GetConfig(prefab);
    return config ? config->ItemsInUse : 0;
}

// Measures the straight line between start and end without height: 0.65 in 0.5 s gives 1.3.
// Somebody who turns round meanwhile seems slower than he is. The call lets the given time pass.
float PeoplePlay::PaceOf(const BaseNPC& npc, TestWorld::Duration time) {
    const Vec3 from = npc.Object().Position();
    game.Wait(time);
    return Length(Flat(npc.Object().Position() - from)) / time.count();
}

TEST_F(PeoplePlay, TheFirstViewIsPeopledAndThoseWhoStandGreet) {
    game.PlacePlayerAt(Landmark::StartSquare);
    game.Wait(2.5s);
    const std::vector<Ref<BaseNPC>> crowd = Around<BaseNPC>(Feet(), 25);
    ASSERT_GE(crowd.size(), 10u);

    BaseNPC& npc = *crowd.front();
    // Makes the first phrase certain, so that silence below cannot be put down to chance.
    npc.NPCPhrases->Phrases.front().ChanceToProc = 1;
    AudioSource& voice = *npc.NPCPhrases->Object().Get<AudioSource>();
    // Steps beside him for 0.1 s, notes whether he speaks and goes away again. The voice is
    // stopped so that the next call does not hear the rest of this greeting.
    const auto approach = [&] {
        Hero().Object().SetPosition(npc.Object().Position() + npc.Object().Right() * 1.2f);
        game.Wait(0.1s);
        const bool greeted = voice.IsPlaying();
        voice.Stop();
        Hero().Object().SetPosition(City::At(Landmark::StartSquare).Position);
        return greeted;
    };
    EXPECT_TRUE(approach());
    game.Wait(2s);
    EXPECT_FALSE(approach()) << "more than one clip length, but not two";
    game.Wait(1.2s);
    EXPECT_TRUE(approach());
    // Longer than the pause after which he greeted before, so only the change of mood can explain
    // his silence.
    game.Wait(4s);
    npc.ChangeController(Mood::Pedestrian);
    EXPECT_FALSE(approach());
}

TEST_F(PeoplePlay, StrollersWalkFromTheFirstSecondAndAgainAfterAFright) {
    game.RestartInWorld();
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    game.Wait(1s);
    std::vector<Ref<BaseNPC>> strollers = Around<BaseNPC>(Feet(), 40);
    // Keeps those who are walking after the first second and drops the ones who stand.
    std::erase_if(strollers, [](auto npc) {
        return !npc->CurrentController().template As<SimpleHumanoidController>()->IsMoving();
    });
    ASSERT_EQ(strollers.size(), 4u);
    // Twelve looks with 4 s between them follow the same four people for some 44 s, so one who
    // gets stuck on the way is noticed.
    for (int look = 0; look < 12; ++look) {
        for (const Ref<BaseNPC>& npc : strollers)
            EXPECT_GT(Length(Flat(npc->NPCRigidbody->Velocity())), 1) << npc->Object().Name;
        game.Wait(4s);
    }
    EXPECT_GE(std::ranges::count(Around<BaseNPC>(Feet(), 150), Mood::Pedestrian, &BaseNPC::CurrentControllerType), 10)
        << "others have taken to the sidewalks";

    BaseNPC& startled = *strollers.front();
    startled.Rouse();
    // Rousing gives him a brain, and its absence shows that he has calmed down. Only then can he
    // be expected to stroll again.
    ASSERT_TRUE(game.RunUntil([&] { return !startled.Brain(); }, 20s));
    game.Wait(2s);
    EXPECT_GT(PaceOf(startled), 1);
}

TEST_F(PeoplePlay, APedestrianWalksItsLanesAndTurnsBackWhenBlocked) {
    game.PlacePlayerAt(Landmark::StartSquare);
    game.Wait(8s);
    const Spot kerb = City::Nearest(SpotKind::Sidewalk, Feet(), 1).front();
    const TrafficManager& traffic = *TrafficManager::Instance();
    const RoadPoint* from = traffic.FindClosestPedestrianPoint(kerb.Position);
    ASSERT_TRUE(from);
    Vec3 start, end;
    // Fills in both ends of the lane. He is placed at its start and turned towards its end, so the
    // walk begins without a detour.
    traffic.CalcTargetSidewalkPoint(from, from->RoadLinks.front().Link, 1, start, end);
    BaseNPC& npc = Pool().GetFromPool(People::Named("Clerk"), start, LookRotation(end - start));
    auto& walker = *npc.ChangeController(Mood::Pedestrian).As<PedestrianHumanoidController>();
    walker.InitPedestrianPath(from, from->RoadLinks.front().Link, 1);

    game.Wait(1s);
    EXPECT_EQ(walker.MovePoint, end) << "the first lane is not skipped";
    EXPECT_NEAR(PaceOf(npc), 1.3f, 0.2f);
    // A new goal means that he has reached the end of the lane; the next check allows him to
    // switch within 1.1 of it.
    ASSERT_TRUE(game.RunUntil([&] { return walker.MovePoint != end; }, 45s));
    EXPECT_LT(Distance(npc.Object().Position(), end), 1.1f);

    game.Wait(1s);
    const Vec3 goal = walker.MovePoint;
    Hero().Object().SetPosition(npc.Object().Position() + npc.Object().Forward() * 1.3f);
    // He stands before the hero for 3.9 s and the pace check adds 0.1 s, so the goal must hold for
    // 4 s and change within the next 1.5 s.
    game.Wait(3.9s);
    EXPECT_EQ(walker.MovePoint, goal);
    EXPECT_LT(PaceOf(npc, 0.1s), 0.1f);
    ASSERT_TRUE(game.RunUntil([&] { return walker.MovePoint != goal; }, 1.5s));
    // The new goal lies by the end of the lane he has just walked, so he has turned back and not
    // merely gone round.
    EXPECT_LT(Distance(walker.MovePoint, end), 3);
}

TEST_F(PeoplePlay, AShootingLeavesOneCorpseMoneyACrimeAndAPanic) {
    BaseNPC& victim = Spawn("Clerk", {0, 0, 7});
    const BaseNPC& witness = Spawn("Shopper", {6, 0, 7});
    const Template corpse = StatusOf(victim).Ragdoll;
    Wield(WeaponNameList::DesertEagle);
    victim.StatusNpc->Health.Current = 1;
    const Ray aim = TargetManager::Instance()->GetCameraScreenPointToRay();
    // Puts him on the line of sight, 9 along it but at the height of the hero's feet, so that the
    // shot meets him. One point of health lets a single bullet kill.
    victim.Object().SetPosition(WithY(aim.At(9), Feet().y));
    Vec3 place, right;
    // Noted at the moment of death, since money and corpse are looked for around this spot. The
    // money falls one step to his right.
    victim.StatusNpc->DiedEvent.Subscribe([&] {
        place = victim.Object().Position();
        right = victim.Object().Right();
    });
    TiltViewTo(-5);

    Hands::Finger trigger = game.Press("Fire");
    ASSERT_TRUE(game.RunUntil([&] { return victim.StatusNpc->Dead; }, 3s));
    trigger.Lift();
    EXPECT_EQ(InUse(corpse), 1);
    EXPECT_EQ(Around<MoneyPickup>(place + right, 0.2f).size(), 1u);
    EXPECT_LT(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), 0);

    game.Wait(1.5s);
    EXPECT_GT(Dot(Around<Animator>(place, 0.5f).front()->Bone(HumanBone::Hips)->Position() - place, aim.Direction),
              0.5f);
    EXPECT_GT(PaceOf(witness), 4);
    // With the 1.5 s before and the 0.5 s of the pace check this makes 10.5 s after the death, by
    // when the corpse has gone.
    game.Wait(8.5s);
    EXPECT_EQ(InUse(corpse), 0);
}

TEST_F(PeoplePlay, ACarKnocksDownAtSpeedAndKillsOnlyOnce) {
    // A slow push does nothing, a faster one knocks him down, and the last also kills. The deadly
    // case stands last because its corpse could still be in use and spoil the count of a case
    // after it.
    const struct {
        float Speed, Health;
        bool Falls, Dies;
    } cases[] = {{1.5f, 50, false, false}, {9, 50, true, false}, {12, 10, true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Speed);
        BaseNPC& npc = Spawn("Clerk", {0, 0, 12});
        HumanoidStatusNPC& status = StatusOf(npc);
        status.Health.Current = each.Health;
        const Vec3 along = npc.Object().Right();
        DrivableVehicle& car = Pool().GetFromPool(Cars::Of(VehicleList::Burgess),
                                                  npc.Object().Position() - along * 3.5f, LookRotation(along));
        game.Wait(0.5s);
        for (int frame = 0; frame < 60 && npc.IsLive(); ++frame) {
            // The speed is set anew in each frame, so neither engine nor friction changes it
            // before the impact. The loop ends as soon as he falls, or after 60 frames.
            car.MainRigidbody()->SetVelocity(along * each.Speed);
            game.RunFrames();
        }
        Pool().ReturnToPool(car.Object());
        EXPECT_EQ(status.Dead, each.Dies);
        EXPECT_EQ(status.Health.Current < each.Health, each.Falls);
        EXPECT_EQ(InUse(status.Ragdoll), each.Falls ? 1 : 0);
        // For a dead man the first half is already true, so there is no waiting for him to get up.
        EXPECT_TRUE(each.Dies || game.RunUntil([&] { return npc.IsLive(); }, 12s)) << "he gets up";
        Pool().ReturnToPool(npc.Object());
    }
}

TEST_F(PeoplePlay, RunningSomeoneOverIsACrimeThatPaysNoExperience) {
    Pool().GetFromPool(Cars::Of(VehicleList::Burgess), OnLawn({2, 0, 0}), City::At(Landmark::Lawn).Rotation());
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetInButton"); }));
    game.Tap("GetInButton");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("GetOutButton"); }));
    // Placed 20 ahead in the line of the car, which also stands 2 to the right, so the gas alone
    // is enough to hit him.
    const BaseNPC& npc = Spawn("Clerk", {2, 0, 20});
    npc.StatusNpc->Health.Current = 10;

    Hands::Finger gas = game.Press("Gas");
    ASSERT_TRUE(game.RunUntil([&] { return npc.StatusNpc->Dead; }));
    gas.Lift();
    EXPECT_EQ(InUse(StatusOf(npc).Ragdoll), 1);
    EXPECT_LT(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), 0);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
}

TEST_F(PeoplePlay, NoRagdollOfAnEarlierLifeTouchesTheNext) {
    BaseNPC& npc = Spawn("Docker", {0, 0, 8});
    HumanoidStatusNPC& status = StatusOf(npc);
    status.RagdollDestroyTime = 1;
    Hurt(npc, 500);
    // The pool must hand back the body that was just killed, or the checks below would say nothing
    // about a second life.
    ASSERT_EQ(&Spawn("Docker", {5, 0, 8}), &npc);
    EXPECT_EQ(npc.CurrentControllerType(), Mood::Simple);
    EXPECT_EQ(status.Health.Current, status.Health.Max);

    ASSERT_TRUE(status.ReplaceOnRagdoll(20.f));
    EXPECT_EQ(status.GetRagdollHips()->Get<RigidBody>()->Velocity(), Vec3{}) << "thrown by the hit of another life";
    // The first corpse lasts 1 s, so it is gone by now and the one ragdoll in use belongs to the
    // second life.
    game.Wait(1.2s);
    ASSERT_EQ(InUse(status.Ragdoll), 1);
    EXPECT_TRUE(status.GetRagdollHips()) << "the old corpse's end made him forget the new ragdoll";
    ASSERT_TRUE(game.RunUntil([&] { return npc.IsLive(); }));
    EXPECT_EQ(status.Health.Current, 20);

    // His wake-up component serves another body by the time he is kicked to death.
    BaseNPC& other = Spawn("Tourist", {-5, 0, 8});
    StatusOf(other).ReplaceOnRagdoll(true);
    // He goes down again and is killed while the other still lies. His death must not stop the
    // other from getting up.
    status.ReplaceOnRagdoll(0.f);
    Hurt(npc, 500);
    EXPECT_TRUE(game.RunUntil([&] { return other.IsLive(); }));

    StatusOf(other).ReplaceOnRagdoll(true);
    Pool().ReturnToPool(other.Object());
    EXPECT_EQ(InUse(StatusOf(other).Ragdoll), 0);
    // The other was returned to the pool while lying. His ragdoll went with him, and no late
    // wake-up may switch him on again.
    game.Wait(6s);
    EXPECT_FALSE(other.Object().IsActiveSelf());
}

TEST_F(PeoplePlay, OneWhoIsKilledLyingStaysAsOneCorpseAndDropsOnce) {
    BaseNPC& npc = Spawn("Docker", {0, 0, 8});
    HumanoidStatusNPC& status = StatusOf(npc);
    const Ref<SceneObject> ragdoll = status.ReplaceOnRagdoll(true);
    game.Wait(0.5s);
    // The hit lands on the ragdoll and not on the man, yet it has to reach his status, which then
    // counts him as dead.
    ragdoll->GetInChildren<RagdollStatus>()->OnHit(DamageType::Bullet, Hero(), 500, {}, {});
    EXPECT_TRUE(status.Dead);
    game.Wait(8s);
    EXPECT_EQ(InUse(status.Ragdoll), 1);
    EXPECT_TRUE(ragdoll->IsActive());
    EXPECT_EQ(Around<MoneyPickup>(OnLawn({0, 0, 8}), 4).size(), 1u);
    // 10.5 s after the deadly hit the body is gone; at 8 s it still had to lie there.
    game.Wait(2.5s);
    EXPECT_EQ(InUse(status.Ragdoll), 0);
}

TEST_F(PeoplePlay, OneWhoFallsIntoDeepWaterDrownsAndFloats) {
    game.PlacePlayerAt(Landmark::Quay, {0, 0, 38});
    game.Wait(2.5s);
    BaseNPC& npc = Pool().GetFromPool(People::Named("Docker"), City::At(Landmark::Quay).Offset({0, 0, 52}));
    // So little health is left that drowning kills him within the 5 s allowed.
    npc.StatusNpc->Health.Current = 5;
    ASSERT_TRUE(game.RunUntil([&] { return npc.StatusNpc->Dead; }, 5s));
    EXPECT_EQ(npc.StatusNpc->LastDamageType, DamageType::Water);
    // Bobbing by some 0.4 m for the first seconds; by six it rides at its height.
    game.Wait(6s);
    const std::vector<Ref<RagdollDrowning>> bodies = Around<RagdollDrowning>(Feet(), 30);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NEAR(bodies.front()->Object().Find("metarig/hips")->Position().y, City::SeaLevel - 1.6f, 0.8f);
}
