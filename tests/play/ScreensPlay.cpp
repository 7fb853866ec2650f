/*
 * Drives the running game from the outside: a test starts it cold, in the menu or in the world,
 * taps widgets by name, lets frames or seconds pass, and then compares the screen with the
 * managers behind it. The fixture's helpers cover the walk from the menu into the world and back,
 * and the wait for a text. State is carried through the stored profile, so restarts inside a test
 * show what is kept and what is not. Steps build on one another: a panel left open or a game left
 * paused changes what the next tap or back key reaches.
 */
#include "content/screens/Screens.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/core/benchmark/PerformanceDetecting.h"
#include "game/core/GameplayUtils.h"
#include "game/core/profile/BaseProfile.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/counters/PlayerInfoManager.h"
#include "game/ui/InGameLogManager.h"
#include "game/ui/UIGame.h"
#include "game/ui/UniversalYesNoPanel.h"
#include "game/ui/map/MiniMap.h"
#include "game/ui/marks/UIMarkManager.h"
#include "game/ui/menu/CreditsManager.h"
#include "support/PlayTest.h"
#include "support/Screenshot.h"

using namespace Content;
using GameplayUtils::OnPause;

namespace {

class ScreensPlay : public PlayTest {
protected:
    // The assertion ends just this helper when the world does not load. A test that must stop as
    // well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void Play() {
        game.Tap("Main/Play");
        ASSERT_TRUE(game.WaitForScene("Game"));
    }

    // Needs the pause button within reach, so the game must be running with no panel over it.
    // Leaving takes a confirmation, hence the third tap.
    void LeaveForMenu() {
        game.Tap("PauseButton");
        game.Tap("Pause/Exit");
        game.Tap("Yes");
        ASSERT_TRUE(game.WaitForScene("Menu"));
    }

    // The flag goes into the profile before the world starts, so that the start already finds it.
    void StartWithHints() {
        BaseProfile::SetSkipTraining(false);
        game.StartInWorld();
    }

    // Polls while the game runs and gives false once the limit is over. The result has to be
    // checked, since a text that never came raises no failure by itself.
    [[nodiscard]] bool WaitForText(std::string_view text, Hands::Duration limit = 5s) {
        return game.RunUntil([&] { return game.Shows(text); }, limit);
    }

    float SliderValue(std::string_view name) { return game.Find(name)->Object().Get<Slider>()->Value(); }

    // Gives the widget's centre as a share of the screen, which holds at any resolution: on 1280
    // by 720 a centre at (640, 72) becomes (0.5, 0.1).
    Vec2 ViewportOf(std::string_view widget) {
        return game.Find(widget)->ScreenRect().Center() / Device::Current().ScreenSize();
    }
};

TEST_F(ScreensPlay, AFirstRunMeetsTheBenchmarkAndTheConsentOnce) {
    game.Launch();
    ASSERT_TRUE(game.WaitForScene("PerformanceDetecting"));
    EXPECT_EQ(game.TextOf("Memory"), "4096");
    EXPECT_FALSE(game.IsShown("Banner"));
    ASSERT_TRUE(WaitForText("100%", 10s));
    ASSERT_TRUE(game.WaitForScene("Menu"));

    // Until the consent is given the music is muted and the menu behind it takes no taps. The
    // sound is looked at again two seconds after the tap on Accept.
    EXPECT_TRUE(SoundManager::Instance()->MusicMuted());
    EXPECT_FALSE(game.CanTap("Main/Play"));
    game.Tap("Accept");
    game.PressBack();
    EXPECT_FALSE(game.IsShown("Dialog"));
    game.Wait(2s);
    EXPECT_FALSE(SoundManager::Instance()->MusicMuted());

    game.Tap("OpenSettings");
    EXPECT_TRUE(game.IsShown(EnumName(QualityManager::QualityLvl()) + "/Chosen"));
    EXPECT_GE(SliderValue("ViewDistance"), 150);

    // The profile outlives the restart. One second after the second launch Play can already be
    // tapped, which leaves no room for the benchmark or the consent to come back.
    game.Restart();
    game.Launch();
    game.Wait(1s);
    EXPECT_TRUE(game.CanTap("Main/Play"));
}

TEST_F(ScreensPlay, TheBenchmarkShowsItsFiguresOnAGreyBoxOnlyWhenDebugging) {
    game.Launch();
    ASSERT_TRUE(game.WaitForScene("PerformanceDetecting"));
    // Inside the box, right of the figures: pixels from the top left.
    const auto corner = [] { return TakeScreenshot().At(505, 250); };
    game.RunFrames(2);
    const Engine::Rgba8 plain = corner();

    PerformanceDetecting& benchmark = *Scenes::Find<PerformanceDetecting>();
    // The flag is changed while the component is off, so that whatever it does on being enabled
    // already sees IsDebug as true.
    benchmark.SetEnabled(false);
    benchmark.IsDebug = true;
    benchmark.SetEnabled(true);
    game.RunFrames(2);
    const Engine::Rgba8 debugging = corner();
    EXPECT_NE(debugging, plain);
    // Grey means three equal channels. The brightness may lie from 64 to 192, since the box is
    // blended with what is behind it or drawn in a shade of its own.
    EXPECT_EQ(debugging.R, debugging.G);
    EXPECT_EQ(debugging.G, debugging.B);
    EXPECT_NEAR(debugging.R, 128, 64);
    EXPECT_TRUE(game.Shows("%")) << "the benchmark's own screen stays under it";
}

TEST_F(ScreensPlay, LeavingDuringTheConsentSoundKeepsTheBackKeyAlive) {
    // With this value stored the launch skips the benchmark and the consent is there to be
    // accepted at once.
    BaseProfile::StoreValue(true, "PerformanceDetected");
    game.Launch();
    game.Tap("Accept");
    // No wait stands between Accept and Play, so the scene changes while the consent is still
    // being dealt with. Anything that was to follow it must not be lost with the menu.
    Play();
    EXPECT_FALSE(SoundManager::Instance()->MusicMuted());
    game.Tap("Claim");
    game.PressBack();
    EXPECT_TRUE(game.IsShown("Pause"));
}

TEST_F(ScreensPlay, GoesFromTheMenuToTheWorldAndBackThreeTimes) {
    game.StartInMenu();
    // Three rounds in one process, so that something left behind by one visit, such as a pause or
    // an old reference, shows up in the next.
    for (int visit = 1; visit <= 3; ++visit) {
        ASSERT_NO_FATAL_FAILURE(Play());
        const Vec3 start = game.PlayerPosition();
        game.HoldStick("Move", {0, 1}, 1s);
        EXPECT_GT(Distance(game.PlayerPosition(), start), 2);
        PlayerInfoManager::AddMoney(7);
        const std::string money = std::to_string(PlayerInfoManager::Money());
        EXPECT_EQ(game.TextOf("Hud/Money"), money);

        // Back undoes one layer at a time: the first press pauses, the second closes just the exit
        // question and leaves the pause menu usable, the third resumes.
        game.PressBack();
        game.Tap("Pause/Exit");
        EXPECT_TRUE(game.Shows("Exit game") && game.Shows("Are you sure?"));
        game.PressBack();
        EXPECT_TRUE(OnPause() && game.CanTap("Resume"));
        game.PressBack();
        EXPECT_FALSE(OnPause());

        ASSERT_NO_FATAL_FAILURE(LeaveForMenu());
        EXPECT_FALSE(OnPause());
        EXPECT_EQ(game.TextOf("Main/Money"), money);
    }

    // The visits have added 7 three times, so a game that kept its old progress would not come out
    // below this sum.
    const int rich = PlayerInfoManager::Money();
    game.Tap("NewGame");
    EXPECT_TRUE(game.Shows("Start a new game? All progress will be lost."));
    game.Tap("Yes");
    // Read straight after the confirmation, before time is given to the loading, so the bar must
    // begin at zero rather than at an earlier run's value.
    EXPECT_EQ(SliderValue("LoadingBar"), 0);
    ASSERT_TRUE(game.WaitForScene("Game"));
    EXPECT_LT(PlayerInfoManager::Money(), rich);
}

TEST_F(ScreensPlay, WinningALevelOpensTheNext) {
    // Counts the level buttons that can be pressed; locked levels stay in the row but are not
    // interactable.
    const auto openLevels = [] {
        return std::ranges::count_if(Scenes::FindObject("Levels/Card/Row")->GetAllInChildren<Button>(),
                                     [](Ref<Button> level) { return level->Interactable; });
    };
    game.StartInMenu();
    game.Tap("OpenLevels");
    EXPECT_EQ(openLevels(), 1);
    game.Tap("Row/Level");
    game.Tap("CloseAd");
    ASSERT_TRUE(game.WaitForScene("Game"));

    // A loss reported right after the win must change nothing: the win panel is still there to be
    // tapped, and the second level is open afterwards.
    UIGame::Instance()->Win();
    UIGame::Instance()->Loose();
    game.Tap("Win/Levels");
    ASSERT_TRUE(game.WaitForScene("Menu"));
    EXPECT_EQ(openLevels(), 2);
    game.PressBack();
    EXPECT_TRUE(game.CanTap("Main/Play"));
}

TEST_F(ScreensPlay, TheCreditsListTheMusicAndStartOver) {
    game.StartInMenu();
    // So fast that the last line is gone before the pause between two rolls is over.
    Scenes::Find<CreditsManager>(Inactive::Include)->ScrollSpeed = 10;
    // The credits were inactive until this tap, which is why the lookup above has to include
    // inactive objects.
    game.Tap("OpenCredits");
    ASSERT_TRUE(WaitForText("Used music:", 10s));
    // The title has to be seen gone first. Otherwise the last wait would be met by the first roll
    // and prove nothing about a second one.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Shows("VARNOK CITY"); }, 20s));
    EXPECT_TRUE(WaitForText("VARNOK CITY", 20s));
}

TEST_F(ScreensPlay, APresetChosenWhilePausedIsAppliedBehindTheWaitingPanel) {
    game.StartInWorld();
    const RenderSettings& settings = RenderSettings::Current();
    game.Tap("PauseButton");
    game.SetSlider("Density", 1);
    game.Tap("Low");
    // The preset is not applied within the tap: the waiting panel is up while the camera still has
    // its old far clip of 450. Thirty frames later the panel is gone and the clip is 150.
    EXPECT_TRUE(game.IsShown("Waiting"));
    EXPECT_EQ(Camera::Main()->FarClip, 450);
    game.RunFrames(30);
    EXPECT_FALSE(game.IsShown("Waiting") || settings.Fog);
    EXPECT_EQ(Camera::Main()->FarClip, 150);
    // The preset overrides the density that was set by hand a moment before.
    EXPECT_EQ(SliderValue("Density"), 6);

    game.Tap("High");
    game.RunFrames(30);
    EXPECT_EQ(SliderValue("ViewDistance"), 450);
    EXPECT_TRUE(settings.Fog);
    EXPECT_EQ(settings.FogStart, 112);

    // The distance chosen by hand, not the 450 of the preset, must come back from the profile
    // after the restart.
    game.SetSlider("ViewDistance", 1);
    game.RestartInWorld();
    EXPECT_EQ(Camera::Main()->FarClip, 650);
}

TEST_F(ScreensPlay, TheWeaponPanelPausesAndSellsItsLockedSlots) {
    game.StartInWorld();
    PlayerInfoManager::AddGems(1000);
    game.Tap("Hud/Weapon");
    EXPECT_TRUE(OnPause());
    EXPECT_FALSE(game.CanTap("Slot3")) << "open, but empty";

    game.Tap("Slot5");
    EXPECT_TRUE(game.Shows("Buy slot?"));
    game.Tap("Yes");
    // Compares with 1000 rather than with the balance before the purchase, so it holds as long as
    // the slot costs more than the gems the player started with.
    EXPECT_LT(PlayerInfoManager::Gems(), 1000);
    EXPECT_TRUE(OnPause() && game.IsShown("Slot5"));
    // Once bought, the slot is open but empty, and so no longer answers a tap, just like slot 3
    // above.
    EXPECT_FALSE(game.CanTap("Slot5"));

    game.Tap("Slot0");
    EXPECT_FALSE(OnPause() || game.IsShown("WeaponPanel"));
}

TEST_F(ScreensPlay, AQuickTapOrKeyAtTwoFramesASecondPausesAndResumes) {
    game.StartInWorld();
    // A frame now lasts half a second, so a quick press can go down and up between two frames. It
    // must still count, and count once, or the game would pause and resume in one go.
    game.FramesPerSecond = 2;
    // Two lambdas have different types, and a braced list needs one, hence std::function.
    for (const auto& pause : {std::function([&] { game.FlickTap("PauseButton"); }),
                              std::function([&] { game.FlickKey(Engine::Keys::Escape); })}) {
        pause();
        EXPECT_TRUE(OnPause() && game.CanTap("Resume"));
        game.FlickKey(Engine::Keys::Escape);
        EXPECT_FALSE(OnPause());
        game.RunFrames();
        EXPECT_TRUE(game.CanTap("PauseButton"));
    }
}

TEST_F(ScreensPlay, TheLogShowsThreeLinesAtMostAndWaitsWhilePaused) {
    game.StartInWorld();
    for (const char* amount : {"1", "2", "3", "4"})
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, amount);
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::BodyArmor, "BodyArmor");
    game.RunFrames();
    // After one frame the first message is up and the second is not: messages that arrive together
    // are let in one by one.
    EXPECT_TRUE(game.Shows("+1 Gems") && !game.Shows("+2 Gems"));

    ASSERT_TRUE(WaitForText("+Body armour"));
    game.Tap("PauseButton");
    // Ten seconds are twice the time in which the last line vanishes further down, so the lines
    // would be gone if they aged during the pause.
    game.Wait(10s);
    game.Tap("Resume");
    const auto lines = game.Find("Log")->Object().GetAllInChildren<Label>();
    // When the fifth message appears, the limit of three leaves the third, fourth and fifth, so
    // "+3 Gems" is the oldest line and stands at the top. The size is asserted because the lines
    // are indexed next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->Text, "+3 Gems");
    EXPECT_GT(lines[0]->Object().Position().y, lines[1]->Object().Position().y + 20);

    game.Wait(5s);
    EXPECT_FALSE(game.Shows("+Body armour"));
}

TEST_F(ScreensPlay, TheTargetMarkTellsTheDistanceAndKeepsToItsTargetsSide) {
    game.StartInWorld();
    const SceneObject& view = Camera::Main()->Object();
    SceneObject& target = SceneObject::Create("Target");
    UIMarkManager::Instance()->TargetStaticMark() = target;
    const auto put = [&](Vec3 position) {
        target.SetPosition(position);
        game.RunFrames();
    };

    // The view direction is flattened and normalised, so the target is 12.7 away whatever the
    // camera's pitch. The readout of 12 shows that the fraction is cut, not rounded.
    put(game.PlayerPosition() + Normalized(Flat(view.Forward())) * 12.7f);
    EXPECT_EQ(game.TextOf("MainMark"), "12 M");
    // Far to the right of the view, the mark is held at 0.9 of the width. The next target is
    // behind the camera to the left, where a plain projection would mirror it to the right; it
    // must stay at 0.1.
    put(view.TransformPoint({50, 0, 5}));
    EXPECT_NEAR(ViewportOf("MainMark").x, 0.9f, 1e-3f);
    put(view.TransformPoint({-30, 0, -20}));
    EXPECT_NEAR(ViewportOf("MainMark").x, 0.1f, 1e-3f);
    put(view.TransformPoint({0, 0, -40}));
    EXPECT_THAT(Vec3(ViewportOf("MainMark"), 0), IsNear({0.5f, 0.1f, 0}));

    UniversalYesNoPanel::Instance()->DisplayOffer("Race?", {});
    game.RunFrames();
    EXPECT_FALSE(game.IsShown("MainMark"));
    game.Tap("No");
    EXPECT_TRUE(game.IsShown("MainMark"));
    MiniMap::Instance()->SetHasSignal(false);
    EXPECT_TRUE(!game.IsShown("MainMark") && game.IsShown("NoSignal"));
    MiniMap::Instance()->SetHasSignal(true);
    // Two metres from the player the mark hides even though the signal is back and no panel is
    // open.
    put(game.PlayerPosition() + Vec3{2, 0, 0});
    EXPECT_FALSE(game.IsShown("MainMark"));
}

TEST_F(ScreensPlay, AMarkerSetOnAWideScreenLandsUnderTheFingerAndIsPointedAt) {
    game.StartInWorld();
    game.Resize(1600, 720);
    const MiniMap& map = *MiniMap::Instance();
    game.Tap("Minimap");
    const Vec3 before = map.Object().Position();
    // The map follows the finger, so dragging to the left moves the point it is centred on to the
    // right.
    game.Drag("FullMap", {-200, 0});
    EXPECT_GT(map.Object().Position().x, before.x + 100);
    game.Pinch("FullMap", 100, 700);
    EXPECT_EQ(map.MiniMapCamera->OrthographicSize, 250);

    const Rect area = game.Find("FullMap")->ScreenRect();
    // The point lies 0.25 of the width and 0.4 of the height from the centre. An orthographic size
    // of 250 shows 500 from bottom to top, and the square map as much across, so the mark belongs
    // at 125 and 200.
    Hands::Finger finger = game.PressAt(area.Min + area.Size() * Vec2(0.75f, 0.9f));
    // A long press sets the marker: after 95 frames it is still missing, after 100 it is there,
    // before the finger is lifted.
    game.RunFrames(95);
    EXPECT_FALSE(map.UserMark->IsActive());
    game.RunFrames(5);
    finger.Lift();
    EXPECT_THAT(Flat(map.UserMark->Position() - map.Object().Position()), IsNear({125, 0, 200}, 1));

    game.PressBack();
    game.RunFrames(2);
    EXPECT_THAT(map.Object().Position(), IsNear(Flat(game.PlayerPosition()), 0.1f));
    const Vec3 way = Normalized(Flat(map.UserMark->Position() - game.PlayerPosition()));
    const Ref<SceneObject> arrow = Scenes::FindObject("ArrowIcon");
    EXPECT_THAT(Flat(arrow->Position() - game.PlayerPosition()), IsNear(way * 107.f, 0.1f));
    EXPECT_THAT(arrow->Up(), IsNear(way, 0.01f));

    // The arrow stands 107 from the player. A marker at 100 is nearer than that, so it needs no
    // pointer and the arrow goes.
    map.UserMark->SetPosition(game.PlayerPosition() + way * 100.f);
    game.RunFrames();
    EXPECT_FALSE(arrow->IsActive());
}

TEST_F(ScreensPlay, TheMapLeadsBackToWhereItWasOpened) {
    game.StartInWorld();
    const MiniMap& map = *MiniMap::Instance();
    game.Tap("PauseButton");
    game.Tap("Pause/OpenMap");
    EXPECT_TRUE(OnPause() && game.IsShown("FullMap") && map.IsFullScreen);
    // Opened from the pause menu, the map gives way to that menu, by its own button as well as by
    // the back key. Opened from the minimap, it leads straight back to the running street.
    game.Tap("Map/Back");
    EXPECT_TRUE(OnPause() && game.IsShown("Pause") && !map.IsFullScreen);
    game.Tap("Pause/OpenMap");
    game.PressBack();
    EXPECT_TRUE(OnPause() && game.IsShown("Pause"));
    game.PressBack();
    EXPECT_FALSE(OnPause());

    game.Tap("Minimap");
    EXPECT_TRUE(OnPause() && game.IsShown("FullMap"));
    game.Tap("Map/Back");
    EXPECT_FALSE(OnPause() || game.IsShown("Pause") || map.IsFullScreen);
    const Vec3 start = game.PlayerPosition();
    game.HoldStick("Move", {0, 1}, 1s);
    EXPECT_GT(Distance(game.PlayerPosition(), start), 2);
}

TEST_F(ScreensPlay, HintsAreWorkedThroughOnceUntilTheSettingsBringThemBack) {
    StartWithHints();
    ASSERT_TRUE(WaitForText("Try it yourself to continue"));
    game.PressBack();
    // The stick is pushed four times as far as its range and let go there. The hero must stand
    // still afterwards, which two positions half a second apart show.
    game.HoldStick("Move", {0, 4}, 1s);
    game.Wait(1s);
    const Vec3 stopped = game.PlayerPosition();
    game.Wait(0.5s);
    EXPECT_THAT(game.PlayerPosition(), IsNear(stopped, 0.1f)) << "the stick was let go outside its rectangle";
    game.HoldStick("Move", {0, -1}, 1.2s);
    EXPECT_FALSE(game.IsShown("Hint"));

    ASSERT_TRUE(WaitForText("look around"));
    game.Drag("Look", {200, 0}, 1s);
    ASSERT_TRUE(WaitForText("Tap anywhere to continue."));
    EXPECT_TRUE(OnPause());
    game.TapAt({640, 300});
    EXPECT_FALSE(OnPause());

    // The hints that were worked through are stored, so after the restart the next one comes
    // instead of the first.
    game.RestartInWorld();
    ASSERT_TRUE(WaitForText("Hold to attack"));
    game.Tap("Skip");
    EXPECT_FALSE(OnPause());
    ASSERT_NO_FATAL_FAILURE(LeaveForMenu());
    game.Tap("OpenSettings");
    game.Tap("Hints");
    game.PressBack();
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(WaitForText("Push the stick"));

    // Leaves while the first hint is still on the screen, then uses the back key in the menu,
    // which has to ask about quitting.
    ASSERT_NO_FATAL_FAILURE(LeaveForMenu());
    game.PressBack();
    EXPECT_TRUE(game.Shows("Are you sure you want to quit?")) << "leaving during a hint must not kill the back key";
    game.Tap("Yes");
    EXPECT_TRUE(Device::Current().QuitRequested);
}

}
