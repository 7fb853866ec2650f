/*
 * Attacks are tested here from plain data up to timed play. The first tests query the stack, the
 * modifier collection and the wave modifier directly; the later ones let the test world's clock
 * run and watch what reaches the victim. The base fixture pairs a victim of 100 health with an
 * attacker that deals 10 and keeps the results handed back to it. A derived fixture adds an
 * animator and a behaviour that deals blows in step with a clip.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/graphs/GraphBuilder.h"
#include "game/characters/damage/HitEntity.h"
#include "game/combat/attacks/AnimatedAttackBehaviour.h"
#include "game/combat/attacks/AttackManager.h"
#include "game/combat/attacks/AttackableHitEntity.h"
#include "game/modes/ArenaScores.h"
#include "support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

// The stack tests look at damage and time alone, so both pointers stay null.
AttackPtr Blow(float damage) {
    return std::make_shared<Attack>(damage, nullptr, nullptr);
}

// Turns attacks into their damages, keeping the order, so that a test can tell them apart by
// number.
std::vector<float> Damages(const std::vector<AttackPtr>& attacks) {
    std::vector<float> damages;
    for (const AttackPtr& attack : attacks) damages.push_back(attack->Damage());
    return damages;
}

/// Counts what comes back.
struct Attacker : Component, IAttackSource {
    // One unmodified blow takes the victim from 100 to 90, which the timing tests look for.
    float Hit = 10;
    std::vector<AttackResult> Results;

    float Damage() override { return Hit; }
    std::vector<AttackModifierPtr> Modifiers() override { return {}; }
    bool CanAttack(const Ref<IAttackReceiver>&) const override { return true; }
    void ResultHandler(Attack&, AttackResult result) override { Results.push_back(result); }
};

// Members are initialised in the order they are declared, and receiver is built from victim, so
// victim has to stay above it.
struct AttackTest : WorldTest {
    HitEntity& victim = SceneObject::Create("Victim").Add<HitEntity>();
    AttackableHitEntity& receiver = Receiver(victim);
    Attacker& attacker = SceneObject::Create("Attacker").Add<Attacker>();

    // Static and given its entity, so a test can make a second target in the same way once the
    // first is destroyed. Health is filled to 100 of 100 and the component is tied to the entity
    // by hand.
    static AttackableHitEntity& Receiver(HitEntity& entity) {
        entity.Health.Setup(100, 100);
        auto& receiver = entity.Object().Add<AttackableHitEntity>();
        receiver.m_HitEntity = entity;
        return receiver;
    }
};

TEST_F(AttackTest, TheStackAnswersEveryQueryWithinItsTimesIncludingEqualOnes) {
    AttackStack stack;
    EXPECT_TRUE(stack.GetAttacksBefore(5).empty());
    EXPECT_TRUE(stack.GetAttacksInPeriod(0, 9).empty());

    // The damages serve as labels. The blows 41 and 42 come after the one at time 5 but carry time
    // 4, so the stack has to cope with times that arrive out of order. It then holds the times 1,
    // 4, 4, 4 and 5.
    for (const auto& [damage, time] : std::vector<std::pair<float, float>>{{1, 1}, {4, 4}, {5, 5}, {41, 4}, {42, 4}}) {
        stack.Add(Blow(damage), time);
    }
    EXPECT_EQ(stack.GetAttacksBefore(9).size(), 5u);
    // The bound itself counts: 1, 4, 4 and 4 make four. From the other side, 4, 4, 4 and 5 make
    // four as well.
    EXPECT_EQ(stack.GetAttacksBefore(4).size(), 4u);
    EXPECT_EQ(stack.GetAttacksBefore(0.5f).size(), 0u);
    EXPECT_EQ(stack.GetAttacksAfter(4).size(), 4u);
    EXPECT_EQ(stack.GetAttacksInPeriod(4, 5).size(), 4u);
    EXPECT_EQ(stack.GetAttacksInPeriod(4, 4).size(), 3u);
    // A period whose end precedes its start is answered with nothing, not with an error.
    EXPECT_TRUE(stack.GetAttacksInPeriod(5, 4).empty());

    const AttackPtr moved = stack.GetAttacks().front();
    // Adding an attack the stack already holds gives it the new time. The blow of damage 1 goes
    // from time 1 to 6 and is then the only one after 5.5.
    stack.Add(moved, 6);
    EXPECT_EQ(stack.GetTime(moved), 6);
    EXPECT_EQ(Damages(stack.GetAttacksAfter(5.5f)), std::vector<float>{1});
    stack.Remove(moved);
    // An attack the stack doesn't hold is reported through a special time, so callers must compare
    // with it before they use the result.
    EXPECT_EQ(stack.GetTime(moved), AttackStack::ErrorTime);
}

TEST_F(AttackTest, ChancesOfModifiersGrowTowardCertainty) {
    const auto modifier = std::make_shared<WaveAttackModifier>();
    AttackModifierCollection chances;
    chances.SetPropobility(modifier, 50);
    // An added chance takes its share of what is still missing: 50 and then 50 percent of the
    // remaining 50 give 75, not 100.
    chances.AddPropobility(modifier, 50);
    EXPECT_FLOAT_EQ(chances.GetPropobility(modifier), 75);
    // Values above 100 are cut to 100. That makes the draw on the next lines certain, so the test
    // doesn't depend on luck.
    chances.SetPropobility(modifier, 130);
    EXPECT_FLOAT_EQ(chances.GetPropobility(modifier), 100);
    EXPECT_EQ(chances.GenerateModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(chances.GetPropobility(std::make_shared<SurvivalAttackModifier>()), 0);
}

TEST_F(AttackTest, AnAttackDrawsItsModifiersInTheOrderTheyWereListed) {
    std::vector<AttackModifierPtr> listed;
    for (int i = 0; i < 6; ++i) listed.push_back(std::make_shared<WaveAttackModifier>());
    // Listed against the order of their addresses, which a map keyed by them would follow instead.
    std::ranges::sort(listed, std::greater{});
    std::vector<AttackModifierProbability> chances;
    // With a chance of 100 for each modifier, none drops out of the draw and only the order is
    // under test.
    for (const AttackModifierPtr& modifier : listed) chances.emplace_back(modifier, 100);
    AttackModifierCollection collection(chances);
    const auto extra = std::make_shared<SurvivalAttackModifier>();
    collection.SetPropobility(extra, 100);
    listed.push_back(extra);

    EXPECT_EQ(collection.GenerateModifiers(), listed);
    // The list starts with an entry in it. Seven modifiers are expected afterwards, not eight, so
    // the call replaces the contents and doesn't append.
    std::vector<AttackModifierPtr> list{extra};
    collection.GenerateModifiersToList(list);
    EXPECT_EQ(list, listed);
    std::array<AttackModifierPtr, 3> firstThree;
    // Seven modifiers are due but there is room for three: the first three are written and their
    // number is returned.
    EXPECT_EQ(collection.GenerateModifiersNonAlloc(firstThree), 3);
    EXPECT_TRUE(std::ranges::equal(firstThree, std::span(listed).first(3)));
}

TEST_F(AttackTest, AWaveModifierFollowsItsCurveAndThenAStraightLine) {
    WaveAttackModifier modifier;
    // The curve covers waves 0 to 10, so wave 5 lies halfway between 1 and 2 and gives 1.5. Wave
    // 12 is past the last key, where the two Infinite values come into play.
    modifier.MultiplayCurve = Curve::Linear({{0, 1}, {10, 2}});
    modifier.InfiniteCoef = 0.2f;
    modifier.InfiniteOffset = 1;
    EXPECT_FLOAT_EQ(modifier.Scale(), 1);
    ArenaWave::SetNumber(5);
    EXPECT_FLOAT_EQ(modifier.Scale(), 1.5f);
    ArenaWave::SetNumber(12);
    EXPECT_FLOAT_EQ(modifier.Scale(), 3.4f);
    // The scale of 3.4 is applied to the attack's damage of 10.
    EXPECT_FLOAT_EQ(modifier.PreModify(Attack(10, nullptr, nullptr)), 34);
}

TEST_F(AttackTest, AnAttackLandsOnceInTheFrameThatReachesItsTime) {
    AttackManager& manager = *AttackManager::Instance();
    const AttackPtr attack = manager.Create(receiver, attacker, Time::Now() + 0.5f);
    // The attack is due at 0.5 s. This stops just short of it, and the next run goes just past it,
    // to 0.55 s.
    RunFor(0.45s);
    EXPECT_EQ(victim.Health.Current, 100);
    RunFor(0.1s);
    EXPECT_EQ(victim.Health.Current, 90);
    EXPECT_EQ(victim.LastHitOwner, nullptr);  // The attacker has no hit entity of its own.
    EXPECT_EQ(victim.LastDamageType, DamageType::MeleeHit);
    // The attack has already landed, so invoking it by hand must neither hurt again nor report a
    // second result.
    attack->Invoke();
    EXPECT_THAT(attacker.Results, ElementsAre(AttackResult::Damage));

    victim.Dead = true;
    // Without a time the attack is due at once. A dead victim turns it into a miss, which the
    // source still hears about.
    manager.Create(receiver, attacker);
    RunFor(0.05s);
    EXPECT_THAT(attacker.Results, ElementsAre(AttackResult::Damage, AttackResult::Miss));
}

TEST_F(AttackTest, AnAttackOnADestroyedReceiverFailsAndADestroyedSourceHearsNothing) {
    AttackManager& manager = *AttackManager::Instance();
    manager.Create(receiver, attacker, Time::Now() + 0.2f);
    // The receiver goes while the attack is still waiting. The manager must notice this when the
    // time comes and report a failure to the source.
    victim.Object().Destroy();
    RunFor(0.3s);
    EXPECT_THAT(attacker.Results, ElementsAre(AttackResult::Fail));

    HitEntity& other = SceneObject::Create("Other").Add<HitEntity>();
    manager.Create(Receiver(other), attacker, Time::Now() + 0.2f);
    // Now the source goes first. The blow still lands for 10, and the result has nobody to go to.
    attacker.Object().Destroy();
    RunFor(0.3s);
    EXPECT_EQ(other.Health.Current, 90);
}

// The animator is declared before the behaviour because Behaviour() uses it while the members are
// being initialised.
struct AnimatedAttackTest : AttackTest {
    Animator& animator = Rigged();
    AnimatedAttackBehaviour& behaviour = Behaviour();
    std::vector<float> landings;  ///< Seconds after the start.
    float start = 0;

    Animator& Rigged() {
        GraphBuilder graph("Fighter");
        // The attack's conditions refer to this parameter by name, so the graph has to declare it.
        graph.Bool("Attacking");
        graph.Layer().State("Placeholder");
        return SceneObject::Create("Fighter").Add<Animator>(graph.Build());
    }
    AnimatedAttackBehaviour& Behaviour() {
        auto data = std::make_shared<AnimatedAttackData>();
        data->m_AttackClip = Share(AnimationClip{.Name = "Swing", .Length = 1.2f});
        data->m_AttackDelay = 0.4f;
        data->m_MinDamage = 10;
        data->m_MaxDamage = 20;
        // Entering the attack raises the flag and leaving it lowers it, so the tests can read the
        // state from the animator.
        data->m_ExitConditions = {AnimatorControllerParameter::Bool("Attacking", false)};
        data->m_EnterConditions = {AnimatorControllerParameter::Bool("Attacking", true)};
        auto& attacks = animator.Object().Add<AnimatedAttackBehaviour>();
        attacks.m_Animator = animator;
        attacks.SetAttacks({data});
        return attacks;
    }
    // Call this before the attack starts, since landings are measured from this moment.
    void Watch() {
        start = Time::Now();
        victim.DamageEvent.Subscribe(&victim,
                                     [this](float, Ref<HitEntity>) { landings.push_back(Time::Now() - start); });
    }
};

TEST_F(AnimatedAttackTest, AHeldAttackLandsAfterItsDelayAndOncePerClip) {
    // Only one attack is set up, and 5 selects nothing: no index becomes current and a second
    // passes without harm.
    behaviour.Attack(receiver, 5);
    EXPECT_EQ(behaviour.CurrentAttackIndex(), -1);
    RunFor(1s);
    EXPECT_EQ(victim.Health.Current, 100);

    Watch();
    behaviour.Attack(receiver, 0);
    EXPECT_TRUE(animator.GetBool("Attacking"));
    RunFor(3s);
    // The clip lasts 1.2 s and the delay is 0.4 s, so blows fall near 0.4, 1.6 and 2.8. A fourth
    // would come near 4.0, after the run has ended.
    ASSERT_EQ(landings.size(), 3u);
    EXPECT_NEAR(landings[0], 0.4f, 0.03f);
    // Each repeat waits for whole physics steps, so it may slip by one step per clip.
    EXPECT_NEAR(landings[1], 1.6f, 0.05f);
    EXPECT_NEAR(landings[2], 2.8f, 0.08f);
    // Three blows of 10 to 20 each take between 30 and 60.
    EXPECT_GE(100 - victim.Health.Current, 30);
    EXPECT_LE(100 - victim.Health.Current, 60);
    EXPECT_FALSE(animator.GetBool("Attacking"));
}

TEST_F(AnimatedAttackTest, AfterAStopOnlyTheBlowAlreadyBegunLands) {
    Watch();
    behaviour.Attack(receiver, 0);
    // At 0.2 s the blow has begun but its delay of 0.4 s hasn't passed. Stopping clears the index
    // at once, yet this blow still falls.
    RunFor(0.2s);
    behaviour.Stop();
    EXPECT_EQ(behaviour.CurrentAttackIndex(), -1);
    // The flag is raised by hand to show that it starts no new blow after a stop, and that it is
    // lowered again.
    animator.SetBool("Attacking", true);
    RunFor(3s);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_FALSE(animator.GetBool("Attacking"));
}

}
}
