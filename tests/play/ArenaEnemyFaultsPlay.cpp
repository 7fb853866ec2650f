/*
 * Plays whole fights between the hero and arena enemies and checks the moments at which their
 * parts have to agree: behaviour graph, navigation, ragdoll, pool and scheduled blows. The tests
 * spawn or look up an enemy, wait for its state with RunUntil, then disturb it by moving the hero,
 * knocking someone down, killing or reusing it. Enemies and ragdolls come from a shared pool, so
 * several tests are about what an object still remembers from its previous use. Immortal is set
 * where a death would end the scene too early.
 */
#include "content/characters/Ragdoll.h"
#include "content/enemies/EnemyLooks.h"
#include "content/enemies/EnemyMoves.h"
#include "content/vehicles/Cars.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "game/characters/extras/EnemyAI.h"
#include "game/characters/player/DontGoThroughThings.h"
#include "game/characters/ragdoll/RagdollWakeUper.h"
#include "game/npc/ai/NPCMovable.h"
#include "game/npc/ai/behaviours/NPCActions.h"
#include "game/npc/health/ArenaEnemyHitEntities.h"
#include "game/progression/pickups/PickUp.h"
#include "game/vehicles/DrivableVehicle.h"
#include "play/ArenaEnemyPlay.h"

using namespace Content;

namespace {

RagdollableHitEntity& HealthOf(const NPCBehaviour& npc) {
    return *npc.HitEntity.As<RagdollableHitEntity>();
}

Ref<SceneObject> FacedBy(const NPCBehaviour& npc) {
    return npc.Object().Get<NPCMovable>()->RotateTarget();
}

/// The nearest enemy out of the pool that runs the named graph.
NPCBehaviour& NearestInUse(Vec3 place, std::string_view graph) {
    // The pool fills the prepared slots and returns how many it used, so at most 256 enemies are
    // looked at and the unused slots are cut off.
    std::vector<Ref<NPCBehaviour>> found(256);
    found.resize(Game::PoolManager::Instance()->GetItemInUse<NPCBehaviour>(found));
    std::erase_if(found, [&](const Ref<NPCBehaviour>& each) { return each->m_BehaviourGraph->Name() != graph; });
    // At least one enemy in use must run the named graph, as the result is dereferenced without a
    // check.
    return **std::ranges::min_element(
        found, {}, [&](const Ref<NPCBehaviour>& each) { return Distance(each->Object().Position(), place); });
}

/// What the enemy leaves as it dies; it forgets its ragdoll once back in the pool.
Ref<Animator> CorpseOf(NPCBehaviour& npc, const std::function<void()>& kill) {
    Ref<Animator> corpse;
    RagdollableHitEntity& health = HealthOf(npc);
    // The ragdoll is read while the death is being announced. The kill therefore has to happen
    // before the given function returns, or the result stays empty.
    health.DiedEvent.Subscribe(&health, [&] { corpse = health.CurrentRagdoll(); });
    kill();
    return corpse;
}

}

TEST_F(ArenaEnemyPlay, AGuardPatrolsNoticesChasesLosesTheHeroAndWalksItsRoundAgain) {
    const Spot gate = City::At(Landmark::Arena);
    NPCBehaviour& guard = NearestInUse(gate.Position, "GuardBrawler");
    // A guard gives chase only to a hero who has hurt him.
    guard.HitEntity->OnHit(DamageType::MeleeHit, &Hero(), 5, guard.Object().Position(), {0, 0, 1});
    EXPECT_LT(Distance(guard.Object().Position(), gate.Position), 25);
    // The hero is still too far away, so the hit alone does not pull the guard off its round.
    EXPECT_EQ(StateOf(guard), "Patrol");
    const Vec3 start = guard.Object().Position();
    game.Wait(4s);
    EXPECT_GT(Distance(guard.Object().Position(), start), 1) << "it stands about";

    const Vec3 post = guard.Object().Position();
    // Puts the hero 9 units from the guard on the side of the gate, with the height taken out of
    // the direction so that the distance holds on the ground.
    game.PlacePlayerAt(post + Normalized(WithY(gate.Offset({0, 0, 20}) - post, 0)) * 9.0f);
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(guard) == "Chase"; }, 2s))
        << RangeTo(guard) << " " << StateOf(guard) << " guard " << guard.Object().Position().x << ","
        << guard.Object().Position().y << "," << guard.Object().Position().z << " hero " << Feet().x << "," << Feet().y
        << "," << Feet().z;
    const float noticedAt = RangeTo(guard);
    game.Wait(1.5s);
    EXPECT_LT(RangeTo(guard), noticedAt - 2);

    game.PlacePlayerAt(Landmark::Lawn);
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(guard) == "Patrol"; }, 2s));
    NavigateAgent& agent = AgentOf(guard);
    // On leaving the chase the agent must let go of the hero and go back to the short stopping
    // distance. With a longer one it could halt before it reaches a walk point.
    EXPECT_FALSE(agent.Target());
    EXPECT_FLOAT_EQ(agent.StoppingDistance(), 0.3f);
    game.Wait(0.1s);
    EXPECT_LT(Distance(agent.Destination(), guard.Object().Position()), 11) << "it walks on to where the hero was";
    std::vector<Vec3> walkPoints{agent.Destination()};
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // A destination that moved by more than half a unit counts as the next walk point.
            // Three of them mean that the guard has finished with two and carried on.
            if (Distance(agent.Destination(), walkPoints.back()) > 0.5f) walkPoints.push_back(agent.Destination());
            return walkPoints.size() >= 3;
        },
        20s))
        << "it never reaches a walk point " << guard.Object().Position().x << "," << guard.Object().Position().z
        << " to " << agent.Destination().x << "," << agent.Destination().z << " corners " << agent.CornersCount()
        << " status " << static_cast<int>(agent.PathStatus()) << " remaining " << agent.RemainingDistance();
}

TEST_F(ArenaEnemyPlay, AfterAKnockDownAnEnemyFacesTheRagdollAndThenTheHeroAgain) {
    NPCBehaviour& npc = Spawn(Kind::Brawler, 2.5f);
    npc.HitEntity->Immortal = true;
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(npc) == "Attack"; }, 4s));
    // Set before the fall, so that the enemy's blows cannot kill the hero while he lies on the
    // ground.
    Hero().Immortal = true;
    Hero().ReplaceOnRagdoll(true, false);
    ASSERT_TRUE(IsDown());
    game.Wait(0.2s);
    const Ref<RagdollWakeUper> wakeUp = Hero().CurrentRagdoll()->GetInChildren<RagdollWakeUper>();
    ASSERT_TRUE(wakeUp);
    // While the hero lies down his own object is not where the body is, so the enemy has to turn
    // to the part of the ragdoll that handles getting up.
    EXPECT_EQ(FacedBy(npc), &wakeUp->Object());

    ASSERT_TRUE(game.RunUntil([&] { return !IsDown(); }, 15s));
    // He may have got up a little way off, and is chased there first.
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(npc) == "Attack" || StateOf(npc) == "Face"; }, 4s)) << StateOf(npc);
    game.Wait(0.1s);
    EXPECT_EQ(FacedBy(npc), &Hero().Object());

    // A second fall measures distances to the new ragdoll, not to wherever the pooled wake-up went.
    game.PlacePlayerAt(npc.Object().Position() + npc.Object().Forward() * 1.5f);
    game.Wait(0.3s);
    Hero().ReplaceOnRagdoll(true, false);
    game.Wait(0.5s);
    // The hero falls within reach, so a change to either state would mean that the distance was
    // taken to something other than his new ragdoll.
    EXPECT_NE(StateOf(npc), "Chase");
    EXPECT_NE(StateOf(npc), "Patrol");
}

TEST_F(ArenaEnemyPlay, AnEnemyThatLeftTheFightIsNotSentBackWhenTheHeroStands) {
    NPCBehaviour& npc = Spawn(Kind::Brawler, 8);
    npc.HitEntity->Immortal = true;
    Hero().Immortal = true;
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(npc) == "Chase"; }, 4s));
    // A graph that chases until told to stand.
    const auto graph = std::make_shared<NPCBehaviourGraph>("ChaseOrStand");
    // Neither state gets a transition, so the enemy changes state only when the test tells it to.
    graph->AddState("Chase").Actions = {std::make_shared<NPCMoveToPlayerAction>()};
    graph->AddState("Stand").Actions = {std::make_shared<NPCWanderAction>()};
    graph->StartState = graph->FindState("Chase");
    npc.BehaviourController()->SetBehaviourGraph(graph);
    Hero().ReplaceOnRagdoll(true, false);
    game.Wait(0.3s);
    // Makes sure that the fall really turned the chase to the ragdoll. Otherwise the last check
    // would prove nothing.
    const Ref<SceneObject> ragdoll = AgentOf(npc).Target();
    ASSERT_TRUE(ragdoll);
    EXPECT_NE(ragdoll, &Hero().Object());
    // The enemy leaves the chase while the hero is still down. When he stands up, the switch from
    // ragdoll back to hero must no longer reach an enemy that has stopped following.
    npc.BehaviourController()->TransitionToState(graph->FindState("Stand"));
    ASSERT_TRUE(game.RunUntil([&] { return !IsDown(); }, 15s));
    game.Wait(0.1s);
    EXPECT_NE(AgentOf(npc).Target(), &Hero().Object());
}

TEST_F(ArenaEnemyPlay, ANeighbourKilledBesideAnEnemyNoLongerBlocksItsWay) {
    // The two stand 1.1 apart side by side, close enough for each to be in the other's way.
    NPCBehaviour& left = Spawn(Kind::Brawler, 12, -0.55f);
    NPCBehaviour& right = Spawn(Kind::Brawler, 12, 0.55f);
    game.Wait(0.3s);
    NavigateAgent& agent = AgentOf(left);
    const Vec3 toNeighbour = right.Object().Position() - left.Object().Position();
    ASSERT_FALSE(agent.DynamicColliders().empty());
    EXPECT_FALSE(agent.CheckDiractionIsFree(toNeighbour));

    right.HitEntity->Die(Hero());
    game.Wait(0.05s);
    // The dead neighbour has to leave the agent's list at once. A collider left behind would keep
    // that direction blocked with nobody standing there.
    EXPECT_TRUE(agent.CheckDiractionIsFree(toNeighbour));
    EXPECT_TRUE(agent.DynamicColliders().empty());

    // Disabling the agent must empty both lists, so that it does not come back with contacts from
    // before.
    agent.SetEnabled(false);
    EXPECT_TRUE(agent.DynamicColliders().empty());
    EXPECT_TRUE(agent.CollisionColliders().empty());
    agent.SetEnabled(true);
}

TEST_F(ArenaEnemyPlay, AnEnemyWithNoWayToTheHeroStandsStill) {
    NPCBehaviour& npc = Spawn(Kind::Brawler, 11);
    npc.HitEntity->Immortal = true;
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(npc) == "Chase" && RangeTo(npc) < 6; }, 6s));
    // Hung above the lawn, farther from the mesh than a path can reach, but not so far that it is lost from sight.
    Hero().MainRigidbody()->SetKinematic(true);
    Hero().Object().Get<DontGoThroughThings>()->SetEnabled(false);
    // From less than 6 units away, a rise of 14 makes the distance at most about 15.2, which still
    // counts as a chase.
    Hero().Object().SetPosition(Feet() + Vec3{0, 14, 0});
    game.Wait(1s);
    ASSERT_EQ(StateOf(npc), "Chase");
    const Vec3 before = npc.Object().Position();
    game.Wait(1s);
    EXPECT_EQ(AgentOf(npc).PathStatus(), NavPathStatus::Invalid);
    // Heights are left out, so only a walk across the ground would fail this. The state is still
    // the chase, but without a valid path the enemy must not move.
    EXPECT_LT(Distance(WithY(npc.Object().Position(), 0), WithY(before, 0)), 0.3f);
    Hero().MainRigidbody()->SetKinematic(false);
}

TEST_F(ArenaEnemyPlay, ACarThatKillsAnEnemyLeavesOneCorpseAndNoLoot) {
    // Counted beforehand because the scene may already hold pickups; the kill must not add to
    // them.
    const int loot = Scenes::FindAll<PickUp>().size();
    NPCBehaviour& npc = Spawn(Kind::Brawler, 14);
    // Leaves so little health that the car's first impact kills.
    npc.HitEntity->Health.Current = 5;
    const Template corpse = RagdollTemplate(EnemyLooks::Brawler());
    DrivableVehicle& car = Pool().GetFromPool(Cars::Of(VehicleList::Burgess), OnLawn({0, 0, 4}));
    car.MainRigidbody()->SetVelocity(Normalized(WithY(npc.Object().Position() - OnLawn({0, 0, 4}), 0)) * 18.0f);
    car.Object().SetRotation(LookRotation(WithY(npc.Object().Position() - OnLawn({0, 0, 4}), 0)));
    ASSERT_TRUE(game.RunUntil([&] { return npc.HitEntity->Dead; }, 3s));
    // The car keeps rolling through the spot for a while. If a further contact counted as another
    // death, a second ragdoll would be in use by the end of this wait.
    game.Wait(0.5s);
    EXPECT_EQ(InUse(corpse), 1);
    EXPECT_FALSE(npc.Object().IsActive());
    EXPECT_EQ(static_cast<int>(Scenes::FindAll<PickUp>().size()), loot);
}

TEST_F(ArenaEnemyPlay, AHumanoidDiesIntoARagdollAndABomberVanishesInItsBlast) {
    const int loot = Scenes::FindAll<PickUp>().size();
    NPCBehaviour& brawler = Spawn(Kind::Brawler, 3);
    // With one point of health left the brawler falls to the hero's first blow that lands, so the
    // fight is short and the death is an ordinary one.
    brawler.HitEntity->Health.Current = 1;
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(brawler) == "Attack"; }, 4s));
    const Ref<Animator> body = CorpseOf(brawler, [&] { EXPECT_TRUE(FightToTheEnd(brawler, 10s)); });
    ASSERT_TRUE(brawler.HitEntity->Dead);
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->Object().IsActive());
    EXPECT_LT(Distance(body->Object().Position(), Feet()), 5);

    NPCBehaviour& bomber = Spawn(Kind::Bomber, 12);
    const float health = game.PlayerHealth();
    // Nobody attacks the bomber here: it runs up to the hero and dies by its own explosion.
    ASSERT_TRUE(game.RunUntil([&] { return bomber.HitEntity->Dead; }, 8s));
    EXPECT_FALSE(bomber.Object().IsActive());
    game.Wait(0.2s);
    EXPECT_LT(game.PlayerHealth(), health);
    EXPECT_EQ(Hero().LastDamageType, DamageType::Explosion);
    EXPECT_EQ(static_cast<int>(Scenes::FindAll<PickUp>().size()), loot);

    // Taken again, it resumes its graph at the chase, where its dead state leads.
    NPCBehaviour& again = Pool().GetFromPool(Enemies::Template(Kind::Bomber), OnLawn({0, 0, 30}));
    // The pool must hand out the same object again, or the checks below would look at an enemy
    // that has never died.
    EXPECT_EQ(&again, &bomber);
    game.Wait(0.2s);
    EXPECT_EQ(StateOf(again), "Chase");
    EXPECT_FALSE(again.HitEntity->Dead);
}

TEST_F(ArenaEnemyPlay, AReusedEnemyKeepsItsNewRagdollWhenItsOldCorpseGoes) {
    NPCBehaviour& npc = Spawn(Kind::Heavy, 20);
    // The corpse stays out of the pool while its former owner goes back and is taken again, so for
    // a time the enemy has an old ragdoll and a new one.
    const Ref<Animator> corpse = CorpseOf(npc, [&] { npc.HitEntity->Die(Hero()); });
    ASSERT_TRUE(corpse);

    NPCBehaviour& again = Pool().GetFromPool(Enemies::Template(Kind::Heavy), OnLawn({4, 0, 20}));
    ASSERT_EQ(&again, &npc);
    game.Wait(0.1s);
    HealthOf(again).ReplaceOnRagdoll(true);
    const Ref<Animator> lying = HealthOf(again).CurrentRagdoll();
    ASSERT_TRUE(lying);
    ASSERT_NE(lying, corpse);

    // The old corpse returns last. Its farewell must not clear the link to the ragdoll in which
    // the enemy is lying now.
    Pool().ReturnToPool(&corpse->Object());
    EXPECT_EQ(HealthOf(again).CurrentRagdoll(), lying);
}

TEST_F(ArenaEnemyPlay, AGunnerStrikesInTimeWithItsShotsAndOnlyTheBlowBegunLandsAfterTheHeroRuns) {
    // Enough health to survive the blows that are counted, at up to 12 each.
    Hero().Health.Setup(500, 500);
    NPCBehaviour& gunner = Spawn(Kind::Gunner, 6);
    gunner.HitEntity->Immortal = true;
    std::vector<float> times, damages;
    Hero().DamageEvent.Subscribe(&Hero(), [&](float damage, Ref<HitEntity> owner) {
        // Damage from others would upset the timing, so blows are kept only when they come from
        // this gunner.
        if (owner != gunner.HitEntity) return;
        times.push_back(Time::Now());
        damages.push_back(damage);
    });
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(gunner) == "Attack"; }, 5s));
    const float start = Time::Now();
    ASSERT_TRUE(game.RunUntil([&] { return times.size() >= 3; }, 5s));
    // The first blow lands 0.4 seconds into the attack and the others follow every 1.2 seconds.
    EXPECT_NEAR(times[0] - start, 0.4f, 0.1f);
    EXPECT_NEAR(times[1] - times[0], 1.2f, 0.05f);
    EXPECT_NEAR(times[2] - times[1], 1.2f, 0.05f);
    // Scheduled blows land as melee hits, which the hero's own defence softens.
    const float kept = 1 - Hero().Defence.GetValue(DamageType::MeleeHit);
    for (const float damage : damages) {
        // A blow is worth 8 to 12 before defence, and one percent is allowed for rounding. Without
        // defence, 7.92 to 12.12 would pass.
        EXPECT_GE(damage, 8 * kept * 0.99f);
        EXPECT_LE(damage, 12 * kept * 1.01f);
    }

    game.PlacePlayerAt(Landmark::Lawn, {0, 0, -60});
    const size_t landed = times.size();
    game.Wait(3s);
    // Three seconds would be enough for two more blows at this pace. One may still land because it
    // had begun before the hero left.
    EXPECT_LE(times.size(), landed + 1);
}

TEST_F(ArenaEnemyPlay, DemonstrationEnemiesComeForTheHeroAndEachCorpseCountsOnce) {
    // Behind the hangar, where they lie in wait.
    game.PlacePlayerAt(Landmark::Depot, {0, 0, -40});
    Hero().Health.Setup(1000, 1000);
    // The hero has to stay alive until he is hit, and the first loss of health shows that the
    // enemies came on their own.
    ASSERT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < 1000; }, 20s));
    EXPECT_EQ(Hero().LastDamageType, DamageType::Bullet);
    EXPECT_TRUE(Hero().LastHitOwner.As<EnemyAI>());

    const auto zombies = Scenes::FindAll<Zombie>();
    const auto worms = Scenes::FindAll<CaveWorm>();
    ASSERT_GE(zombies.size(), 2u);
    ASSERT_GE(worms.size(), 2u);
    const int corpses = EnemyAI::CorpseCount();
    zombies[0]->Die(Hero());
    worms[0]->Die(Hero());
    // The count is shared by all enemies of this type, so it is compared with its value before the
    // two deaths.
    EXPECT_EQ(EnemyAI::CorpseCount(), corpses + 2);
    EXPECT_EQ(zombies[0]->State(), EnemyAI::AnimationState::Dead);
    // A corpse must not go on blocking the way or catching hits.
    EXPECT_FALSE(zombies[0]->MainCollider->IsEnabled());

    // The corpses go with the scene, and their count with them, so that a later visit does not clear corpses early.
    Scenes::Load("Menu");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_EQ(EnemyAI::CorpseCount(), 0);
}

TEST_F(ArenaEnemyPlay, LeavingForTheMenuInTheMiddleOfABlowIsHarmless) {
    NPCBehaviour& npc = Spawn(Kind::Heavy, 2.5f);
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(npc) == "Attack"; }, 5s));
    // The attack has begun but its blow is still to come, so the scene is left with that blow
    // pending.
    game.Wait(0.2s);
    Scenes::Load("Menu");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    // Gives whatever was scheduled in the arena time to come due after its enemy is gone. The test
    // fails if that causes an error.
    game.Wait(3s);
}

TEST_F(ArenaEnemyPlay, AnEnemyThatLandsSettlesOnTheGround) {
    NPCBehaviour& npc = Spawn(Kind::Heavy, 15);
    game.Wait(0.5s);
    const float ground = npc.Object().Position().y;
    npc.Object().SetPosition(npc.Object().Position() + Vec3{0, 0.3f, 0});
    // From 0.3 up and at 2 units a second downward, the fall takes about 0.12 seconds under normal
    // gravity. The rest of the wait is for settling, and the margin catches both hovering and
    // sinking in.
    npc.Object().Get<RigidBody>()->SetVelocity({0, -2, 0});
    game.Wait(0.6s);
    EXPECT_NEAR(npc.Object().Position().y, ground, 0.03f);
}

// As the arena's zombies do when their spawner takes them out of the pool again.
TEST_F(ArenaEnemyPlay, AnEnemyWhoseQuarryWentWhileItWasPutAwayComesBackWithoutFollowingIt) {
    NPCBehaviour& npc = Spawn(Kind::ZombieRunner, 12);
    NavigateAgent& agent = AgentOf(npc);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(agent.Target()); }, 3s));

    npc.Object().SetActive(false);
    SceneObject& quarry = SceneObject::Create("Quarry");
    agent.FollowTarget(&quarry, 1);
    quarry.Destroy();
    // Lets the destruction take effect first, so that the enemy wakes with a reference that is
    // already empty.
    game.RunFrames(2);
    // The world fails the test on the error that following an empty reference logs.
    npc.Object().SetActive(true);
    game.Wait(0.5s);
}

TEST_F(ArenaEnemyPlay, AnEnemyShovedOnTheShoulderTurnsBackAndStrikes) {
    // A corpse or a neighbour that it brushes past knocks the body round; only its mover may turn it.
    for (const Kind kind : {Kind::Brawler, Kind::Boss}) {
        SCOPED_TRACE(EnumName(kind));
        Hero().Health.Setup();
        NPCBehaviour& npc = Spawn(kind, 8);
        npc.HitEntity->Immortal = true;
        ASSERT_TRUE(game.RunUntil([&] { return RangeTo(npc) < 5; }, 4s));
        RigidBody& body = *npc.Object().Get<RigidBody>();
        const Vec3 shoulder = npc.Object().Position() + npc.Object().Right() * 0.4f + Vec3{0, 1.4f, 0};
        // The impulse is scaled by the mass, so both kinds are pushed back at 1.2 units a second.
        // It acts 0.4 to the side of the centre, which is what makes the body spin.
        body.AddForceAtPosition(npc.Object().Forward() * (-1.2f * body.Mass()), shoulder, ForceMode::Impulse);
        const float health = game.PlayerHealth();
        EXPECT_TRUE(game.RunUntil([&] { return game.PlayerHealth() < health; }, 6s)) << StateOf(npc);
        // Any loss of health ends the wait above, so the first enemy must be gone before the
        // second has its turn.
        Pool().ReturnToPool(&npc.Object());
    }
}

TEST_F(ArenaEnemyPlay, AnEnemyThatTurnsToTheHeroAtTheEdgeOfItsReachStillStrikes) {
    NPCBehaviour& boss = Spawn(Kind::Boss, 2);
    boss.HitEntity->Immortal = true;
    std::vector<float> blows;
    Hero().DamageEvent.Subscribe(&Hero(), [&](float, Ref<HitEntity> owner) {
        if (owner == boss.HitEntity) blows.push_back(Time::Now());
    });
    ASSERT_TRUE(game.RunUntil([&] { return StateOf(boss) == "Attack"; }, 4s));
    // Stepping behind its shoulder, a little past the reach at which it stops to strike but within the one it keeps.
    const Vec3 aside = Normalized(boss.Object().Right() - boss.Object().Forward()) * 2.8f;
    game.PlacePlayerAt(WithY(boss.Object().Position() + aside, Feet().y));
    const float stepped = Time::Now();
    // The blow already begun lands anyway; a later one shows that it struck again.
    const auto struckAgain = [&] { return !blows.empty() && blows.back() > stepped + EnemyMoves::SlamStrike + 0.1f; };
    EXPECT_TRUE(game.RunUntil(struckAgain, 5s)) << StateOf(boss) << " at " << RangeTo(boss);
}
