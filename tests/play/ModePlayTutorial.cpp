#include "game/characters/damage/HitEntity.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "play/ModePlay.h"

namespace Game {
namespace {

using State = ArenaTutorial::TutorialState;

TEST_F(ModePlay, TheTrainingIsPointedOutFoughtWithTheCoachsAdviceAndWonAgainstThreeZombies) {
    // As the quest that leads to the arena sets it on the way in.
    ArenaTutorial::State(State::ClickTutorial);
    WalkIntoTheHall();
    EXPECT_TRUE(game.IsShown("Training/Finger"));
    EXPECT_FALSE(game.CanTap("Choose/Card/Fight"));
    EXPECT_FALSE(game.CanTap("Choose/Card/Leave"));

    game.Tap("Modes/Training");
    ASSERT_TRUE(game.RunUntil([&] { return InTheArena(); }, 10s));
    EXPECT_EQ(ArenaTutorial::State(), State::WinArena);

    // The coach speaks two seconds in.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Dialog/Card"); }, 4s));
    EXPECT_EQ(game.TextOf("Dialog/Actor"), "Coach Brann");
    while (game.IsShown("Dialog/Card")) {
        game.Tap("Continue");
        game.Wait(0.1s);
    }

    int felled = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (const Ref<HitEntity>& zombie : std::vector(Assets().TutorialEnemies->Entities)) {
                if (zombie && !zombie->IsDead()) {
                    Fell(*zombie);
                    ++felled;
                }
            }
            return game.IsShown("Result/Card/Title");
        },
        20s));
    EXPECT_EQ(felled, 3);
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    EXPECT_EQ(game.TextOf("Result/Card/Title"), "Victory");
    EXPECT_EQ(game.TextOf("Result/Card/Result"), "You beat the zombies");
    EXPECT_FALSE(game.CanTap("Result/Card/Again"));
    EXPECT_TRUE(game.IsShown("Leave/Finger"));

    game.Tap("Result/Card/Leave");
    ExpectBackInTheCity();
}

}
}
