/*
 * Plays the game with the developer's tools on and checks what each tap does to the hero, the
 * purse, the quests and the screen. The DevToolsPlay fixture sets the development flag before the
 * world starts, while ReleaseStartPlay is a plain HeroPlayTest that leaves it alone and looks for
 * the tools' absence. A test finds a button by its widget path, taps it through the game driver
 * and reads the result from the game's own managers. Several of the TestTools buttons are toggles,
 * so those tests tap them again at the end and check that the hero is back under normal control.
 */
#include "DevToolsPlay.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Label.h"
#include "game/camera/CameraManager.h"
#include "game/characters/damage/EntityManager.h"
#include "game/characters/helpers/RealFixedJoint.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/characters/player/PlayerSetuper.h"
#include "game/characters/player/PlayerSetuperHelper.h"
#include "game/characters/powers/PlayerAbilityManager.h"
#include "game/core/devtools/DevelopmentTools.h"
#include "game/core/devtools/InterfaceTests.h"
#include "game/core/profile/BaseProfile.h"
#include "game/input/demo/AIController.h"
#include "game/input/panels/ControlsPanelManager.h"
#include "game/missions/dialogs/DialogManager.h"
#include "game/missions/events/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/missions/quests/QwestProfile.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/progression/ads/HelpfullAdsManager.h"
#include "game/progression/items/GameItemAbility.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/stats/LevelManager.h"
#include "game/progression/stats/UpgradeManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/UISetUpHelper.h"
#include "game/ui/map/MiniMap.h"
#include "game/vehicles/transformer/Transformer.h"

using namespace Game;

namespace {

constexpr int Sidearm = Content::ItemId::Of(WeaponNameList::Glock);
// These short paths name no layout, so a lookup serves whichever arrangement of the panel is up.
// The roulette test spells out Cheats/Wide or Cheats/Narrow where it has to tell the two apart.
constexpr std::array Cheats{"Cheats/Experience", "Cheats/Health", "Cheats/Stamina", "Cheats/Money",
                            "Cheats/Gems",       "Cheats/Weapon", "Cheats/Task",    "Cheats/Teleport"};

}

using ReleaseStartPlay = HeroPlayTest;

// The half second after the key is ample: with the tools on, the same key has killed the hero
// after 0.2 s, as the kill test below checks.
TEST_F(ReleaseStartPlay, ANormalStartShowsNoToolAndTheKillKeyDoesNothing) {
    EXPECT_FALSE(game.IsShown("Hud/Cheats"));
    EXPECT_FALSE(game.IsShown("Hud/DevTools"));
    game.TapKey(Keys::KeypadMinus);
    game.Wait(0.5s);
    EXPECT_TRUE(Hero().IsLive());
}

TEST_F(DevToolsPlay, CheatMoneyIsTakenByTheShop) {
    Counters::SetMoney(0);
    game.Tap("Cheats/Money");
    EXPECT_EQ(Counters::Money(), 1'000'000);
    // The weapon cheat pays a million as well, so the purse goes from 1,000,000 to 2,000,000
    // before the purchase.
    game.Tap("Cheats/Weapon");
    EXPECT_EQ(Counters::Money(), 2'000'000);

    // The price comes from the item itself, so the test survives a change of price. It must be
    // above zero, or the last check would pass without the shop having taken anything.
    const int price = Item(Sidearm).ShopVariables.price;
    ASSERT_GT(price, 0);
    Buy(Sidearm);
    EXPECT_TRUE(Shop().BoughtAlredy(Sidearm));
    EXPECT_EQ(Counters::Money(), 2'000'000 - price);
}

// The panel stands between the goods and the action arc: a button under it would answer neither a finger nor its key.
TEST_F(DevToolsPlay, TheCheatPanelLeavesTheRopeAndFlightFreeToTouchAndTheHeroTakesOff) {
    Ref<GameItemFly> flight;
    Ref<GameItemRope> rope;
    // Keeps the first flight item and the first rope item: a reference that is already filled is
    // not looked up again, and an item of another kind leaves it empty.
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (!flight) flight = item.As<GameItemFly>();
        if (!rope) rope = item.As<GameItemRope>();
    }
    ASSERT_TRUE(flight && rope);
    // Flight goes into slot 0 and the rope into slot 1, so both ability buttons stand beside the
    // panel at once, which is the crowded case.
    PlayerAbilityManager::AddAbility(*flight, 0);
    PlayerAbilityManager::AddAbility(*rope, 1);
    game.Wait(1.1s);
    for (const char* cheat : Cheats) EXPECT_TRUE(game.CanTap(cheat)) << cheat;
    EXPECT_TRUE(game.CanTap("OnGroundControls/ShootRope"));
    ASSERT_TRUE(game.CanTap("OnGroundControls/Fly"));

    // Take-off is by key, since the button was already shown to be free for a finger. Afterwards
    // the Fly button is looked for under FlightControls and no longer under OnGroundControls,
    // because the set of controls changes with the flight.
    game.TapKey("R");
    EXPECT_TRUE(game.RunUntil([] { return Hero().IsFlying(); }, 1s));
    EXPECT_TRUE(game.RunUntil([&] { return game.CanTap("FlightControls/Fly"); }, 2s));
}

// The chip buttons come up in the panel's band; a cheat button over one would leave the roulette out of reach.
TEST_F(DevToolsPlay, TheCheatPanelStepsAsideWhileTheRoulettesChipsAreUpAndBackAfter) {
    // Looks the widget up at each call, so the rectangle is that of the present layout and not of
    // one from before the panel moved. The widget has to exist, as the result is used unchecked.
    const auto rectOf = [&](std::string_view widget) { return game.Find(widget)->ScreenRect(); };
    // One spin on each roulette brings up both chip buttons together, the state in which the panel
    // has the least room.
    SurvivalRouletteController::Instance()->Spins(1);
    WaveRouletteController::Instance()->Spins(1);
    game.Wait(0.1s);
    for (const char* chips : {"RouletteChipsSurvival", "RouletteChipsWave"}) {
        ASSERT_TRUE(game.CanTap(chips)) << chips;
        EXPECT_FALSE(rectOf("Hud/Cheats").Intersects(rectOf(chips))) << chips;
    }
    EXPECT_FALSE(rectOf("Hud/Cheats").Intersects(rectOf("Crosshair")));
    // Stepping aside must not cost a button: all the cheats still answer in the narrow layout, and
    // the money cheat is tapped to prove that it works there too.
    for (const char* cheat : Cheats) EXPECT_TRUE(game.CanTap(cheat)) << cheat;
    Counters::SetMoney(0);
    game.Tap("Cheats/Money");
    EXPECT_EQ(Counters::Money(), 1'000'000);

    // The roulettes are emptied one after the other. With the wave roulette still holding a spin
    // the wide layout has to stay away; only when both are at 0 does it return and the narrow one
    // go.
    SurvivalRouletteController::Instance()->Spins(0);
    game.Wait(0.1s);
    EXPECT_FALSE(game.IsShown("Cheats/Wide/Money"));
    WaveRouletteController::Instance()->Spins(0);
    game.Wait(0.1s);
    EXPECT_TRUE(game.CanTap("Cheats/Wide/Money"));
    EXPECT_FALSE(game.IsShown("Cheats/Narrow/Money"));
}

// Starting 10 below the maximum, a full cheat would reach 2,147,999,990, which is more than the
// 2,147,483,647 a 32-bit int can hold. The sum therefore has to be limited before it is stored in
// one, and the purse ends at 2,147,000,000 exactly.
TEST_F(DevToolsPlay, CheatMoneyStopsAtThePursesMaximum) {
    Counters::SetMoney(Counters::MoneyMaxValue - 10);
    game.Tap("Cheats/Money");
    EXPECT_EQ(Counters::Money(), 2'147'000'000);
}

TEST_F(DevToolsPlay, CheatsGiveGemsLevelsHealthAndStamina) {
    // The starting gems are not set by the test, so the gain is measured against what was there.
    const int gems = Counters::Gems();
    game.Tap("Cheats/Gems");
    EXPECT_EQ(Counters::Gems(), gems + 10'000);

    // A million points of experience reach well past the first levels, with no bonus for the VIP level.
    Counters::SetVipLevel(3);
    game.Tap("Cheats/Experience");
    EXPECT_GT(Counters::Level(), 10);
    EXPECT_GT(Counters::UpgradePoints(), 0);
    // Level 20 is an achievement, whose reward panel holds the game until it is collected.
    game.Wait(0.1s);
    if (game.CanTap("Collect")) game.Tap("Collect");

    // The cheat raises the maximum along with the current health; with the old maximum a million
    // could not stand.
    game.Tap("Cheats/Health");
    EXPECT_FLOAT_EQ(Hero().Health.Max, 1'000'000);
    EXPECT_FLOAT_EQ(Hero().Health.Current, 1'000'000);

    // Lowered first, so that the refill has something to fill.
    Stamina() = 40;
    game.Tap("Cheats/Stamina");
    EXPECT_FLOAT_EQ(Stamina(), Hero().stats.stamina.Max);

    game.Tap("Cheats/Task");  // No quest is marked, so this only leaves a debug line.
    EXPECT_TRUE(Hero().IsLive());

    // After a switch of body the cheats act on the body that is played, not on the hidden one.
    game.Tap("TestTools/Body");
    Player& giant = *PlayerManager::Instance()->Player;
    // Without a real change of body the checks below would only repeat those on the hero and pass
    // for the wrong reason.
    ASSERT_NE(Ref<Player>(giant), PlayerManager::Instance()->DefaulPlayer);
    game.Tap("Cheats/Health");
    EXPECT_FLOAT_EQ(giant.Health.Current, 1'000'000);
    // Written straight into the giant's own stats, so the refill can only be seen if the cheat
    // reaches this body.
    giant.stats.stamina.Current = 5;
    game.Tap("Cheats/Stamina");
    EXPECT_FLOAT_EQ(giant.stats.stamina.Current, giant.stats.stamina.Max);
    game.Tap("TestTools/Body");
}

// The cheat acts on the marked quest. This one has a single task, so finishing the task finishes
// the quest too, and its name, its reward and the cleared mark can be checked after one tap.
TEST_F(DevToolsPlay, TheTaskCheatFinishesTheMarkedQuestsTaskAndThenTheQuestWithItsReward) {
    GameEventManager& hub = *GameEventManager::Instance();
    const auto quest = std::ranges::find(hub.allQwests, "FirstSteps", [](const auto& q) { return q->Name; });
    ASSERT_NE(quest, hub.allQwests.end());
    hub.StartQwest(**quest);
    ASSERT_EQ(hub.MarkedQwest.Get(), &**quest);
    ASSERT_EQ((*quest)->currentTask->NextTask, nullptr) << "a quest of one task";
    // Starting the quest may bring up an advertisement and a dialog, and both are cleared before
    // the cheat is tapped. The 60 taps are a ceiling, so a dialog that never ends fails the test
    // instead of hanging it.
    if (game.IsShown("CloseAd")) game.Tap("CloseAd");
    for (int line = 0; line < 60 && DialogManager::Instance()->IsPlaying(); ++line) game.Tap("Continue");

    // Read after the dialogs and right before the cheat, so that the growth belongs to the
    // finished quest.
    const int money = Counters::Money();
    game.Tap("Cheats/Task");
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("FirstSteps"));
    EXPECT_GT(Counters::Money(), money);
    EXPECT_FALSE(hub.MarkedQwest);
}

TEST_F(DevToolsPlay, TheTeleportLandsOnTheGroundUnderThePinAndNowhereElse) {
    MiniMap& map = *MiniMap::Instance();
    const Vec3 start = game.PlayerPosition();
    const Vec3 pin = start + Vec3{30, 0, 12};
    // The pin hangs 40 metres above the ground. The hero is expected within 1.5 metres of his
    // starting height, so the landing height must come from the ground below and not from the pin.
    map.UserMark->SetPosition(pin + Vec3{0, 40, 0});
    map.UserMark->SetActive(true);
    game.Tap("Cheats/Teleport");
    game.Wait(0.5s);
    EXPECT_NEAR(game.PlayerPosition().x, pin.x, 0.5f);
    EXPECT_NEAR(game.PlayerPosition().z, pin.z, 0.5f);
    EXPECT_NEAR(game.PlayerPosition().y, start.y, 1.5f);

    // Far out beyond the island and its sea floor there is nothing to land on.
    const Vec3 before = game.PlayerPosition();
    map.UserMark->SetPosition({20'000, 0, 20'000});
    game.Tap("Cheats/Teleport");
    // A refused teleport leaves him where he stood. The half metre allowed below is for settling,
    // nothing near the 20,000 he would otherwise have gone.
    game.Wait(0.2s);
    EXPECT_LT(Length(game.PlayerPosition() - before), 0.5f);
}

TEST_F(DevToolsPlay, TheKillButtonAndKeyKillTheHero) {
    EXPECT_TRUE(game.IsShown("DevTools/FrameRate"));
    // Long enough for both readouts to have a full measurement: one second for the corner's and
    // two half seconds for the label's.
    game.Wait(1.5s);
    // Pictures are taken only when the variable names a folder; an ordinary run skips the block.
    // The last resize sets 1920 by 1080 again for the checks that follow.
    if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
        game.Resize(1920, 1080);
        game.Wait(0.2s);
        game.Screenshot(std::filesystem::path(folder) / "hud-1920.png");
        game.Resize(1440, 1080);
        game.Wait(0.2s);
        game.Screenshot(std::filesystem::path(folder) / "hud-4x3.png");
        game.Resize(2520, 1080);
        game.Wait(0.2s);
        game.Screenshot(std::filesystem::path(folder) / "hud-21x9.png");
        game.Resize(1920, 1080);
    }
    // Measured over half seconds, so a frame more or less in one of them makes two.
    int rate = 0;
    EXPECT_EQ(std::sscanf(game.Find("DevTools/FrameRate")->Object().Get<Label>()->Text.c_str(), "%d FPS", &rate), 1);
    // For example, 31 frames counted in half a second read as 62, whereas one frame too many over
    // a whole second reads as 61. Hence 2 is allowed here and 1 below.
    EXPECT_NEAR(rate, 60, 2);
    EXPECT_NEAR(std::stoi(Scenes::Find<DebugController>()->Readout()), 60, 1) << "the corner's, over a second";

    game.Tap("DevTools/Kill");
    game.Wait(0.2s);
    EXPECT_FALSE(Hero().IsLive());

    // The hero is dead after the button, so the key needs a new game. The flag is set between the
    // restart and the start, the same order as in the fixture's SetUp, because the tools come with
    // the start.
    game.Restart();
    Device::Current().IsDevelopmentBuild = true;
    game.StartInWorld();
    game.TapKey(Keys::KeypadMinus);
    game.Wait(0.2s);
    EXPECT_FALSE(Hero().IsLive());
}

// Money is earned and saved first, so that the wipe has something to forget. The read afterwards
// falls back to -1, so the 0 it must find is a value stored anew and not the fallback.
TEST_F(DevToolsPlay, TheWipeForgetsEverythingAndBeginsTheFirstRunAgain) {
    game.Tap("Cheats/Money");
    Counters::Instance()->SaveAllInfoValues();
    ASSERT_TRUE(Settings::Has("v1_3_MoneyPlayerInfo"));

    game.Tap("DevTools/Wipe");
    ASSERT_TRUE(game.WaitForScene("PerformanceDetecting"));
    // What the menu reads afresh it stores again as its default.
    EXPECT_EQ(BaseProfile::ResolveValue("MoneyPlayerInfo", -1), 0);
    EXPECT_FALSE(BaseProfile::ResolveValue("PPConfirmed", false));
}

TEST_F(DevToolsPlay, TheDummyCountsTheBlowsItTakesInWindowsOfTenSecondsAndNeverDies) {
    DPSMeter& dummy = *Scenes::Find<DPSMeter>();
    const float health = dummy.Health.Current;
    // Near enough for one short burst to land; the hero's own shots are what the dummy has to
    // count.
    game.PlacePlayerAt(Content::Landmark::StartSquare, {-3, 0, 5});
    game.Hold("Fire", 0.1s);
    ASSERT_TRUE(game.RunUntil([&] { return dummy.Damage() > 0; }, 2s));
    EXPECT_TRUE(dummy.TimerStarted);
    EXPECT_FALSE(dummy.IsDead());
    // The blow is counted as damage and the health is left as it was, which is how the dummy can
    // take any number of them.
    EXPECT_FLOAT_EQ(dummy.Health.Current, health);

    // The window closes ten seconds after the first blow, and the next one begins empty.
    ASSERT_TRUE(game.RunUntil([&] { return dummy.Damage() == 0; }, 11s));
    // The timer is still running although the count is back at 0: the next window follows without
    // waiting for a new blow.
    EXPECT_TRUE(dummy.TimerStarted);
}

TEST_F(ReleaseStartPlay, ANormalStartPlacesNoDummyAndNoDevelopmentRow) {
    // Inactive objects are searched too, so a tool that was placed and merely switched off would
    // be found and fail the test.
    EXPECT_FALSE(Scenes::Find<DPSMeter>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<PlayerKiller>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<ClearPrefsButton>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<FPSCounter>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<TestUI>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<CameraSwitch>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<LevelReset>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<TestItemSystem>(Inactive::Include));
    EXPECT_FALSE(Scenes::Find<PrefabsSetuper>(Inactive::Include));
}

TEST_F(DevToolsPlay, ThePointingManKeepsHisArmOnTheHeroWhereverHeGoes) {
    const RealFixedJoint& joint = *Scenes::Find<RealFixedJoint>();
    // Out of reach the elbow stays bent, and the forearm is what points.
    const auto aimError = [&] {
        // The angle is taken at the elbow, between the line to the hand and the line to the hero.
        // It is 0 when the forearm points straight at him, however far the hand falls short.
        const Vec3 elbow = joint.Forearm->Position();
        return Angle(joint.Hand->Position() - elbow, joint.Target->Position() - elbow);
    };
    for (const Vec3& offset : {Vec3{0, 0, 0}, Vec3{7, 0, 4}, Vec3{-2, 0, 9}}) {
        game.PlacePlayerAt(Content::Landmark::StartSquare, offset);
        // The arm is given time to swing round after each jump, since it is the settled aim that
        // is measured.
        game.Wait(2s);
        EXPECT_LT(aimError(), 12) << offset.x;
    }
}

// The hurt button deals 25 points of instant damage, less the share his defence takes: with a
// defence of 0.2 he would lose 25 * 0.8 = 20.
TEST_F(DevToolsPlay, TheTestToolsHurtAndFellTheHeroAndLetTheOffersComeAtOnce) {
    const float health = Hero().Health.Current;
    game.Tap("TestTools/Hurt");
    // He heals a little in the frame of the tap.
    EXPECT_NEAR(Hero().Health.Current, health - 25 * (1 - Hero().Defence.GetValue(DamageType::Instant)), 0.1f);

    game.Tap("TestTools/Fell");
    game.Wait(0.2s);
    EXPECT_TRUE(IsDown());
    // The fall has to end by itself, and the next taps need him on his feet. Fifteen seconds is
    // the limit, not the expected time.
    ASSERT_TRUE(game.RunUntil([&] { return IsStanding(); }, 15s)) << "he gets up again";

    // Given a length other than 0 first, so that the button's effect can be seen.
    HelpfullAdsManager::Instance()->HelpTimerLength = 120;
    game.Tap("TestTools/Offers");
    EXPECT_FLOAT_EQ(HelpfullAdsManager::Instance()->HelpTimerLength, 0);

    // After a switch of body they hurt the body that is played, not the hidden hero.
    game.Tap("TestTools/Body");
    Player& giant = *PlayerManager::Instance()->Player;
    ASSERT_NE(Ref<Player>(giant), PlayerManager::Instance()->DefaulPlayer);
    // Both healths are read before the tap: the giant's must drop while the hidden hero's stays
    // exactly the same.
    const float heros = PlayerManager::Instance()->DefaulPlayer->Health.Current, giants = giant.Health.Current;
    game.Tap("TestTools/Hurt");
    EXPECT_LT(giant.Health.Current, giants);
    EXPECT_FLOAT_EQ(PlayerManager::Instance()->DefaulPlayer->Health.Current, heros);
    game.Tap("TestTools/Body");
}

TEST_F(DevToolsPlay, TheHeroTakesTheSecondModelWithHisMountsAndWalksInIt) {
    // Held as a plain reference across the switch. That works because the suit is only made
    // inactive, and it is looked at again below.
    SceneObject& suit = *Motor().CharacterModel;
    game.Tap("TestTools/Model");
    SceneObject& trainee = *Motor().CharacterModel;
    ASSERT_NE(&trainee, &suit);
    EXPECT_FALSE(suit.IsActive());
    // The hero's hips must be those of the new skeleton; with the old ones, whatever follows his
    // hips would follow a hidden model.
    EXPECT_EQ(Hero().GetHips(), trainee.Find("metarig/hips"));
    // Looks for the two mounts of the right hand and the one of the left by their full bone paths.
    // True for the trainee and false for the suit means that the mounts were moved over and not
    // copied.
    const auto mountsOn = [](const SceneObject& model) {
        const std::string right = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R/";
        const std::string left = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L/";
        return model.Find(right + "WeaponsPlaceholder") && model.Find(right + "HookPlaceholder") &&
               model.Find(left + "LeftWeaponsPlaceholder");
    };
    EXPECT_TRUE(mountsOn(trainee));
    EXPECT_FALSE(mountsOn(suit));
    if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
        game.Wait(0.5s);
        game.Screenshot(std::filesystem::path(folder) / "second-model.png");
    }

    // The animator now moves the new skeleton: the legs swing as he walks.
    SceneObject& thigh = *trainee.FindDeep("thigh.L");
    // The start is noted so that the walk can be proved as well as the swing: legs could move on
    // the spot, and a hero could slide with stiff legs.
    const Vec3 start = Feet();
    std::vector<float> swings;
    auto finger = game.PushStick("Move", {0, 1});
    // One sample a frame over 60 frames. The spread between the lowest and the highest is judged,
    // so it doesn't matter at which point of a stride the sampling begins.
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames();
        swings.push_back(thigh.LocalRotation().x);
    }
    finger.Lift();
    EXPECT_GT(Length(Feet() - start), 2);
    const auto [low, high] = std::ranges::minmax(swings);
    EXPECT_GT(high - low, 0.1f);

    // Back into a figure of the hero; the trainee's goes.
    game.Tap("TestTools/Model");
    EXPECT_NE(Motor().CharacterModel.Get(), &trainee);
    EXPECT_TRUE(mountsOn(*Motor().CharacterModel));
    // The old model is looked for one frame after the switch, not in the middle of it.
    game.RunFrames();
    EXPECT_FALSE(Scenes::FindObject("Player/ModelTrainee(Clone)"));
}

TEST_F(DevToolsPlay, TheRobotTakesARoadRobotsFigureAndFoldingModelAndChangesFormInThem) {
    // Level and gems are raised first so that the shop will sell the robot.
    Counters::SetLevel(3);
    Counters::SetGems(1'000);
    Buy(Content::ItemId::Robot);
    game.Tap("Equip");
    LeaveShop();
    game.PlacePlayerAt(Content::Landmark::Lawn);
    game.Wait(1s);
    ASSERT_TRUE(Hero().Transformer);
    Transformer& robot = *Hero().Transformer;
    // The figure is held as a plain reference and the folding model as a Ref, because they end
    // differently: the figure is kept and hidden, while the folding model is destroyed, and a Ref
    // turns false when its object is gone.
    SceneObject& own = *robot.robotModel;
    const Ref<SceneObject> ownFolding = robot.transformationModel;

    game.Tap("TestTools/Model");
    SceneObject& road = *robot.robotModel;
    ASSERT_NE(&road, &own);
    EXPECT_EQ(Motor().CharacterModel.Get(), &road);
    EXPECT_FALSE(own.IsActive());
    game.RunFrames();
    EXPECT_FALSE(ownFolding) << "the old folding model goes at once";
    SceneObject& roadFolding = *robot.transformationModel;
    EXPECT_EQ(roadFolding.Name, "RoadRobotFoldingModel(Clone)");
    EXPECT_FALSE(roadFolding.IsActive());
    // The animator has to be the new folding model's, or the change of form would drive a model
    // that no longer exists.
    EXPECT_EQ(&robot.transformAnimator->Object(), &roadFolding);
    if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
        game.Wait(0.5s);
        game.Screenshot(std::filesystem::path(folder) / "road-robot.png");
    }

    // The change plays the new folding model and ends in the new figure; the robot's own stays hidden throughout.
    game.Tap("OnGroundControls/Transformation");
    ASSERT_TRUE(robot.transformating);
    // During the change the folding model stands in for the figure, so one must appear and the
    // other must be hidden at the same moment.
    ASSERT_TRUE(game.RunUntil([&] { return roadFolding.IsActive(); }, 1s));
    EXPECT_FALSE(road.IsActive());
    ASSERT_TRUE(game.RunUntil([] { return PlayerInteractionsManager::Instance()->inVehicle; }, 5s));
    // In car form the button can still be tapped but must do nothing: the figure is out of sight,
    // and the same road robot has to be there when he changes back.
    EXPECT_TRUE(game.CanTap("TestTools/Model"));
    game.Tap("TestTools/Model");
    EXPECT_EQ(robot.robotModel.Get(), &road) << "no switch in car form";
    game.Tap("Car/Transformation");
    ASSERT_TRUE(game.RunUntil([&] { return !robot.transformating; }, 5s));
    EXPECT_EQ(robot.currentForm, TransformerForm::Robot);
    EXPECT_TRUE(road.IsActive());
    EXPECT_FALSE(roadFolding.IsActive());
    EXPECT_FALSE(own.IsActive());

    // And back into the robot's own livery, the road robot's models dropped.
    game.Tap("TestTools/Model");
    // Compared by name and not by address, since the models in his own livery may be new copies.
    EXPECT_EQ(robot.transformationModel->Name, "RobotFoldingModel(Clone)");
    EXPECT_EQ(robot.robotModel->Name, "RobotFigure(Clone)");
    game.RunFrames();
    EXPECT_FALSE(Scenes::FindObject("RobotPlayer(Clone)/RoadRobotFigure(Clone)"));
    EXPECT_FALSE(Scenes::FindObject("RobotPlayer(Clone)/RoadRobotFoldingModel(Clone)"));
}

TEST_F(DevToolsPlay, TheBodyButtonSwitchesToTheGiantAndBackAndTheDoorsStayForABodyThatDoesNotTransform) {
    // Upgrade tabs kept on the interface root go to the upgrades whenever a body is set up.
    UpgradeManager& upgrades = *UpgradeManager::Instance();
    // A copy, because the switch of body replaces the list in the upgrades. The full set is needed
    // again further down.
    const std::vector<UpgradePanel> allTabs = upgrades.Panels;
    ASSERT_GE(allTabs.size(), 2u);
    UISetUpHelper& tabs = UIGame::Instance()->Object().Add<UISetUpHelper>();
    // A single tab, and the last one, so that a list of one after the switch can only have come
    // from here.
    tabs.Panels = {allTabs.back()};

    game.Tap("TestTools/Body");
    ASSERT_FALSE(PlayerManager::Instance()->IsOriginalPlayer());
    ASSERT_EQ(upgrades.Panels.size(), 1u);
    EXPECT_EQ(upgrades.Panels[0].type, allTabs.back().type);
    // The switch back hands over the tabs once more, so the full set has to be in place before it;
    // with one tab left here the size check at the end would fail.
    tabs.Panels = allTabs;
    EXPECT_FALSE(game.IsShown("OnGroundControls/Transformation"));

    // A body with transformation panels shows its button in their place, and on those panels only.
    PlayerSetuperHelper& giant = *PlayerManager::Instance()->Player->Object().Get<PlayerSetuperHelper>();
    giant.TransformationControlsPanels = {ControlsType::Car, ControlsType::Tank};
    // The interface is set up again directly for the giant, whose panels have just changed.
    // Tapping the body button would leave him instead.
    PlayerSetuper::SetUpUI(giant, PlayerManager::Instance()->GetDefaultHelper());
    EXPECT_TRUE(game.IsShown("OnGroundControls/Transformation"));
    // Reads the control's own switch and not whether it is on screen, as the panels for vehicles
    // are not up while the hero is on foot.
    const auto panelHas = [](ControlsType kind, const char* control) {
        return ControlsPanelManager::Instance()->GetControlPanel(kind).Find(control)->IsActiveSelf();
    };
    for (const auto& [kind, transforms] :
         {std::pair{ControlsType::Car, true}, {ControlsType::Tank, true}, {ControlsType::Moto, false}}) {
        EXPECT_EQ(panelHas(kind, "Transformation"), transforms) << EnumName(kind);
        EXPECT_FALSE(panelHas(kind, "GetOutButton")) << EnumName(kind);
    }

    // Emptied before the switch back, so that nothing of the test's own setting remains on the
    // giant.
    giant.TransformationControlsPanels.clear();
    game.Tap("TestTools/Body");
    EXPECT_TRUE(PlayerManager::Instance()->IsOriginalPlayer());
    EXPECT_EQ(upgrades.Panels.size(), allTabs.size());
    EXPECT_FALSE(game.IsShown("OnGroundControls/Transformation"));
    EXPECT_FALSE(panelHas(ControlsType::Car, "Transformation"));
    ExpectNormalControl();
}

TEST_F(DevToolsPlay, TheMimicPutsTheHerosPoseOnThePointingMan) {
    const auto& man = *Scenes::FindObject("PointingMan");
    // Crouched, he holds still for the copy.
    auto finger = game.Press("Crouch");
    // A second lets him settle into the crouch, a pose plainly different from standing.
    game.Wait(1s);
    game.Tap("TestTools/Mimic");
    finger.Lift();
    const SceneObject& hero = *Motor().CharacterModel;
    // Rotations are compared relative to the parent bone, so it makes no difference where the two
    // stand or which way they face.
    for (const char* bone : {"thigh.L", "shin.R", "spine"}) {
        EXPECT_LT(Angle(man.FindDeep(bone)->LocalRotation(), hero.FindDeep(bone)->LocalRotation()), 1) << bone;
    }
}

TEST_F(DevToolsPlay, TheDemonstrationWalksTheHeroToThePinAndFightsWhoeverStandsThere) {
    MiniMap& map = *MiniMap::Instance();
    game.Tap("TestTools/Demo");
    // While the demonstration runs, the hero's own component is off and the AIController on the
    // same object moves him.
    ASSERT_FALSE(Hero().IsEnabled());
    const AIController& demo = *Hero().Object().Get<AIController>();

    // Eight metres ahead and three to the right, about 8.5 in all, so he has to turn as well as
    // walk. The mark hangs 40 metres up, hence the distance is measured flat.
    const Vec3 pin = Feet() + Hero().Object().Forward() * 8.f + Hero().Object().Right() * 3.f;
    map.UserMark->SetPosition(pin + Vec3{0, 40, 0});
    map.UserMark->SetActive(true);
    ASSERT_TRUE(game.RunUntil([&] { return Length(Flat(Feet() - pin)) < 1.5f; }, 10s)) << Length(Flat(Feet() - pin));

    // The dummy, pinned, is walked up to and struck. Unlike people it is not listed among those who can be fought.
    DPSMeter& dummy = *Scenes::Find<DPSMeter>();
    // Registered by hand so that the demonstration can choose the dummy as an enemy at all.
    EntityManager::Instance()->Register(dummy);
    map.UserMark->SetPosition(dummy.Object().Position() + Vec3{0, 40, 0});
    // The choice must come within a second of moving the pin; only then is he given ten seconds to
    // walk up and strike.
    ASSERT_TRUE(game.RunUntil([&] { return demo.Enemy() == Ref<HitEntity>(dummy); }, 1s));
    EXPECT_TRUE(game.RunUntil([&] { return dummy.Damage() > 0; }, 10s));

    game.Tap("TestTools/Demo");
    EXPECT_TRUE(Hero().IsEnabled());
    ExpectNormalControl();
}

TEST_F(DevToolsPlay, ThePuppetIsPushedStraightAlongTheCamerasGroundByTheStickAndFasterWhenSprinting) {
    game.Tap("TestTools/Puppet");
    ASSERT_FALSE(Hero().IsEnabled());
    // The camera's direction is flattened before it is normalised, so a camera that looks down
    // doesn't shorten the push.
    const Vec3 ahead = Normalized(Flat(CameraManager::Instance()->RenderCamera->Object().Forward()));

    // A tenth of a metre a physics step: five metres in a second at a full push, and half as far again sprinting.
    for (const auto& [sprinting, metres] : {std::pair{false, 5.f}, {true, 7.5f}}) {
        const Vec3 start = Hero().Object().Position();
        // Empty on the walking round, so Sprint is pressed and lifted only on the second.
        std::optional<Hands::Finger> sprint;
        if (sprinting) sprint = game.Press("Sprint");
        game.HoldStick("Move", {0, 1}, 1s);
        if (sprint) sprint->Lift();
        const Vec3 moved = Flat(Hero().Object().Position() - start);
        // The allowance keeps the two rounds apart: at most 5.6 metres walking against at least
        // 6.9 sprinting. The 0.95 in the next two checks is a cosine, about 18 degrees off the
        // line.
        EXPECT_NEAR(Length(moved), metres, 0.6f) << sprinting;
        EXPECT_GT(Dot(Normalized(moved), ahead), 0.95f) << sprinting;
        EXPECT_GT(Dot(Hero().Object().Forward(), ahead), 0.95f) << "he faces where he goes";
    }

    // Puppet and demonstration both need the hero's component, and the puppet has switched it off.
    // The second tool must then stay off, or two would move him at once.
    game.Tap("TestTools/Demo");
    EXPECT_FALSE(Hero().Object().Get<AIController>()->IsEnabled()) << "the demonstration waits for the hero";
    game.Tap("TestTools/Puppet");
    EXPECT_TRUE(Hero().IsEnabled());
    ExpectNormalControl();
}
