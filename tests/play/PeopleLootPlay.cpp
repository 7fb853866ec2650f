/*
 * Plays pickups, respawners and collectibles in the running world and checks what the hero gains,
 * when a thing comes back and whose object it then is. The helpers look up respawners placed in
 * the scene or build new ones on the lawn, and the tests drive them by moving the hero, letting
 * game time pass or switching a respawner off and on. Things come from a shared pool, so several
 * tests keep a reference across a return and check that the next life of the same object inherits
 * nothing. The order of taking, returning and waiting is what is being tested, so the steps cannot
 * be swapped.
 */
#include "content/pickups/Loot.h"
#include "content/scenes/Layers.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/Physics.h"
#include "game/characters/powers/BodyArmorManager.h"
#include "game/characters/sensors/CharacterWaterSensor.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/missions/achievements/Achievement.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/world/respawners/ObjectRespawner.h"
#include "play/PeoplePlay.h"

using namespace Content;

namespace {

using Sets = CollectionPickUpsManager::CollectionTypes;

// Inactive children are included, so a respawner that is switched off at the moment is still
// checked. The container has to exist in the active scene, as the result of the search is used at
// once.
std::vector<Ref<ObjectRespawner>> RespawnersUnder(std::string_view container) {
    return Scenes::Active().Find(container)->GetAllInChildren<ObjectRespawner>(Inactive::Include);
}

std::vector<Vec3> PlacesOf(const Template& prefab, std::string_view container) {
    std::vector<Vec3> places;
    for (const Ref<ObjectRespawner>& respawner : RespawnersUnder(container)) {
        if (respawner->ObjectPrefab == prefab) places.push_back(respawner->Object().Position());
    }
    return places;
}

// The object is switched off before the component is added, so the respawner does not start
// without its prefab and type. The caller may set further fields and then starts it with
// SwitchOffAndOn.
template <class Respawner = ObjectRespawner>
Respawner& AddRespawner(const Template& prefab, RespawnedObjectType type, Vec3 place) {
    SceneObject& object = SceneObject::Create("Respawner");
    object.SetActive(false);
    object.SetPosition(place);
    auto& respawner = object.Add<Respawner>();
    respawner.ObjectPrefab = prefab;
    respawner.ObjectType = type;
    return respawner;
}

// Switching off first makes the switch-on a real change even for a respawner that is already
// active. Each call so stands for one more visit to the place.
void SwitchOffAndOn(const ObjectRespawner& respawner) {
    respawner.Object().SetActive(false);
    respawner.Object().SetActive(true);
}

}

TEST_F(PeoplePlay, EveryRespawnerStandsOnClearGroundAndEveryDistrictHasSome) {
    std::map<District, std::set<RespawnedObjectType>> kinds;
    for (const char* container : {"StreetLife", "Collections"}) {
        for (const Ref<ObjectRespawner>& respawner : RespawnersUnder(container)) {
            const Vec3 place = respawner->Object().Position();
            SCOPED_TRACE(fmt::format("{} at {} {} {}", respawner->Object().Name, place.x, place.y, place.z));
            kinds[City::DistrictAt(place)].insert(respawner->ObjectType);
            const QueryFilter solid{Masks::Scenery, Triggers::Ignore};
            // The ray starts 0.1 above the place and is 0.25 long, so it finds ground down to 0.15
            // below the place.
            EXPECT_TRUE(Physics::Raycast(place + Axis::Up * 0.1f, Axis::Down, 0.25f, solid));
            // With its radius of 0.3 the capsule covers heights from 0.15 to 1.8, which leaves out
            // the ground itself and small unevenness.
            EXPECT_TRUE(
                Physics::OverlapCapsule(place + Axis::Up * 0.45f, place + Axis::Up * 1.5f, 0.3f, solid).empty());
        }
    }
    // Indexing the map creates an empty set for a district without respawners, which then fails
    // here with size 0.
    for (const District district : EnumValues<District>()) EXPECT_EQ(kinds[district].size(), 3u) << EnumName(district);
}

TEST_F(PeoplePlay, EachPickUpGivesItsGift) {
    // Tells whether the pickup was taken: it is laid 3 ahead, the hero walks forward for 0.7 s,
    // and a taken object is no longer active. The hero is put back first, so successive calls
    // start alike.
    const auto walkInto = [&](const Template& prefab) {
        game.PlacePlayerAt(Landmark::Lawn);
        const SceneObject& lying = Pool().GetFromPool(prefab, OnLawn({0, 0, 3}));
        game.HoldStick("Move", {0, 1}, 0.7s);
        return !lying.IsActive();
    };
    const int money = PlayerInfoManager::Money();
    ASSERT_TRUE(walkInto(Loot::Money()));
    // The amount varies between 80 and 120, so it is measured once and the same number is looked
    // for on the screen.
    const int gain = PlayerInfoManager::Money() - money;
    EXPECT_NEAR(gain, 100, 20);
    EXPECT_TRUE(game.Shows(std::to_string(gain)));

    const Template pack = Loot::HealthPack(PickUpManager::HealthPackType::Small);
    // With his health still untouched the hero leaves the pack lying. It has to be returned by
    // hand, or the next walk would meet two packs.
    EXPECT_FALSE(walkInto(pack));
    game.PlacePlayerAt(Landmark::Lawn);
    game.Wait(0.1s);
    Pool().ReturnToPool(Around<HealthPickup>(Feet(), 5).front());
    // Without regeneration the sum is exact: with a maximum of 100, health goes from 10 to 30.
    Hero().Health.RegenPerSecond = 0;
    Hero().Health.Current = 10;
    EXPECT_TRUE(walkInto(pack));
    EXPECT_FLOAT_EQ(game.PlayerHealth(), 10 + 0.2f * Hero().Health.Max);

    Stamina() = 0;
    EXPECT_TRUE(walkInto(Loot::Energy()));
    EXPECT_NEAR(Stamina(), 37, 2);
    EXPECT_TRUE(walkInto(Loot::BodyArmor()));
    EXPECT_EQ(BodyArmorManager::Instance()->BodyArmor.Current, BodyArmorManager::Instance()->BodyArmor.Max);
    EXPECT_TRUE(game.Shows("+Body armour") && !game.Shows("BodyArmor"));

    EXPECT_TRUE(walkInto(Loot::WeaponItem(WeaponNameList::Uzi)));
    // The slot must be chosen before the loop, because the rounds are read from the weapon in
    // hand.
    Holder().ChooseSlot(
        Holder().WeaponSet.FirstSlotOfType(Holder().GetTargetSlot(*Weapons::ForPlayer(WeaponNameList::Uzi))));
    ASSERT_EQ(Holder().CurrentWeapon()->WeaponNameInList, WeaponNameList::Uzi);
    // A second Uzi has to count as ammunition for the first, just as a box of its bullets does.
    for (const Template& refill : {Loot::WeaponItem(WeaponNameList::Uzi), Loot::Bullets(Gun().AmmoType)}) {
        const int rounds = Gun().AmmoCount();
        EXPECT_TRUE(walkInto(refill));
        EXPECT_GT(Gun().AmmoCount(), rounds) << refill.Name();
    }
}

TEST_F(PeoplePlay, TakenMoneyReturnsOnlyAfterAMinuteAndATripAway) {
    const Vec3 place = PlacesOf(Loot::Money(), "StreetLife").front();
    // Leaves for the Docks and comes back, 8 s in all, then looks for money within 0.1 of the
    // place.
    const auto isThereAfterATrip = [&] {
        game.PlacePlayerAt(City::CentreOf(District::Docks));
        game.Wait(5s);
        game.PlacePlayerAt(Landmark::StartSquare);
        game.Wait(3s);
        return !Around<MoneyPickup>(place, 0.1f).empty();
    };
    // Shows that the money lies there to begin with; otherwise its absence later would prove
    // nothing.
    ASSERT_TRUE(isThereAfterATrip());
    game.PlacePlayerAt(place);
    game.Wait(0.2s);
    EXPECT_FALSE(isThereAfterATrip());
    // The trip before took 8 s, so about 63 s have passed since the taking. The minute is over,
    // yet nothing appears until the hero has been away once more.
    game.Wait(55s);
    EXPECT_TRUE(Around<MoneyPickup>(place, 0.1f).empty());
    EXPECT_TRUE(isThereAfterATrip());
}

TEST_F(PeoplePlay, OnlyTwentyDropsLieAndAPushOutSparesWhatThePoolHasHandedOutAgain) {
    PickUpManager& loot = *PickUpManager::Instance();
    const Vec3 heap = OnLawn({0, 0, 10}), placed = OnLawn({10, 0, 0});
    loot.GenerateEnergyOnPoint(heap);
    const Ref<EnergyPickup> first = Around<EnergyPickup>(heap, 1).front();
    first->ReturnPickup();
    // The pool hands the returned cell to the respawner, and the next check on its position proves
    // that it is the same object.
    SwitchOffAndOn(AddRespawner(Loot::Energy(), RespawnedObjectType::Pickup, placed));
    ASSERT_EQ(first->Object().Position(), placed);

    // Two more than may lie at once, so the oldest drops are pushed out. The cell was dropped
    // before them all but now belongs to the respawner, and must stay.
    for (int i = 0; i < 22; ++i) loot.GenerateMoneyOnPoint(heap);
    EXPECT_EQ(Around<MoneyPickup>(heap, 1).size(), 20u);
    EXPECT_TRUE(first->IsLive());
}

TEST_F(PeoplePlay, APickUpThatWasTakenInAnEarlierLifeStartsNoWait) {
    const Vec3 place = OnLawn({10, 0, 0});
    EnergyPickup& cell = *Pool().GetFromPool(Loot::Energy(), place).Get<EnergyPickup>();
    // Taken here before the respawner exists, so this taking must not count against it later.
    cell.TakePickUp();
    const ObjectRespawner& respawner = AddRespawner(Loot::Energy(), RespawnedObjectType::Pickup, place);
    SwitchOffAndOn(respawner);
    ASSERT_TRUE(cell.IsLive());
    // Returned without being taken, so the respawner has no reason to wait and must put it out
    // again at once.
    cell.ReturnPickup();
    SwitchOffAndOn(respawner);
    EXPECT_TRUE(cell.IsLive());
}

TEST_F(PeoplePlay, ARespawnerKeepsOneGuardAndWaitsAfterHisDeath) {
    const Vec3 post = OnLawn({0, 0, 10});
    ObjectRespawner& respawner = AddRespawner(People::Named("Officer"), RespawnedObjectType::Entity, post);
    respawner.SpawnGuardNpc = true;
    respawner.RespawnTime = 2;
    SwitchOffAndOn(respawner);
    BaseNPC& guard = *Around<BaseNPC>(post, 1).at(0);
    EXPECT_TRUE(game.RunUntil([&] { return guard.Brain()->EnemyTarget() == &Hero(); }, 2s));

    // While he lies as a ragdoll the guard is still the respawner's own, so a new visit must
    // neither bring him back early nor add another.
    StatusOf(guard).ReplaceOnRagdoll(true);
    SwitchOffAndOn(respawner);
    EXPECT_FALSE(guard.IsLive()) << "he would stand beside his own ragdoll";

    guard.StatusNpc->Die();
    SwitchOffAndOn(respawner);
    EXPECT_TRUE(Around<BaseNPC>(post, 1).empty());
    // Just longer than the RespawnTime of 2 set above. The visit before this wait had to find the
    // post empty.
    game.Wait(2.1s);
    SwitchOffAndOn(respawner);
    EXPECT_EQ(Around<BaseNPC>(post, 1).size(), 1u);
}

TEST_F(PeoplePlay, ABossWaitsForHisTask) {
    BaseTask task;
    Qwest quest;
    quest.Name = "Showdown";
    // The quest points to the local task, so the text set further down is seen through it. The
    // list of active quests is cleared at the end because the task does not outlive the test.
    quest.currentTask = &task;
    GameEventManager::Instance()->ActiveQwests = {quest};
    auto& respawner = AddRespawner<ObjectBossRespawner>({}, RespawnedObjectType::Entity, OnLawn({0, 0, 9}));
    respawner.QuestName = quest.Name;
    respawner.TaskName = "Beat him";
    respawner.ObjectPrefab = Template("Boss", [](SceneObject& root) {
        auto& status = root.Add<HumanoidStatusNPC>();
        status.Faction = Faction::Boss;
        status.WaterSensor = root.Add<CharacterWaterSensor>();
        status.WaterSensor->SetEnabled(false);
    });
    SwitchOffAndOn(respawner);
    game.Wait(2.5s);
    EXPECT_EQ(InUse(respawner.ObjectPrefab), 0);
    task.TaskText = respawner.TaskName;
    // The respawner is not switched again: it has to notice by itself that the task has begun.
    game.Wait(1s);
    EXPECT_EQ(InUse(respawner.ObjectPrefab), 1);
    GameEventManager::Instance()->ActiveQwests.clear();
}

TEST_F(PeoplePlay, ACollectibleIsFoundOnceAndTheLastCompletesItsSet) {
    const std::vector<Vec3> ropes = PlacesOf(Loot::Collectible(Sets::Rope), "Collections");
    // Returns the money gained by standing at the place for 3.5 s, so an already found collectible
    // gives 0.
    const auto visit = [&](Vec3 place) {
        const int money = PlayerInfoManager::Money();
        game.PlacePlayerAt(place);
        game.Wait(3.5s);
        return PlayerInfoManager::Money() - money;
    };
    EXPECT_EQ(visit(ropes.front()), 300);
    EXPECT_TRUE(game.Shows(fmt::format("You have collected 1 / {} of Rope", ropes.size())));

    game.RestartInWorld();
    EXPECT_EQ(visit(ropes.front()), 0);
    struct Listener : Achievement {
        std::vector<std::string> Heard;
        void PickUpCollectionEvent(std::string_view name) override { Heard.emplace_back(name); }
    };
    const Ref<Listener> listener = SceneObject::Create("Listener").Add<Listener>();
    // Only the listener, as the set's own achievement would add its reward to the last find's money.
    GameEventManager::Instance()->activeAchievements = {listener};
    // The first rope was found before the restart, so the rest complete the set. The listener is
    // checked before each visit, which shows that nothing is announced before the last one.
    for (const Vec3& place : std::span(ropes).subspan(1)) {
        EXPECT_TRUE(listener->Heard.empty());
        EXPECT_EQ(visit(place), 300);
    }
    EXPECT_EQ(listener->Heard, std::vector<std::string>{"Rope"});
}

TEST_F(PeoplePlay, AOneTimeWeaponIsNotFoundByTakingItsPooledObjectElsewhere) {
    const Template axe = Loot::WeaponItem(WeaponNameList::Axe);
    const Vec3 hidden = PlacesOf(axe, "Collections").front();
    game.PlacePlayerAt(hidden + Axis::Up * 40.f);
    // Held still 40 above the axe, the hero is near enough for it to appear but cannot fall onto
    // it and take it.
    Hero().MainRigidbody()->SetKinematic(true);
    game.Wait(3s);
    const Ref<WeaponPickup> pickUp = Around<WeaponPickup>(hidden, 1).at(0);
    pickUp->ReturnPickup();
    // The same object is now in a second life, away from its respawner. Taking it there must not
    // mark the hidden axe as found.
    ASSERT_EQ(&Pool().GetFromPool(axe), &pickUp->Object());
    pickUp->TakePickUp();
    for (const Ref<ObjectRespawner>& respawner : RespawnersUnder("Collections")) EXPECT_FALSE(respawner->isTaken);
}
