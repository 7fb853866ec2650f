#include "FeelPlay.h"

#include <fmt/format.h>

#include "content/city/CityPlaces.h"
#include "content/people/People.h"
#include "content/weapons/Weapons.h"
#include "engine/ui/controls/Slider.h"
#include "game/camera/CameraManager.h"
#include "game/characters/factions/FactionsManager.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/aiming/TargetManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/progression/pickups/PickUps.h"
#include "game/vehicles/mech/DrivableMech.h"
#include "game/world/traffic/TrafficManager.h"
#include "support/HeroPlayTest.h"

using namespace Game;
using Content::Landmark;
namespace City = Content::City;

namespace {

Vec3 Feet() {
    return Hero().Object().Position();
}

/// The view's heading, flat on the ground.
Vec3 ViewAhead() {
    const Vec3 forward = CameraManager::Instance()->RenderCamera->Object().Forward();
    return Normalized(Vec3{forward.x, 0, forward.z});
}

/// The stick's push that walks the hero towards the point, as the view looks.
Vec2 StickTowards(Vec3 point) {
    const Vec3 ahead = ViewAhead(), right{ahead.z, 0, -ahead.x};
    const Vec3 way = Normalized(WithY(point - Feet(), 0));
    return Normalized(Vec2{Dot(way, right), Dot(way, ahead)});
}

/// Turns the view to the foe along the ground, and lifts it onto him when the crosshair would meet the ground short of
/// him, as a player does once he sees his shots strike the ground.
void TurnViewTowards(GameDriver& game, const HitEntity& foe) {
    const Vec3 at = foe.Object().Position();
    const auto error = [&] { return DeltaAngle(Yaw(ViewAhead()), Yaw(at - Feet())); };
    Hands::Finger finger = game.Press("Look");
    for (int i = 0; i < 60 && std::abs(error()) > 4; ++i) finger.Slide({Clamp(error(), -8.f, 8.f), 0});
    finger.Lift();

    const Ray sight = TargetManager::Instance()->GetCameraScreenPointToRay();
    const float drop = sight.Origin.y - Feet().y;
    const bool shortOfHim = sight.Direction.y < 0 && Length(WithY(sight.Direction, 0)) * drop / -sight.Direction.y <
                                                         Distance(WithY(sight.Origin, 0), WithY(at, 0));
    if (shortOfHim) DragCrosshairOnto(game, at + foe.NPCShootVectorOffset(), 1);
}

/// Lowest health seen while the game runs for that long.
struct HealthWatch {
    float Least = Infinity;
    void Look() { Least = std::min(Least, Hero().Health.Current); }
};

void Wield(GameDriver& game, WeaponNameList name) {
    WeaponController& holder = *PlayerManager::Instance()->WeaponController;
    for (const auto& item : Scenes::FindAll<GameItemWeapon>()) {
        if (item->Weapon != Content::Weapons::ForPlayer(name)) continue;
        const int slot = holder.WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*item->Weapon));
        holder.EquipWeapon(*item, slot);
        holder.ChooseSlot(slot);
    }
    game.Wait(0.3s);
}

}

TEST_F(FeelPlay, AHeroOfTheFirstLevelWalksFromTheDepotsGateToAMechAndBoardsItAlive) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    const Content::Spot depot = City::At(Landmark::Depot);
    // Outside the gate, looking in, with the traffic of the streets running by.
    game.PlacePlayerAt(depot.Offset({0, 0, 28}), depot.Yaw + 180);
    game.Wait(12s);
    ASSERT_TRUE(Hero().IsLive());

    Ref<DrivableMech> strider;
    for (const Ref<DrivableMech>& mech : Scenes::FindAll<DrivableMech>()) {
        if (mech->VehicleSpecificPrefab->Name == VehicleList::Strider) strider = mech;
    }
    ASSERT_TRUE(strider);
    const Vec3 door = strider->Object().Position();

    HealthWatch watch;
    for (int step = 0; step < 200 && !game.CanTap("GetInButton"); ++step) {
        game.HoldStick("Move", StickTowards(door), 0.1s);
        watch.Look();
    }
    ASSERT_TRUE(game.CanTap("GetInButton")) << "stopped " << Distance(Feet(), door) << " m from the mech";
    game.Tap("GetInButton");
    const bool aboard = game.RunUntil(
        [&] {
            watch.Look();
            return strider->controller && game.CanTap("Mech/GetOutButton");
        },
        10s);
    EXPECT_TRUE(aboard);
    // Nothing in the yard has reached him on the way: what lurks there is for a hero who goes looking for it.
    EXPECT_FALSE(Hero().Dead);
    EXPECT_GT(watch.Least, 0.75f * Hero().Health.Max);
}

namespace {

using Pick = std::function<Ref<HumanoidStatusNPC>()>;

/// A careful fight: he turns to the nearest foe, fires, and steps from side to side while he does, for at most that
/// long, or until nobody is left to fight; `untilNobodyIsNear` ends it as soon as no foe is found. Returns the least
/// health he had.
float FightCarefully(GameDriver& game, const Pick& nearestFoe, float seconds, bool untilNobodyIsNear = false) {
    HealthWatch watch;
    float side = 1;
    for (float fought = 0; fought < seconds && !Hero().Dead; fought += 0.5f) {
        const Ref<HumanoidStatusNPC> foe = nearestFoe();
        if (!foe && untilNobodyIsNear) break;
        if (!foe) {
            game.Wait(0.5s);
        } else {
            TurnViewTowards(game, *foe);
            Hands::Finger fire = game.Press("Fire");
            Hands::Finger move = game.PushStick("Move", {side, 0});
            game.Wait(0.5s);
            move.Lift();
            fire.Lift();
            side = -side;
        }
        watch.Look();
    }
    return watch.Least;
}

Ref<HumanoidStatusNPC> Nearest(const std::vector<Ref<HumanoidStatusNPC>>& people, float within = Infinity) {
    Ref<HumanoidStatusNPC> nearest;
    for (const Ref<HumanoidStatusNPC>& person : people) {
        if (!person || person->Dead || Distance(person->Object().Position(), Feet()) > within) continue;
        if (!nearest || Distance(person->Object().Position(), Feet()) < Distance(nearest->Object().Position(), Feet()))
            nearest = person;
    }
    return nearest;
}

/// Three of the red gang loitering in an old-town alley, as the ledger's carriers do: two with bats, one armed.
std::vector<Ref<HumanoidStatusNPC>> RedGangInTheAlley(GameDriver& game, const Content::Spot& alley) {
    const auto members = Content::People::All(Content::Crowd::RedGang);
    std::vector<Ref<HumanoidStatusNPC>> gang;
    const Vec3 places[] = {{-2, 0, 9}, {0, 0, 10}, {2, 0, 9}};
    for (size_t i = 0; i < std::size(places); ++i) {
        BaseNPC& member = PoolManager::Instance()->GetFromPool(members[i % members.size()], alley.Offset(places[i]),
                                                               alley.Rotation() * Euler(0, 180, 0));
        member.ChangeController(BaseNPC::NPCControllerType::Simple);
        gang.push_back(member.Object().GetInChildren<HumanoidStatusNPC>());
    }
    game.RunFrames(2);
    return gang;
}

void Punch(GameDriver& game) {
    const Tracked listener;
    int attacks = 0;
    WeaponController& holder = *PlayerManager::Instance()->WeaponController;
    holder.CurrentWeapon()->PerformAttackEvent.Subscribe(&listener, [&](Weapon&) { ++attacks; });
    Hands::Finger finger = game.Press("Fire");
    EXPECT_TRUE(game.RunUntil([&] { return attacks >= 1; }, 5s));
    finger.Lift();
}

/// Punches passers-by on the lawn, one after another, until the police want him with one star.
void EarnOneStar(GameDriver& game) {
    const Content::Spot lawn = City::At(Landmark::Lawn);
    const auto civilians = Content::People::All(Content::Crowd::Civilian);
    const Slider& stars = *FactionsManager::Instance()->CopRelationSlider;
    for (size_t victim = 0; victim < civilians.size() && stars.Value() < 1; ++victim) {
        BaseNPC& person = PoolManager::Instance()->GetFromPool(civilians[victim], lawn.Offset({0, 0, 1.3f}),
                                                               lawn.Rotation() * Euler(0, 180, 0));
        person.ChangeController(BaseNPC::NPCControllerType::Simple);
        game.RunFrames(2);
        Punch(game);
        game.Wait(1s);
        PoolManager::Instance()->ReturnToPool(person.Object().Root());
        game.Wait(0.3s);
    }
    ASSERT_EQ(stars.Value(), 1);
}

Ref<HumanoidStatusNPC> NearestOfficer() {
    std::vector<Ref<HumanoidStatusNPC>> officers;
    for (const Ref<HumanoidStatusNPC>& person : Scenes::FindAll<HumanoidStatusNPC>()) {
        if (person->Faction == Faction::Police) officers.push_back(person);
    }
    return Nearest(officers, 25);
}

}

TEST_F(FeelPlay, ACarefulHeroOfTheFirstLevelWinsHisFirstGangFightWithTheSidearm) {
    Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
    TrafficManager::Instance()->AllowSpawnTraffic(false);
    const Content::Spot alley = City::At(Landmark::Alley);
    game.PlacePlayerAt(alley.Position, alley.Yaw);
    game.Wait(1.5s);
    Wield(game, WeaponNameList::Glock);
    const std::vector<Ref<HumanoidStatusNPC>> gang = RedGangInTheAlley(game, alley);

    const float least = FightCarefully(
        game, [&] { return Nearest(gang); }, 60);
    EXPECT_FALSE(Hero().Dead);
    // Each is down, or has run from the fight, as one does who is left with less than three tenths of his health.
    constexpr float OutOfTheFight = 25;  ///< Metres.
    for (const Ref<HumanoidStatusNPC>& member : gang) {
        if (!member || member->Dead) continue;
        const float away = Distance(member->Object().Position(), Feet());
        EXPECT_TRUE(member->Health.Current < 0.3f * member->Health.Max && away > OutOfTheFight)
            << "one of the gang still stands after a minute, " << away << " m off with " << member->Health.Current;
    }
    EXPECT_GT(least, 0.25f * Hero().Health.Max);
}

// The police come by car after the star, sooner or later as the streets let them. A hero who fights them with his
// sidearm and keeps moving outlasts the chase with health to spare; one who stands and takes their fire falls. Both
// are watched from the moment the police are there, whichever way they came.
TEST_F(FeelPlay, TheFirstOneStarChaseIsOutlastedByAHeroWhoFightsBackButNotByOneWhoStandsStill) {
    for (const bool careful : {true, false}) {
        SCOPED_TRACE(careful ? "fighting back" : "standing still");
        game.RestartInWorld();
        Scenes::Find<HelpfullAdsManager>()->HelpTimerLength = Infinity;
        game.PlacePlayerAt(Landmark::Lawn);
        // The traffic, and with it the police, is running.
        game.Wait(12s);
        EarnOneStar(game);
        if (careful) Wield(game, WeaponNameList::Glock);
        ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(NearestOfficer()); }, 90s)) << "no officer came";
        const float least =
            FightCarefully(game, careful ? Pick(NearestOfficer) : Pick([] { return Ref<HumanoidStatusNPC>(); }), 45);
        if (careful) {
            EXPECT_FALSE(Hero().Dead);
            EXPECT_GT(least, 0.25f * Hero().Health.Max);
        } else {
            EXPECT_TRUE(Hero().Dead) << "at " << Hero().Health.Current;
        }
    }
}

namespace {

/// A new run in which the first two quests were finished before, in a game of the seed.
class FeelPlayLedger : public FeelPlay, public testing::WithParamInterface<int> {
protected:
    FeelPlayLedger() : FeelPlay(GetParam()) {}

    static Qwest& Ledger() {
        for (const Ref<Qwest>& quest : GameEventManager::Instance()->allQwests) {
            if (quest->Name == "RedLedger") return *quest;
        }
        throw std::runtime_error("No ledger quest");
    }

    /// Walks into the quest's ring, closes the advertisement and reads the dialog through.
    void BeginTheLedger() {
        QwestProfile::QwestStatus({{"FirstSteps", true}, {"DoctorsKit", true}});
        game.RestartInWorld();
        HelpfullAdsManager::Instance()->HelpTimerLength = Infinity;
        game.PlacePlayerAt(Ledger().StartPosition - Vec3{0, 0, 4}, 0);
        game.HoldStick("Move", {0, 1}, 1.4s);
        for (int tap = 0; tap < 60 && (game.IsShown("CloseAd") || DialogManager::Instance()->IsPlaying()); ++tap) {
            game.Tap(game.IsShown("CloseAd") ? "CloseAd" : "Continue");
            game.Wait(0.05s);
        }
        const auto& running = GameEventManager::Instance()->ActiveQwests;
        ASSERT_TRUE(std::ranges::count(running, &Ledger(), [](const Ref<Qwest>& quest) { return quest.Get(); }));
    }
};

/// The red gang's members that the quest marks as carrying the folders: the three nearest.
std::vector<Ref<HumanoidStatusNPC>> TheLedgersCarriers() {
    std::vector<Ref<HumanoidStatusNPC>> gang;
    for (const Ref<HumanoidStatusNPC>& person : Scenes::FindAll<HumanoidStatusNPC>()) {
        if (person->Faction == Faction::Mafia && !person->Dead) gang.push_back(person);
    }
    std::ranges::sort(gang, {}, [](const auto& member) { return Distance(member->Object().Position(), Feet()); });
    if (gang.size() > 3) gang.resize(3);
    return gang;
}

/// Walks to every folder lying within reach until none is left to take.
void TakeTheFolders(GameDriver& game) {
    for (int step = 0; step < 300; ++step) {
        Ref<QuestPickUp> nearest;
        for (const Ref<QuestPickUp>& folder : Scenes::FindAll<QuestPickUp>()) {
            if (Distance(folder->Object().Position(), Feet()) > 30) continue;
            if (!nearest || Distance(folder->Object().Position(), Feet()) < Distance(nearest->Object().Position(), Feet()))
                nearest = folder;
        }
        if (!nearest) return;
        game.HoldStick("Move", StickTowards(nearest->Object().Position()), 0.1s);
    }
}

}

// The ledger's carriers are the red gang of the old town, who close in and fire back. A new hero with only the
// sidearm who walks up to them and fights carefully wins, and takes every folder they drop.
TEST_P(FeelPlayLedger, ACarefulNewHeroWinsTheRedLedgersOwnFightAndTakesTheFoldersItDrops) {
    BeginTheLedger();
    Wield(game, WeaponNameList::Glock);
    const std::vector<Ref<HumanoidStatusNPC>> gang = TheLedgersCarriers();
    ASSERT_FALSE(gang.empty());
    for (int step = 0; step < 400; ++step) {
        const Ref<HumanoidStatusNPC> carrier = Nearest(gang);
        ASSERT_TRUE(carrier);
        if (Distance(carrier->Object().Position(), Feet()) < 5) break;
        game.HoldStick("Move", StickTowards(carrier->Object().Position()), 0.1s);
    }
    // He fights for as long as one of them stands within reach: the last one hurt may run for it.
    const float least = FightCarefully(game, [&] { return Nearest(gang, 30); }, 60, true);
    const auto felled = std::ranges::count_if(gang, [](const auto& member) { return member && member->Dead; });
    ASSERT_FALSE(Hero().Dead);
    EXPECT_GT(least, 0.25f * Hero().Health.Max);
    EXPECT_GE(felled, 2);

    TakeTheFolders(game);
    EXPECT_TRUE(Scenes::FindAll<QuestPickUp>().empty());
    if (felled < 3)
        EXPECT_TRUE(Ledger().GetQwestStatus().ends_with(fmt::format("{}/3", felled))) << Ledger().GetQwestStatus();
    else
        EXPECT_TRUE(QwestProfile::QwestStatus().contains("RedLedger"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FeelPlayLedger, testing::Range(1, 4), testing::PrintToStringParamName());
