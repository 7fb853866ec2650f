#include "QuestPlay.h"

#include "content/city/CityPlaces.h"
#include "game/missions/quests/QwestPoints.h"
#include "game/modes/ArenaTutorial.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/world/doors/ClosedRoom.h"
#include "game/world/doors/DoorAnimator.h"

using namespace Game;
using Content::Landmark;

TEST_F(QuestPlay, TheArenaInvitationLeadsToTheGateAndEndsInTheHallWithTheTutorialBegun) {
    AfterFinishing({"FirstSteps"});
    ASSERT_TRUE(IsOffered("ArenaInvite"));
    Begin("ArenaInvite");
    EXPECT_EQ(TaskOf("ArenaInvite"), "Walk in through the arena's gate");
    UIMarkManager& marks = *UIMarkManager::Instance();
    ASSERT_TRUE(marks.TargetStaticMark());
    EXPECT_LT(Distance(marks.TargetStaticMark()->Position(), Content::City::At(Landmark::Arena).Position), 0.5f);

    // Walking past the ring is not enough: only the hall ends the task.
    WalkInto(Content::City::At(Landmark::Arena).Position);
    EXPECT_TRUE(IsRunning("ArenaInvite"));
    EXPECT_EQ(ArenaTutorial::State(), ArenaTutorial::TutorialState::None);

    const RoomAnimatableDoor& door = *Scenes::Find<RoomAnimatableDoor>();
    const Vec3 front = door.Object().TransformPoint({0, 0, -5});
    game.PlacePlayerAt(front, Yaw(door.Object().Position() - front));
    game.HoldStick("Move", {0, 1}, 0.6s);
    ASSERT_TRUE(game.RunUntil([&] { return ClosedRoom::Current() == door.m_closedRoom; }, 10s));
    game.RunFrames(3);
    ReadDialogs();
    EXPECT_TRUE(game.Shows("Mission complete"));
    Collect();
    EXPECT_TRUE(IsFinished("ArenaInvite"));
    EXPECT_FALSE(IsRunning("ArenaInvite"));
    EXPECT_EQ(ArenaTutorial::State(), ArenaTutorial::TutorialState::ClickTutorial);
    EXPECT_TRUE(Scenes::FindAll<QwestPoint>().empty()) << "The ring went back to the pool";
}
