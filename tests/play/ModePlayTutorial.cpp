#include "content/arena/Arena.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/damage/HitEntity.h"
#include "game/characters/player/Player.h"
#include "game/core/quality/WaitingPanelController.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "play/ModePlay.h"

namespace Game {
namespace {

using State = ArenaTutorial::TutorialState;

/// What is wrong with the view at a round's start: it looks away from the sand's centre, its lens stands outside
/// the floor or within arm's reach of the hero, or something solid lies between the lens and his chest.
std::string FaultsOfTheView(const Vec3& feet, Player& hero) {
    const SceneObject& lens = Camera::Main()->Object();
    const Vec3 eye = lens.Position(), chest = feet + Vec3{0, 1.3f, 0};
    std::string faults;
    const float off = Angle(Flat(lens.Forward()), Flat(Content::Arena::Site - feet));
    if (off >= 30) faults += fmt::format(" looks {:.1f} deg off the centre;", off);
    const float out = Length(Flat(eye - Content::Arena::Site));
    if (out >= Content::Arena::Radius) faults += fmt::format(" lens {:.1f} m from the centre;", out);
    const float near = Distance(eye, chest);
    if (near < 1.5f) faults += fmt::format(" lens {:.2f} m from his chest;", near);
    for (const RayHit& hit : Physics::RaycastAll(eye, chest - eye, near, {LayerMask::All(), Triggers::Ignore})) {
        if (hit.Body() != hero.MainRigidbody()) faults += " " + hit.Object().Name + " in the way;";
    }
    return faults;
}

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

TEST_F(ModePlay, EveryRoundOfTheTrainingStartsWithTheViewOverTheSandFromBehindTheHero) {
    game.FramesPerSecond = 10;
    ArenaTutorial::State(State::ClickTutorial);
    WalkIntoTheHall();
    game.Tap("Modes/Training");
    ASSERT_TRUE(game.RunUntil([&] { return InTheArena() && game.CanTap("Continue"); }, 20s));
    EXPECT_EQ(FaultsOfTheView(Feet(), Hero()), "") << "first round";
    while (game.IsShown("Dialog/Card")) {
        game.Tap("Continue");
        game.Wait(0.3s);
    }

    // He walks back to the pit's wall and dies there, with his back to the sand.
    game.HoldStick("Move", {0, -1}, 3s);
    ASSERT_GT(Distance(Feet(), Content::Arena::EntryPoint().position), 4);
    KillTheHero();
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Result/Card/Again"); }, 5s));
    game.Tap("Result/Card/Again");

    // The round starts over as the first did: the coach speaks again two seconds in, and the world waits for him.
    ASSERT_TRUE(game.RunUntil([&] { return !Hero().IsDead() && game.CanTap("Continue"); }, 5s));
    EXPECT_EQ(FaultsOfTheView(Feet(), Hero()), "")
        << "after AGAIN, " << Distance(Feet(), Content::Arena::EntryPoint().position) << " m from the entry";
}

}
}
