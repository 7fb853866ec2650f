/*
 * Builds short cutscenes in code and checks how they run, end, abort and give control back. A
 * manager holds an ordered list of scenes and each scene a list of parts; both have to be filled
 * before the manager is started. Its two callbacks write into one list, from which the tests read
 * how a cutscene ended and how often. Panel, camera and hero are shared with the rest of the game,
 * so their state after an ending shows whether they were released. The last test runs two
 * cutscenes that the world already contains.
 */
#include "content/camera/CameraRig.h"
#include "content/cutscenes/Cutscenes.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "game/characters/damage/DamageType.h"
#include "game/missions/cutscenes/CutsceneManager.h"
#include "game/missions/cutscenes/CutscenePanel.h"
#include "game/missions/cutscenes/CutsceneParts.h"
#include "support/HeroPlayTest.h"

namespace Game {
namespace {

using Content::Landmark;
namespace City = Content::City;

class CutscenePlay : public HeroPlayTest {
protected:
    /// A manager whose callbacks write into `ends`.
    CutsceneManager& NewCutscene() {
        CutsceneManager& manager = SceneObject::Create("Cutscene").Add<CutsceneManager>();
        return manager;
    }
    // The first callback is the normal end and the second the abort. Each call adds an entry, so
    // an end reported twice shows as two entries.
    void Play(CutsceneManager& manager) {
        manager.Init([this] { ends.push_back("done"); }, [this] { ends.push_back("forced"); });
    }
    // Parts added one after another under the same frame name share a scene, and a new name opens
    // the next one. Only the last scene is compared, so going back to an earlier name opens
    // another scene. The time and the flag count only for the part that opens the scene: a second
    // part added to "Quick" without them leaves its flag true.
    template <class Part>
    static Part& AddPart(CutsceneManager& manager, std::string frame, float time = 10, bool endMainAction = false) {
        Part& part = manager.Object().AddChild(frame).Add<Part>();
        if (manager.Scenes.empty() || manager.Scenes.back().Name != frame)
            manager.Scenes.push_back({.Name = frame, .Time = time, .EndMainAction = endMainAction});
        manager.Scenes.back().Scenes.push_back(part);
        return part;
    }
    static CutscenePlayerTeleport& Teleport(CutsceneManager& manager, std::string frame, Vec3 to) {
        auto& teleport = AddPart<CutscenePlayerTeleport>(manager, std::move(frame));
        teleport.teleportPosition.Position = to;
        return teleport;
    }
    static CustscenCameraControl& Camera(CutsceneManager& manager, std::string frame, Vec3 at) {
        auto& camera = AddPart<CustscenCameraControl>(manager, std::move(frame));
        camera.CameraMode = Content::CutsceneCameraModeTemplate();
        // The part takes its position from a scene object, so a point is created for it.
        camera.CameraPosition = Point("CameraPoint", at);
        return camera;
    }
    static bool PanelShown() { return CutscenePanel::Instance()->Object().IsActive(); }
    static Color Picture() { return CutscenePanel::Instance()->Object().Get<Image>()->Tint; }

    static Ref<SceneObject> Point(std::string name, Vec3 at) {
        SceneObject& point = SceneObject::Create(std::move(name));
        point.SetPosition(at);
        return point;
    }

    std::vector<std::string> ends;
};

TEST_F(CutscenePlay, FramesRunInTurnAndTheNormalEndComesOnce) {
    const Vec3 square = City::At(Landmark::StartSquare).Position;
    CutsceneManager& manager = NewCutscene();
    Teleport(manager, "First", square + Vec3{4, 0, 0}).DelayedLaunch = 0.5f;
    Teleport(manager, "Second", square + Vec3{-4, 0, 0});
    Play(manager);
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(game.IsShown("PauseButton"));

    // The first teleport waits 0.5 seconds. At 0.6 the hero is at the first place with the index
    // still 0, at 0.9 he is at the second, and only by 1.4 has the normal end been reported.
    game.Wait(0.6s);
    EXPECT_EQ(manager.CurrentIndex(), 0);
    EXPECT_NEAR(Feet().x, square.x + 4, 0.3f);
    game.Wait(0.3s);
    EXPECT_EQ(manager.CurrentIndex(), 1);
    EXPECT_NEAR(Feet().x, square.x - 4, 0.3f);
    EXPECT_TRUE(ends.empty());
    game.Wait(0.5s);
    EXPECT_EQ(ends, std::vector<std::string>{"done"});
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(game.CanTap("PauseButton"));

    // A main action ends its frame at once, and the fade beside it is cut off transparent.
    ends.clear();
    CutsceneManager& quick = NewCutscene();
    // The frame may last 10 seconds and its fade 5. Because the teleport is the main action and
    // the scene is set to end with it, the whole cutscene is over within half a second.
    AddPart<CutscenePlayerTeleport>(quick, "Quick", 10, true).IsMainAction = true;
    auto& fade = AddPart<AnimatePanel>(quick, "Quick");
    fade.TimeOut = 5;
    Play(quick);
    game.Wait(0.5s);
    EXPECT_EQ(ends, std::vector<std::string>{"done"});
    EXPECT_FALSE(fade.IsPlaying);
    EXPECT_EQ(Picture(), Content::Transparent);
}

TEST_F(CutscenePlay, TheTimeLimitAndThePlayersDeathAbortAndOnlyThatCutsceneHearsTheDeath) {
    CutsceneManager& empty = NewCutscene();
    // Without parts nothing can complete this scene, so only its limit of 1 second ends it:
    // nothing is reported at 0.8 seconds, and an abort at 1.2.
    empty.Scenes.push_back({.Name = "Nothing", .Time = 1});
    Play(empty);
    game.Wait(0.8s);
    EXPECT_TRUE(ends.empty());
    game.Wait(0.4s);
    EXPECT_EQ(ends, std::vector<std::string>{"forced"});
    EXPECT_FALSE(PanelShown());

    // Two frames that hold the camera: it is handed on between them, and given back at the abort.
    ends.clear();
    const Vec3 feet = Feet();
    CutsceneManager& held = NewCutscene();
    Camera(held, "Look", feet + Vec3{6, 3, 6});
    // A camera part never ends by itself.
    auto& fade = AddPart<AnimatePanel>(held, "Look");
    // This fade sets the length of the first view. At 1.2 seconds the camera is still at the first
    // point, and at 2.0 the second scene has taken over.
    fade.TimeOut = 1.5f;
    fade.IsMainAction = true;
    held.Scenes[0].EndMainAction = true;
    Camera(held, "Look again", feet + Vec3{-6, 3, 6});
    Play(held);
    const Ref<CameraMode> mode = View().GetCurrentCameraMode();
    EXPECT_EQ(mode->Type(), Modes::Type::LookAt);
    game.Wait(1.2s);
    EXPECT_THAT(View().RenderCamera->Object().Position(), IsNear(feet + Vec3{6, 3, 6}, 0.01f));
    // The vector runs from the camera to the hero's feet. A product above 0.9 means that the
    // camera looks within about 26 degrees of them.
    EXPECT_GT(Dot(View().RenderCamera->Object().Forward(), Normalized(feet - (feet + Vec3{6, 3, 6}))), 0.9f);
    game.Wait(0.8s);
    EXPECT_EQ(held.CurrentIndex(), 1);
    EXPECT_EQ(View().GetCurrentCameraMode()->Type(), Modes::Type::LookAt);
    EXPECT_THAT(View().RenderCamera->Object().Position(), IsNear(feet + Vec3{-6, 3, 6}, 0.01f));

    // The abort has to happen inside the hit itself: no time passes before the callback, the panel
    // and the camera are checked.
    Hero().OnHit(DamageType::Instant, {}, 1000, Feet(), Axis::Forward);
    EXPECT_EQ(ends, std::vector<std::string>{"forced"});
    EXPECT_FALSE(PanelShown());
    EXPECT_NE(View().GetCurrentCameraMode()->Type(), Modes::Type::LookAt);

    // A death long after the cutscene reaches none of its callbacks.
    ASSERT_TRUE(game.RunUntil([] { return !Hero().Dead; }, 20s));
    ExpectNormalControl();
    Hero().OnHit(DamageType::Instant, {}, 1000, Feet(), Axis::Forward);
    game.Wait(0.5s);
    EXPECT_EQ(ends, std::vector<std::string>{"forced"});
    ASSERT_TRUE(game.RunUntil([] { return !Hero().Dead; }, 20s));
}

TEST_F(CutscenePlay, TheHeroWalksToThePointUnaidedAndGetsHisControlsBack) {
    game.PlacePlayerAt(Landmark::Lawn);
    const Vec3 goal = Feet() + Hero().Object().Forward() * 5.f + Hero().Object().Right() * 3.f;
    CutsceneManager& manager = NewCutscene();
    auto& walk = AddPart<CutscenePlayerMoveToPoint>(manager, "Walk");
    walk.EndPosition = Point("Goal", goal);
    Play(manager);
    game.Wait(0.5s);
    // During the walk the navigation agent is on and the hero's own component is off. At the end
    // they must have changed places again, or the player could not steer him.
    EXPECT_FALSE(Hero().IsEnabled());
    EXPECT_TRUE(Hero().agent->IsEnabled());

    ASSERT_TRUE(game.RunUntil([&] { return !ends.empty(); }, 12s));
    EXPECT_EQ(ends, std::vector<std::string>{"done"});
    EXPECT_LT(Distance(Flat(Feet()), Flat(goal)), 0.6f);
    EXPECT_TRUE(Hero().IsEnabled());
    EXPECT_FALSE(Hero().agent->IsEnabled());
    ExpectNormalControl();
}

TEST_F(CutscenePlay, TheRaceFadesDarkenThePictureAndClearItAgain) {
    const Ref<CutsceneManager> enter = Scenes::FindObject("Cutscenes/Race/Enter")->Get<CutsceneManager>();
    const Ref<CutsceneManager> exit = Scenes::FindObject("Cutscenes/Race/Exit")->Get<CutsceneManager>();
    // As a race chains them: the second starts from the end of the first, whichever end it was.
    enter->Init([&] { exit->Init([this] { ends.push_back("done"); }, {}); }, {});
    // The fade is sampled on its way: partly dark at 0.5 seconds, nearly opaque at 1.1, and less
    // than half at 1.7. At the middle sample the second cutscene has already started and the panel
    // is still up, so the picture does not flash clear between the two.
    game.Wait(0.5s);
    const float halfway = Picture().A;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.95f);
    game.Wait(0.6s);
    EXPECT_GT(Picture().A, 0.9f);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(exit->Inited());
    game.Wait(0.6s);
    EXPECT_LT(Picture().A, 0.5f);
    ASSERT_TRUE(game.RunUntil([&] { return !ends.empty(); }, 3s));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(game.CanTap("PauseButton"));
}

}
}
