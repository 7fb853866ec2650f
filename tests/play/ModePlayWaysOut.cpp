#include "content/arena/Arena.h"
#include "engine/platform/Settings.h"
#include "game/modes/ArenaScores.h"
#include "game/modes/GameModeManager.h"
#include "game/world/doors/DoorAnimator.h"
#include "play/ModePlay.h"

namespace Game {
namespace {

TEST_F(ModePlay, LeavingTheHallBeforeAFightBringsTheHeroOutAndStartsNothing) {
    WalkIntoTheHall();
    game.Tap("Choose/Card/Leave");
    ExpectBackInTheCity();
    EXPECT_FALSE(game.IsShown("Choose/Card/Fight"));
    WalkIntoTheHall();
}

TEST_F(ModePlay, TheHallsOwnDoorInTheMiddleOfAFightEndsItAndLeavesNothingOfTheArena) {
    WalkIntoTheHall();
    Fight("Waves");
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 2; }, 4s));
    ASSERT_TRUE(game.CanTap("LeaveRoom"));
    game.Tap("LeaveRoom");
    ExpectBackInTheCity();
    EXPECT_FALSE(game.IsShown("ArenaReadout/Info"));
}

// Each kill brings up the combo meter under the stars; the way out must not lie beneath it.
TEST_F(ModePlay, TheHallsDoorStaysClearOfTheComboMeterThatTheKillsBringUp) {
    WalkIntoTheHall();
    Fight("Waves");
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 1; }, 4s));
    ClearTheWave();
    ASSERT_TRUE(game.IsShown("ComboMeter"));
    EXPECT_FALSE(game.Find("LeaveRoom")->ScreenRect().Intersects(game.Find("ComboMeter")->ScreenRect()));
    EXPECT_FALSE(game.Find("LeaveRoom")->ScreenRect().Intersects(game.Find("ArenaReadout")->ScreenRect()));
    ASSERT_TRUE(game.CanTap("LeaveRoom"));
    game.Tap("LeaveRoom");
    ExpectBackInTheCity();
}

// A round takes him far from the door's volume; each way out sets him down before the gate, where it opens again.
TEST_F(ModePlay, AHeroWhoLeftARoundByEitherWayOutWalksInThroughTheGateAgainAndFights) {
    WalkIntoTheHall();
    Fight("Waves");
    ASSERT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 1; }, 4s));
    game.Tap("LeaveRoom");
    ExpectBackInTheCity();

    WalkIntoTheHall();
    Fight("Survival");
    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Leave"); }, 3s));
    game.Tap("Result/Card/Leave");
    ExpectBackInTheCity();
    // It closed behind him once he was carried off to the sand.
    EXPECT_TRUE(Scenes::Find<RoomAnimatableDoor>()->IsFullClose());

    WalkIntoTheHall();
    Fight("Waves");
    EXPECT_TRUE(game.RunUntil([] { return EnemiesAlive() >= 1; }, 6s));
}

TEST_F(ModePlay, LeavingForTheMenuInTheMiddleOfAWaveGameKeepsTheWaveReachedAndUnloadsTheArena) {
    WalkIntoTheHall();
    Fight("Waves");
    ClearTheWave();
    ClearTheWave();
    EXPECT_EQ(game.TextOf("ArenaReadout/Info"), "3 Wave");

    game.Tap("PauseButton");
    game.Tap("Pause/Exit");
    game.Tap("Yes");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_EQ(Settings::GetFloat(ArenaWave::WaveResultKey), 2);
    EXPECT_FALSE(Scenes::IsLoaded(Content::Arena::SceneName));
    EXPECT_FALSE(Manager::IsActivated());
    EXPECT_EQ(ObjectsAtTheArena(), 0);
}

}
}
