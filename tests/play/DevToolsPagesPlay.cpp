/*
 * Taps through the pages of the developer tools and checks what their buttons do to the log, the
 * interface, the item catalogue, the world and the skin windows. Each test starts on the first
 * page and pages forward before it uses a button, since only the current page's tools are shown.
 * Buttons that start something are tapped a second time to stop it. Pictures are written only if
 * an environment variable names a folder, and the checks do not depend on them.
 */
#include "DevToolsPlay.h"

#include <fmt/format.h>

#include "engine/ui/DevGui.h"
#include "engine/ui/text/Label.h"
#include "game/core/devtools/DevelopmentTools.h"
#include "game/core/devtools/InterfaceTests.h"
#include "game/ui/InGameLogManager.h"

// The tools' later pages: the screen tests, the world tests and the skin windows.

using namespace Game;

TEST_F(DevToolsPlay, TheSecondPageLogsSpinsListsTheItemsAndLoadsTheWorldAfresh) {
    // Finds the label anew on each call. A kept reference would point into the old interface once
    // the world has been loaded again.
    const auto page = [this] { return game.Find("ToolPages/Page")->Object().Get<Label>()->Text; };
    EXPECT_EQ(page(), "Body tests");
    game.Tap("ToolPages/Next");
    EXPECT_EQ(page(), "Screen tests");
    EXPECT_FALSE(game.IsShown("TestTools/Hurt"));
    game.Tap("ToolPages/Next");
    EXPECT_EQ(page(), "World tests");
    EXPECT_FALSE(game.IsShown("TestTools/Log"));
    game.Tap("ToolPages/Next");
    EXPECT_EQ(page(), "Body tests") << "after the last page the first";
    EXPECT_FALSE(game.IsShown("TestTools/Place"));
    game.Tap("ToolPages/Next");

    // A line a second of game time while it works.
    const auto lines = [] {
        const Game::InGameLogManager& log = *InGameLogManager::Instance();
        // Inactive labels are searched too, so a line counts even while it is hidden.
        return std::ranges::count_if(log.InGameLogPanel->GetAllInChildren<Label>(Inactive::Include),
                                     [](const Ref<Label>& line) { return line->Text == "+geeeeems Gems"; });
    };
    // The first tap logs a line at once and another follows after a second, hence 2 lines at 1.5
    // seconds. The second tap stops it: in the 2 seconds after that lines may vanish from the
    // panel, but none may be added.
    game.Tap("TestTools/Log");
    EXPECT_EQ(lines(), 1);
    game.Wait(1.5s);
    EXPECT_EQ(lines(), 2);
    game.Tap("TestTools/Log");
    game.Wait(2s);
    EXPECT_LE(lines(), 2);

    // Fifteen degrees a frame for the gear, ten for the frame rate on the canvas.
    const SceneObject& gear = game.Find("TestTools/Gear")->Object();
    const SceneObject& rate = game.Find("DevTools/FrameRate")->Object();
    game.Tap("TestTools/Spin");
    game.Tap("TestTools/Turn");
    const auto turned = [](const SceneObject& object, float from) {
        // Adding 360 before the remainder keeps the result positive when the angle has passed
        // zero: from 350 to 35 gives 35 - 350 + 360 = 45.
        return std::fmod(object.LocalEulerAngles().z - from + 360, 360.f);
    };
    const float gearFrom = gear.LocalEulerAngles().z, rateFrom = rate.LocalEulerAngles().z;
    game.RunFrames(3);
    EXPECT_NEAR(turned(gear, gearFrom), 45, 0.01f);
    EXPECT_NEAR(turned(rate, rateFrom), 30, 0.01f);
    if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
        game.Screenshot(std::filesystem::path(folder) / "screen-tests.png");
    }
    game.Tap("TestTools/Spin");
    game.Tap("TestTools/Turn");
    // Read after the tap that stops the turning, so three more frames must leave it unchanged.
    const float gearStops = gear.LocalEulerAngles().z;
    game.RunFrames(3);
    EXPECT_FLOAT_EQ(gear.LocalEulerAngles().z, gearStops);

    // Every item of the catalogue has its line in the log, after the count.
    auto logged = std::make_shared<std::vector<std::string>>();
    // The collector holds its own share of the list, so the list lives as long as the collector is
    // installed. Errors still fail the test while lines are being gathered.
    Log::Redirect([logged](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << line;
        logged->emplace_back(line);
    });
    game.Tap("TestTools/Items");
    // Ends the gathering before the list is searched, and keeps errors as failures.
    Log::Redirect([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << line;
    });
    const ItemsManager::Catalogue& items = ItemsManager::Instance()->Items();
    ASSERT_GT(items.size(), 10u);
    EXPECT_NE(std::ranges::find(*logged, std::to_string(items.size())), logged->end());
    const GameItem& robot = Item(Content::ItemId::Robot);
    EXPECT_NE(std::ranges::find(*logged, fmt::format("name {} ID {}", robot.Object().Name, robot.ID)), logged->end());

    // The catalogue can be emptied from code, which leaves nothing to find until the world is loaded afresh.
    const std::size_t count = items.size();
    // `items` refers to the live catalogue and is emptied with it, which is why its size was
    // copied first.
    Scenes::Find<TestItemSystem>()->ClearAllItems();
    EXPECT_EQ(ItemsManager::Instance()->Items().size(), 0u);
    EXPECT_FALSE(ItemsManager::Instance()->GetItem(Content::ItemId::Robot));

    // The world is loaded afresh: the pages start over, the catalogue is whole again, the money taken stays.
    const Ref<SceneObject> oldHud = game.Find("ToolPages")->Object();
    Counters::SetMoney(1234);
    game.Tap("TestTools/Reload");
    // Waits for the old interface to be destroyed as well. Its button has the same name, so
    // looking for the button alone could succeed before the reload has happened.
    ASSERT_TRUE(game.RunUntil([&] { return !oldHud && game.IsShown("ToolPages/Next"); }, 20s));
    EXPECT_TRUE(Scenes::IsLoaded("Game"));
    EXPECT_EQ(page(), "Body tests");
    EXPECT_EQ(ItemsManager::Instance()->Items().size(), count);
    EXPECT_EQ(Counters::Money(), 1234);
}

TEST_F(DevToolsPlay, TheThirdPagePlacesRowsOfStrawTargetsThatCountTheirBlowsAndClearsTheLastRow) {
    const auto targets = [] { return Scenes::FindAll<DPSMeter>().size(); };
    ASSERT_EQ(targets(), 1);
    game.Tap("ToolPages/Next");
    game.Tap("ToolPages/Next");
    // Each tap places three targets, one on every stand, so with the one already there the count
    // goes from 1 to 4 and then to 7.
    game.Tap("TestTools/Place");
    ASSERT_EQ(targets(), 4);
    for (const Ref<SceneObject>& stand : Scenes::Find<PrefabsSetuper>()->Holders) {
        ASSERT_EQ(stand->ChildCount(), 1);
        EXPECT_LT(Distance(stand->Child(0).Position(), stand->Position()), 0.001f);
    }
    game.Tap("TestTools/Place");
    EXPECT_EQ(targets(), 7);
    if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
        game.Screenshot(std::filesystem::path(folder) / "world-tests.png");
    }

    // A placed target is a dummy like the first.
    DPSMeter& placed = *Scenes::Find<PrefabsSetuper>()->Holders.back()->Child(1).Get<DPSMeter>();
    // The second child of a stand belongs to the second row. The hit has to be measured at its
    // full 30 without killing the target.
    placed.OnHit(DamageType::Bullet, Hero(), 30, placed.Object().Position(), {}, 0);
    EXPECT_EQ(placed.Damage(), 30);
    EXPECT_FALSE(placed.IsDead());

    // Only the latest row is remembered. The first tap takes the count from 7 back to 4, and the
    // next finds no row to remove.
    game.Tap("TestTools/Clear");
    EXPECT_EQ(targets(), 4);
    game.Tap("TestTools/Clear");
    EXPECT_EQ(targets(), 4) << "the first row is forgotten, not taken away";
}

TEST_F(DevToolsPlay, TheSkinsButtonShowsFourDraggableWindowsInTheirPlacesAndHidesThemAgain) {
    // The places below are compared in pixels, so the screen needs a known size. The last line of
    // the test sets another size again.
    game.Resize(1920, 1080);
    game.Tap("ToolPages/Next");
    game.Tap("TestTools/Skins");
    // The windows exist only once a frame has drawn them, so their areas cannot be asked for
    // straight after the tap.
    game.RunFrames();
    // From the screen's top left: where each starts, and its size.
    const std::pair<const char*, Rect> windows[] = {{"Orange##0", {{20, 20}, {340, 420}}},
                                                    {"Metal##1", {{260, 30}, {580, 450}}},
                                                    {"Metal list##2", {{260, 30}, {580, 230}}},
                                                    {"Retro##3", {{360, 20}, {680, 420}}}};
    // Each rectangle is given by two opposite corners: the first window runs from 20, 20 to 340,
    // 420 and is therefore 320 wide and 400 high.
    for (const auto& [title, start] : windows) {
        const std::optional<Rect> area = DevGui::WindowArea(title);
        ASSERT_TRUE(area) << title;
        EXPECT_LT(Length(area->Min - start.Min), 0.5f) << title;
        EXPECT_LT(Length(area->Max - start.Max), 0.5f) << title;
    }
    if (const char* folder = std::getenv("DEVTOOLS_PICTURES")) {
        game.Screenshot(std::filesystem::path(folder) / "skins.png");
    }

    // Dragged by its title bar, the first keeps its new place, off the tools.
    const float height = static_cast<float>(Device::Current().ScreenHeight);
    // Touches count from the bottom of the screen and windows from the top. A touch at height - 30
    // is thus 30 below the top edge, inside the title bar of the window that starts at 20. Sliding
    // by 700 moves its left edge to 720.
    auto finger = game.PressAt({100, height - 30});
    finger.Slide({700, 0}, 0.3s);
    finger.Lift();
    game.RunFrames(2);
    EXPECT_LT(Length(DevGui::WindowArea("Orange##0")->Min - Vec2{720, 20}), 1);

    game.Tap("TestTools/Skins");
    game.RunFrames();
    // The component is switched off and not removed, so the search has to include inactive ones.
    // With it off, no window has an area any more.
    EXPECT_FALSE(Scenes::Find<SkinTest>(Inactive::Include)->IsEnabled());
    for (const auto& [title, start] : windows) EXPECT_FALSE(DevGui::WindowArea(title)) << title;
    game.Resize(1280, 720);
}
