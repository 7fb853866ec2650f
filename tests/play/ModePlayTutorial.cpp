#include "game/characters/damage/HitEntity.h"
#include "game/core/quality/WaitingPanelController.h"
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


TEST_F(ModePlay, OnASlowMachineTheCoachSpeaksOnceTheCoverLiftsAndTheHeroWalksWhenHeHasListened) {
    // Five frames a second: the cover after the arena's load lasts ten seconds, and the coach starts under it.
    game.FramesPerSecond = 5;
    ArenaTutorial::State(State::ClickTutorial);
    WalkIntoTheHall();
    game.Tap("Modes/Training");
    const Ref<WaitingPanelController> cover = WaitingPanelController::Instance();
    ASSERT_TRUE(cover);
    ASSERT_TRUE(game.RunUntil([&] { return InTheArena() && cover->IsActivate(); }, 10s));
    ASSERT_TRUE(game.RunUntil([&] { return !cover->IsActivate(); }, 30s));

    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Continue"); }, 4s)) << "The world stands still with no card, time scale " << Time::Scale();
    EXPECT_EQ(game.TextOf("Dialog/Actor"), "Coach Brann");
    while (game.IsShown("Dialog/Card")) {
        game.Tap("Continue");
        game.Wait(0.3s);
    }
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.CanTap("Fire"));
    const Vec3 before = Feet();
    game.HoldStick("Move", {0, 1}, 1s);
    EXPECT_GT(Distance(Feet(), before), 1);
}

}
}
