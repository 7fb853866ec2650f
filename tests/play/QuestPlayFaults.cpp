/*
 * Checks that quests clean up after themselves when they overlap, end at an odd moment or are
 * abandoned. A timed quest keeps others from starting and from hearing what happens, and a
 * massacre quest changes the weapon set, the stored loadout and the hub's flag, so the tests look
 * at that shared state once the quest is over. Where play would be slow or random, events are
 * raised directly on the managers.
 */
#include "QuestPlay.h"

#include "content/city/CityPlaces.h"
#include "content/hero/Hero.h"
#include "content/people/People.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerManager.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/core/codec/ObjectGraph.h"
#include "game/core/codec/OrvanSerializier.h"
#include "game/core/music/BackgroundMusic.h"
#include "game/core/pool/PoolManager.h"
#include "game/missions/quests/QwestPoints.h"
#include "game/missions/quests/tasks/QuestTasks.h"
#include "game/npc/BaseNPC.h"
#include "game/npc/health/HumanoidStatusNPC.h"
#include "game/progression/equipment/PlayerStoreProfile.h"
#include "game/progression/items/GameItemWeapon.h"
#include "game/ui/UIGame.h"

using namespace Game;
using Content::Crowd;
using Content::Landmark;
namespace People = Content::People;
namespace ItemId = Content::ItemId;

namespace {

// Raises the combo event on the manager itself, so a test can pick the exact multiplier without a
// fight.
void Combo(int multiplier) {
    ComboManager::Instance()->OverallComboEvent({WeaponNameList::Fists, multiplier});
}

// Turns the loadout into text, so that two snapshots taken at different times can be compared
// whole.
std::string StoredLoadout() {
    return OrvanSerializier::JSONSerialize(PlayerStoreProfile::CurrentLoadout());
}

WeaponController& Weapons() {
    return *PlayerManager::Instance()->DefaultWeaponController;
}

constexpr int Sidearm = ItemId::Of(WeaponNameList::Glock);
constexpr int QuestGun = ItemId::Of(WeaponNameList::Uzi);

}

TEST_F(QuestPlay, AQuestThatEndsWhileAnotherIsTimedIsSettledAndTheTimedOneRunsOn) {
    AfterFinishing({"FirstSteps", "TobinsCustomer"});
    // Has to start before the timed quest, since other start rings do nothing while a clock is
    // running.
    Begin("StreetRhythm");
    Begin("HarbourRush");
    // The combo task hears the combos itself, whatever the hub lets through.
    Combo(3);
    Collect();
    EXPECT_FALSE(IsRunning("StreetRhythm"));
    EXPECT_TRUE(IsFinished("StreetRhythm"));
    EXPECT_TRUE(IsOffered("BatterUp"));
    EXPECT_EQ(Hub().CurrentTimeQwest.Get(), &Quest("HarbourRush"));
    EXPECT_TRUE(BackgroundMusic::Instance()->Object().Get<AudioSource>()->Loop);
    EXPECT_TRUE(Timer().Counting());
}

TEST_F(QuestPlay, AComboTaskCountsEachAttemptOnItsOwnAndOnlyTheExactMultiplier) {
    AfterFinishing({"FirstSteps"});
    Begin("StreetRhythm");
    Combo(2);
    Combo(4);
    EXPECT_TRUE(IsRunning("StreetRhythm"));
    // The best attempt so far reads X4 against a wanted 3, yet the quest goes on: going past the
    // number doesn't count as hitting it. The exact 3 further down finishes it.
    EXPECT_TRUE(Quest("StreetRhythm").GetQwestStatus().ends_with("Max combo achieved with Any: X4/3"));
    Combo(1);
    Combo(3);
    EXPECT_FALSE(IsRunning("StreetRhythm"));
}

TEST_F(QuestPlay, AnOnFootPointWaitsWhileItsQuestIsDeafToATimedOne) {
    AfterFinishing({"TobinsCustomer"});
    Begin("FirstSteps");
    Begin("HarbourRush");
    const Vec3 hospital = Content::City::At(Landmark::Hospital).Position;
    WalkInto(hospital);
    EXPECT_EQ(TaskOf("FirstSteps"), "Run to the hospital");
    // The point has to survive being walked into while the timed quest holds the field, or the
    // second visit would have nothing to reach.
    ASSERT_TRUE(Quest("FirstSteps").GetQwestTarget());

    // Takes off all the time left, so the clock stands at zero, and the short wait lets the hub
    // fail the quest.
    Timer().AddAdditionalTime(-Timer().TimeLeft());
    game.Wait(0.2s);
    ASSERT_FALSE(Hub().TimeQwestActive());
    // WalkInto first sets the hero four units back, so the point is entered anew, this time with
    // the quest listening.
    WalkInto(hospital);
    ReadDialogs();
    Collect();
    EXPECT_TRUE(IsFinished("FirstSteps"));
}

TEST_F(QuestPlay, AChainThatEndsInsideItsStartLeavesNoTimedQuestBehind) {
    ObjectGraph graph;
    auto& lift = graph.Make<TeleportPlayerToPositionTask>();
    lift.targetPosition = Content::City::At(Landmark::Marina).Position;
    auto& quest = graph.Make<Qwest>();
    quest.Name = "Lift";
    quest.QwestTitle = "Lift";
    quest.TimerValue = 60;
    // The only task is a teleport that is done as soon as it begins, so the whole chain finishes
    // before StartQwest returns. The 60 seconds make it a timed quest.
    quest.TasksList = {&lift};
    quest.StartPosition = Content::City::At(Landmark::Marina).Position;
    Hub().PlaceQuestOnMap(quest);

    Hub().StartQwest(quest);
    // No frame runs between the start and these checks, so the clock and the current timed quest
    // must already be cleared.
    EXPECT_FALSE(Hub().TimeQwestActive());
    EXPECT_FALSE(Timer().Counting());
    EXPECT_FALSE(IsOffered("Lift"));
    // Doubles as a check on the hub: a timed quest left behind would keep this ring from starting
    // anything.
    Begin("FirstSteps");
}

TEST_F(QuestPlay, AMassacreBegunInAnotherBodyLeavesTheLoadoutAlone) {
    AfterFinishing({"FirstSteps", "TobinsCustomer", "HarbourRush"});
    ShopManager::Instance()->Give(Item(Sidearm));
    // Taken before the body is switched, so it holds the hero's own loadout with the sidearm in
    // it.
    const std::string loadout = StoredLoadout();
    PlayerManager::Instance()->SwitchPlayer(Content::BruteTemplate());
    Begin("CraneYard");
    // The quest runs, but in a borrowed body the weapon handout doesn't take place, so failing it
    // has nothing to give back.
    EXPECT_FALSE(Hub().MassacreTaskActive);

    Hub().QwestFailed(Quest("CraneYard"));
    EXPECT_EQ(StoredLoadout(), loadout);
    PlayerManager::Instance()->ResetPlayer();
}

TEST_F(QuestPlay, AMassacreHandsOutItsWeaponLocksTheSetAndGivesTheOldOneBackAtTheLastKill) {
    AfterFinishing({"FirstSteps", "TobinsCustomer", "HarbourRush"});
    ShopManager::Instance()->Give(Item(Sidearm));
    Begin("CraneYard");
    const auto& gun = dynamic_cast<GameItemWeapon&>(Item(QuestGun));
    // The slot comes from the gun's own type, and the same number is used at the end to see that
    // the old weapon returned to it.
    const int slot = Weapons().WeaponSet.FirstSlotOfType(WeaponController::GetTargetSlot(*gun.Weapon));
    EXPECT_EQ(Weapons().WeaponSet.WeaponInSlot(slot), Template(gun.Weapon));
    const Template own = Template(dynamic_cast<GameItemWeapon&>(Item(Sidearm)).Weapon);
    EXPECT_TRUE(Weapons().WeaponSet.Locked);
    EXPECT_FALSE(PlayerInteractionsManager::Instance()->InteractionsAllowed());
    EXPECT_TRUE(Scenes::FindObject("SearchProcessing_MassacreTask"));
    // The yard's owner comes out for it.
    EXPECT_TRUE(game.RunUntil(
        [] {
            return std::ranges::any_of(Scenes::FindAll<HumanoidStatusNPC>(),
                                       [](const auto& npc) { return npc->Faction == Faction::Boss; });
        },
        3s));

    const Vec3 marina = Content::City::At(Landmark::Marina).Position;
    game.PlacePlayerAt(marina, 0);
    game.Wait(2.5s);
    // Lowers the standing in the middle of the massacre; it has to read 0 once the quest is over.
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -6.0f);
    for (int victim = 0; victim < 8; ++victim) {
        const auto gang = People::All(Crowd::PurpleGang);
        BaseNPC& member =
            PoolManager::Instance()->GetFromPool(gang[victim % gang.size()], marina + Vec3{2.0f * (victim - 4), 0, 8});
        member.ChangeController(BaseNPC::NPCControllerType::Simple);
        game.RunFrames(2);
        member.StatusNpc->OnHit(DamageType::Bullet, Hero(), 10000, member.Object().Position(),
                                -member.Object().Forward());
        // Index 6 is the seventh kill. The status is read here because the eighth ends the quest.
        if (victim == 6) {
            EXPECT_TRUE(Quest("CraneYard").GetQwestStatus().ends_with("Killed  7/8"));
        }
    }
    ReadDialogs();
    Collect();
    EXPECT_TRUE(IsFinished("CraneYard"));
    EXPECT_EQ(Standing(Faction::Police), 0);
    EXPECT_FALSE(Weapons().WeaponSet.Locked);
    EXPECT_FALSE(Hub().MassacreTaskActive);
    // The stored loadout keeps the item's id under a key such as WeaponSlot2, while the live set
    // holds the weapon's template. Both have to be back.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().Weapons.at(fmt::format("WeaponSlot{}", slot)), Sidearm);
    EXPECT_EQ(Weapons().WeaponSet.WeaponInSlot(slot), own);
}

TEST_F(QuestPlay, LeavingForTheMenuMidQuestLeavesNothingOfItInTheNextGame) {
    AfterFinishing({"FirstSteps", "TobinsCustomer", "HarbourRush"});
    Begin("CraneYard");
    Begin("LifeguardLaps");
    ASSERT_TRUE(Hub().MassacreTaskActive);
    game.Tap("PauseButton");
    game.Tap("Pause/Exit");
    game.Tap("Yes");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    Scenes::Load("Game");
    ASSERT_TRUE(game.WaitForScene("Game"));
    game.Wait(1s);

    // Hub and Weapons look up their instance at each call, so these checks read the new game's
    // state, not a reference kept from before the exit.
    EXPECT_TRUE(Hub().ActiveQwests.empty());
    EXPECT_TRUE(IsOffered("CraneYard") && IsOffered("LifeguardLaps"));
    EXPECT_FALSE(Hub().MassacreTaskActive);
    EXPECT_FALSE(Weapons().WeaponSet.Locked);
    EXPECT_TRUE(Scenes::FindAll<QwestPoint>().empty());
}
