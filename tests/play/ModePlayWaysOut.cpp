#include "content/arena/Arena.h"
#include "game/modes/GameModeManager.h"
#include "play/ModePlay.h"

namespace Game {
namespace {

TEST_F(ModePlay, LeavingTheHallBeforeAFightBringsTheHeroOutAndStartsNothing) {
    WalkIntoTheHall();
    game.Tap("Choose/Card/Leave");
    ExpectBackInTheCity();
    EXPECT_FALSE(game.IsShown("Choose/Card/Fight"));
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

}
}
