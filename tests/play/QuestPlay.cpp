#include "QuestPlay.h"

#include "content/quests/Quests.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/characters/player/PlayerInteractionsManager.h"
#include "game/missions/quests/ui/DirectionArrow.h"
#include "game/ui/map/MarkForMiniMap.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/marks/UIMarkManager.h"

using namespace Game;
using Content::Landmark;

TEST_F(QuestPlay, TheGameReadsTheStoryAsItsNodesWriteIt) {
    EXPECT_TRUE(Files::ReadAsset(std::string(Content::QuestListAsset)) == Content::QuestListDocument() + "\n")
        << "quest_list writes the document again";
    ASSERT_EQ(std::ssize(Hub().allQwests), Content::StoryLength());
    for (const auto& quest : Hub().allQwests) {
        SCOPED_TRACE(quest->Name);
        EXPECT_FALSE(quest->TasksList.empty());
        EXPECT_EQ(IsOffered(quest->Name), !quest->ParentQwest);
        EXPECT_EQ(quest->MarkForMiniMap && quest->MarkForMiniMap->Object().IsActive(), IsOffered(quest->Name));
        // Where the city's set pieces are played, a ring would start a quest by accident.
        for (const Landmark landmark : EnumValues<Landmark>()) {
            EXPECT_GT(Distance(quest->StartPosition, Content::City::At(landmark).Position), 12) << EnumName(landmark);
        }
        for (const auto& other : Hub().allQwests) {
            if (other == quest) continue;
            EXPECT_GT(Distance(quest->StartPosition, other->StartPosition), 6) << other->Name;
        }
    }
}

TEST_F(QuestPlay, TheQuestsOnOfferStandApartOnTheFullMapZoomedIn) {
    AfterFinishing({"FirstSteps"});
    game.Tap("Minimap");
    const MiniMap& map = *MiniMap::Instance();
    for (int turn = 0; turn < 40 && map.MiniMapCamera->OrthographicSize > map.MinOrthographicSize; ++turn) {
        game.TurnWheel(game.Find("FullMap")->ScreenRect().Center(), 1);
        game.RunFrames(2);
    }
    ASSERT_EQ(map.MiniMapCamera->OrthographicSize, map.MinOrthographicSize);

    // The icon of each quest on offer, found where its mark stands on the map.
    std::vector<Ref<SpriteRenderer>> icons;
    std::vector<std::string> names;
    for (const auto& quest : Hub().availableQwests) {
        if (!quest) continue;
        const Vec3 mark = Flat(quest->MarkForMiniMap->Object().Position());
        Ref<SpriteRenderer> nearest;
        for (const Ref<SpriteRenderer>& icon : Scenes::FindAll<SpriteRenderer>()) {
            if (icon->Object().Name != "MapIcon" || Distance(Flat(icon->Object().Position()), mark) > 1) continue;
            nearest = icon;
        }
        ASSERT_TRUE(nearest) << quest->Name;
        icons.push_back(nearest);
        names.push_back(quest->Name);
    }
    ASSERT_GE(icons.size(), 5u);
    for (size_t a = 0; a < icons.size(); ++a) {
        for (size_t b = a + 1; b < icons.size(); ++b) {
            const Bounds one = icons[a]->WorldBounds(), other = icons[b]->WorldBounds();
            const bool overlap = one.Min.x < other.Max.x && other.Min.x < one.Max.x && one.Min.z < other.Max.z &&
                                 other.Min.z < one.Max.z;
            EXPECT_FALSE(overlap) << names[a] << " and " << names[b];
        }
    }
}

// The camera behind the hero looks the way the arrow points; the arrow must still show its length there, and not only
// the round end of its head.
TEST_F(QuestPlay, TheQuestArrowReadsAsAnArrowFromBehindTheHero) {
    Begin("FirstSteps");
    const Vec3 target = UIMarkManager::Instance()->TargetStaticMark()->Position();
    const Vec3 away = Normalized(Flat(target - Hero().Object().Position()));
    game.PlacePlayerAt(WithY(target - away * 80.f, Hero().Object().Position().y), Yaw(away));
    game.Wait(1.5s);

    const MeshRenderer& arrow = *DirectionArrow::Instance()->Object().GetInChildren<MeshRenderer>();
    const Camera& view = *Camera::Main();
    Vec2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    for (const Vertex& vertex : arrow.Mesh->Vertices) {
        const Vec2 point(view.WorldToScreenPoint(arrow.Object().TransformPoint(vertex.Position)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const Vec2 size = high - low;
    EXPECT_GT(size.y, 1.5f * size.x) << size.x << " by " << size.y << " pixels";
}

// From behind the hero the arrow must tell a target ahead from one behind: up the screen toward the one, down it toward
// the other, as a stranger reads an arrow over a figure that walks into the picture.
TEST_F(QuestPlay, TheQuestArrowPointsUpTheScreenTowardATargetAheadAndDownItTowardOneBehind) {
    Begin("FirstSteps");
    const Vec3 target = UIMarkManager::Instance()->TargetStaticMark()->Position();
    const Vec3 toTarget = Normalized(Flat(target - Hero().Object().Position()));
    const Vec3 start = WithY(target - toTarget * 80.f, Hero().Object().Position().y);
    const MeshRenderer& arrow = *DirectionArrow::Instance()->Object().GetInChildren<MeshRenderer>();
    const Camera& view = *Camera::Main();
    // The head's point is the vertex farthest from the model's middle, the shaft's end the one farthest from the point.
    const auto farthestFrom = [&](Vec3 from) {
        return std::ranges::max(arrow.Mesh->Vertices, {}, [&](const Vertex& v) { return Distance(v.Position, from); })
            .Position;
    };
    const Vec3 point = farthestFrom({}), end = farthestFrom(point);

    for (const bool facingTarget : {true, false}) {
        SCOPED_TRACE(facingTarget ? "target ahead" : "target behind");
        game.PlacePlayerAt(start, Yaw(facingTarget ? toTarget : -toTarget));
        game.HoldStick("Move", {0, 1}, 1s);
        game.Wait(1s);
        ASSERT_EQ(Dot(Flat(view.Object().Forward()), toTarget) > 0, facingTarget);

        const float tail = view.WorldToScreenPoint(arrow.Object().TransformPoint(end)).y;
        const float tip = view.WorldToScreenPoint(arrow.Object().TransformPoint(point)).y;
        // Screen points count up from the bottom.
        EXPECT_GT(facingTarget ? tip - tail : tail - tip, 10) << "tip " << tip << ", tail " << tail << " pixels up";

        // Tipped either way, the arrow stays over the hero's head rather than on his face.
        float lowest = Infinity;
        for (const Vertex& vertex : arrow.Mesh->Vertices) {
            lowest = std::min(lowest, view.WorldToScreenPoint(arrow.Object().TransformPoint(vertex.Position)).y);
        }
        const Vec3 skull = Hero().Object().GetInChildren<Animator>()->Bone(HumanBone::Head)->Position();
        const float head = view.WorldToScreenPoint(skull).y;
        EXPECT_GT(lowest, head) << "arrow's lowest point " << lowest << ", head " << head << " pixels up";
    }
}

TEST_F(QuestPlay, TheQuestArrowKeepsOutOfSightWhileADialogIsUp) {
    const auto arrowShows = [] {
        const SceneObject& arrow = DirectionArrow::Instance()->Object();
        return arrow.IsActive() && arrow.GetInChildren<MeshRenderer>() != nullptr;
    };
    Begin("FirstSteps");
    ASSERT_TRUE(arrowShows());

    DialogManager::Instance()->StartDialog(Dialog{.DialogName = "Aside", .Replics = {{"Marta", "One more thing."}}});
    game.Wait(0.1s);
    EXPECT_FALSE(arrowShows());
    ReadDialogs();
    game.Wait(0.1s);
    EXPECT_TRUE(arrowShows());

    // The hospital's people speak at the end, while the arrow still points there.
    WalkInto(UIMarkManager::Instance()->TargetStaticMark()->Position());
    CloseAds();
    ASSERT_TRUE(DialogManager::Instance()->IsPlaying());
    EXPECT_FALSE(arrowShows());
    game.Tap("Continue");
    game.Wait(0.2s);
    EXPECT_FALSE(arrowShows());
}

TEST_F(QuestPlay, AChainRunsFromItsFirstRingToItsRewardAndARestartKeepsWhatWasFinished) {
    const int money = Counters::Money();
    Begin("FirstSteps");
    EXPECT_FALSE(IsOffered("FirstSteps"));
    EXPECT_FALSE(Quest("FirstSteps").MarkForMiniMap->Object().IsActive());
    EXPECT_TRUE(Logged("'A Hand for the Hospital' starting."));
    UIMarkManager& marks = *UIMarkManager::Instance();
    ASSERT_TRUE(marks.TargetStaticMark());
    const Vec3 hospital = marks.TargetStaticMark()->Position();
    EXPECT_LT(Distance(hospital, Content::City::At(Landmark::Hospital).Position), 0.5f);
    EXPECT_TRUE(DirectionArrow::Instance()->Object().IsActive());

    WalkInto(hospital);
    ReadDialogs();
    EXPECT_TRUE(game.Shows("Mission complete"));
    EXPECT_TRUE(game.Shows("+300 money!"));
    EXPECT_TRUE(game.Shows("+150 EXP!"));
    EXPECT_EQ(Time::Scale(), 0);
    Collect();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.IsShown("Mission complete"));
    EXPECT_EQ(Counters::Money(), money + 300);
    EXPECT_TRUE(IsFinished("FirstSteps"));
    for (const char* next : {"DoctorsKit", "TobinsCustomer", "StreetRhythm", "LifeguardLaps", "RoofShortcut"}) {
        EXPECT_TRUE(IsOffered(next)) << next;
    }

    Begin("DoctorsKit");
    game.RestartInWorld();
    EXPECT_FALSE(IsOffered("FirstSteps"));
    EXPECT_TRUE(IsOffered("DoctorsKit"));
    EXPECT_TRUE(Hub().ActiveQwests.empty());

    // A purchase in the shop is what the task waits for.
    Begin("DoctorsKit");
    EXPECT_EQ(TaskOf("DoctorsKit"), "Buy a health kit in the shop");
    ShopManager::Instance()->Buy(Item(Content::ItemId::HealthKit));
    EXPECT_EQ(TaskOf("DoctorsKit"), "Bring it to Dr Renner");
    WalkInto(Content::City::At(Landmark::Hospital).Position);
    ReadDialogs();
    Collect();
    EXPECT_TRUE(IsFinished("DoctorsKit"));
    EXPECT_TRUE(IsOffered("RedLedger"));
}

// The advance key first completes a line that is still typing, then moves on. On a slow machine a line takes seconds to
// type, and the advertisement before it holds everything still, so the first press often only completes the line:
// the button must show that it did, and that the next press is wanted.
TEST_F(QuestPlay, OnTheKeysEveryPressInMarasDialogCompletesTheLineOrMovesOnAndTheButtonShowsWhich) {
    game.FramesPerSecond = 15;
    const auto iconAlpha = [&] { return game.Find("Continue/Icon")->Object().Get<Image>()->Tint.A; };
    game.PlacePlayerAt(Quest("FirstSteps").StartPosition - Vec3{0, 0, 4}, 0);
    game.KeyDown("W");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("CloseAd"); }, 3s));
    game.KeyUp("W");
    game.TapKey("Return");
    ASSERT_TRUE(game.CanTap("Continue"));
    constexpr float lit = 1;

    int lines = 0;
    while (DialogManager::Instance()->IsPlaying()) {
        ASSERT_LT(lines, 6);
        SCOPED_TRACE(lines);
        game.Wait(0.2s);
        const std::string typed = game.TextOf("Dialog/Line");
        EXPECT_LT(iconAlpha(), lit / 2) << typed;

        game.TapKey("Space");
        const std::string whole = game.TextOf("Dialog/Line");
        EXPECT_GT(whole.size(), typed.size());
        EXPECT_TRUE(whole.starts_with(typed)) << whole;
        game.RunFrames();
        EXPECT_EQ(iconAlpha(), lit);
        game.Wait(1s);
        EXPECT_EQ(game.TextOf("Dialog/Line"), whole);
        EXPECT_EQ(iconAlpha(), lit);

        game.TapKey("Space");
        ++lines;
        if (DialogManager::Instance()->IsPlaying()) {
            EXPECT_NE(game.TextOf("Dialog/Line"), whole);
        }
    }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsRunning("FirstSteps"));
}
