/*
 * Plays one quest, the arena invitation, from its start ring to the completion panel in a single
 * long run. Each stage is reached by the player's own input, and after each the quest's task text,
 * the ArenaTutorial state or both are checked, since the two have to move together. The steps
 * build on one another and can't be reordered: the door opens the mode choice, the win grants the
 * spin, the spin unlocks the close button, and closing the roulette ends both tutorial and quest.
 * The spin count taken before the win is the baseline for the later checks.
 */
#include "QuestPlay.h"

#include "content/arena/ArenaModes.h"
#include "content/city/CityPlaces.h"
#include "engine/platform/Settings.h"
#include "engine/ui/controls/Slider.h"
#include "game/characters/damage/HitEntity.h"
#include "game/missions/quests/QwestPoints.h"
#include "game/modes/ArenaTutorial.h"
#include "game/modes/GameModeManager.h"
#include "game/modes/ui/GameModeUI.h"
#include "game/modes/roulette/RouletteController.h"
#include "game/modes/roulette/RoulettePanel.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/world/doors/ClosedRoom.h"
#include "game/world/doors/DoorAnimator.h"

using namespace Game;
using Content::Landmark;
using State = ArenaTutorial::TutorialState;

TEST_F(QuestPlay, TheArenaInvitationLeadsThroughTheTrainingToAFreeSpinOfTheRouletteAndEndsWithItsBackButton) {
    AfterFinishing({"FirstSteps"});
    ASSERT_TRUE(IsOffered("ArenaInvite"));
    Begin("ArenaInvite");
    EXPECT_EQ(TaskOf("ArenaInvite"), "Walk in through the arena's gate");
    UIMarkManager& marks = *UIMarkManager::Instance();
    ASSERT_TRUE(marks.TargetStaticMark());
    EXPECT_LT(Distance(marks.TargetStaticMark()->Position(), Content::City::At(Landmark::Arena).Position), 0.5f);

    // Walking past the ring is not enough: only the hall moves the quest on.
    WalkInto(Content::City::At(Landmark::Arena).Position);
    EXPECT_EQ(TaskOf("ArenaInvite"), "Walk in through the arena's gate");
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    // The ring went back to the pool, and with it the arrow's target: no arrow to wherever the pool keeps it.
    const Ref<SceneObject> aim = marks.TargetStaticMark();
    // A hidden arrow passes as it is. A visible one needs a live target within half a unit of the
    // arena.
    if (marks.m_StaticMark.mark->Object().IsActiveSelf()) {
        ASSERT_TRUE(aim && aim->IsActive());
        EXPECT_LT(Distance(aim->Position(), Content::City::At(Landmark::Arena).Position), 0.5f);
    }

    const RoomAnimatableDoor& door = *Scenes::Find<RoomAnimatableDoor>();
    const Vec3 front = door.Object().TransformPoint({0, 0, -5});
    // The start lies five units out on the door's local negative z, and the yaw is worked out from
    // there to the door, so pushing the stick forward leads into it whichever way the door is
    // turned.
    game.PlacePlayerAt(front, Yaw(door.Object().Position() - front));
    game.HoldStick("Move", {0, 1}, 0.6s);
    ASSERT_TRUE(game.RunUntil([&] { return ClosedRoom::Current() == door.m_closedRoom; }, 10s));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("Modes/Training"); }, 3s));
    EXPECT_EQ(ArenaTutorial::State(), State::ClickTutorial);
    EXPECT_EQ(TaskOf("ArenaInvite"), "Choose the training");
    EXPECT_TRUE(Scenes::FindAll<QwestPoint>().empty()) << "The ring went back to the pool";
    EXPECT_TRUE(game.IsShown("Training/Finger"));

    game.Tap("Modes/Training");
    ASSERT_TRUE(game.RunUntil([] { return ArenaTutorial::State() == State::WinArena; }, 10s));
    EXPECT_EQ(TaskOf("ArenaInvite"), "Beat the training's zombies");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Dialog/Card"); }, 6s));
    ReadDialogs();

    // Read before the win, as the win adds the free spin. Starting from 0, the count goes to 1
    // with the result card, back to 0 when the wheel starts, and stays 0 after closing.
    const int chipsBefore = SurvivalRouletteController::Instance()->Spins();
    // The condition does the fighting: each time it is evaluated it strikes down whatever zombies
    // are alive then, so those that appear later are caught too, until the result card shows.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Loops over a copy, because a death may change the Entities list while it is being
            // walked.
            for (const Ref<HitEntity>& zombie : std::vector(Content::Arena::Assets().TutorialEnemies->Entities)) {
                if (zombie && !zombie->IsDead()) {
                    zombie->OnHit(DamageType::MeleeHit, &Hero(), 100000, zombie->Object().Position(), {0, 0, 1});
                }
            }
            return game.IsShown("Result/Card/Title");
        },
        20s));
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    EXPECT_EQ(TaskOf("ArenaInvite"), "Spin Ludo's prize roulette");
    EXPECT_EQ(SurvivalRouletteController::Instance()->Spins(), chipsBefore + 1) << "The training's free spin";

    game.Tap("Result/Card/Leave");
    ASSERT_TRUE(game.RunUntil([] { return !ClosedRoom::Current(); }, 8s));
    ASSERT_TRUE(game.RunUntil([&] { return game.CanTap("RouletteChipsSurvival"); }, 3s));
    EXPECT_TRUE(game.IsShown("RouletteChipsSurvival/Finger"));

    game.Tap("RouletteChipsSurvival");
    ASSERT_TRUE(game.IsShown("Roulette"));
    EXPECT_FALSE(game.CanTap("Roulette/Card/Close")) << "Out only after the spin";
    game.PressBack();
    EXPECT_TRUE(game.IsShown("Roulette")) << "Nor by the back key";

    const Engine::Rect slider = game.Find("Pull")->ScreenRect();
    // The finger goes down 2% in from the slider's left edge and drags nine tenths of its width.
    // The spin is checked only after the lift and a frame to handle it.
    Hands::Finger finger = game.PressAt({slider.Min.x + slider.Size().x * 0.02f, slider.Center().y});
    finger.Slide({game.Find("Pull")->Size().x * 0.9f, 0}, 0.4s);
    finger.Lift();
    game.RunFrames();
    RoulettePanel& roulette = *Scenes::Find<RoulettePanel>(Engine::Inactive::Include);
    ASSERT_TRUE(roulette.IsSpinning());
    // The spin is spent when the wheel starts, so the count is back at the baseline while it still
    // turns.
    EXPECT_EQ(SurvivalRouletteController::Instance()->Spins(), chipsBefore);
    ASSERT_TRUE(game.RunUntil([&] { return !roulette.IsSpinning(); }, 15s));
    ASSERT_TRUE(roulette.Selected() && roulette.Selected()->Prize());
    // Compared with whatever the wheel selected, so the check holds for any prize.
    EXPECT_EQ(game.TextOf("Prize/Card/Name"), roulette.Selected()->Prize()->Description());
    game.Tap("Take");

    // Taking the prize leaves the tutorial where it was; the close button is what completes it.
    EXPECT_EQ(ArenaTutorial::State(), State::RoulettleClick);
    EXPECT_TRUE(game.IsShown("Roulette/Card/Close/Finger"));
    game.Tap("Roulette/Card/Close");
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    EXPECT_TRUE(ArenaTutorial::IsCompleted());
    EXPECT_EQ(SurvivalRouletteController::Instance()->Spins(), chipsBefore) << "A spent free spin is not taken back";
    // ReadDialogs returns at once when nothing is playing, so the closing dialog needs these
    // frames to come up first.
    game.RunFrames(3);
    ReadDialogs();
    EXPECT_TRUE(game.Shows("Mission complete"));
    Collect();
    EXPECT_TRUE(IsFinished("ArenaInvite"));
    EXPECT_FALSE(IsRunning("ArenaInvite"));

    // The next time the choice opens, the finished training is off the list and a mode on it is chosen.
    Scenes::Find<GameModeUI>(Engine::Inactive::Include)->ShowChoosePanel();
    game.RunFrames(2);
    EXPECT_TRUE(game.IsShown("Modes/Waves"));
    EXPECT_FALSE(game.IsShown("Modes/Training"));
    EXPECT_EQ(Manager::CurrentMod(), Content::Arena::Assets().WavesLook->Mode());
}
