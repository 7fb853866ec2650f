#include <csignal>

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/core/profile/BaseProfile.h"
#include "support/PlayTest.h"
#include "support/Process.h"

using namespace Engine;
using namespace Game;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Only ever spent when something is broken: the tests go on as soon as the program says that it is ready.
constexpr auto Patience = 300s;

/// The program as a player starts it. Drivers keep memory to the end, so leaks are left to the other tests.
Process StartGame(const std::string& display, std::vector<std::string> options) {
    const std::string program = Files::AssetFolder().parent_path() / "varnok";
    options.insert(options.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display,
                                     "ALSOFT_DRIVERS=null", "ASAN_OPTIONS=detect_leaks=0", program});
    return Process(options);
}

using ProgramPlay = PlayTest;

TEST_F(ProgramPlay, WhatKeepsItFromStartingIsOneClearLine) {
    const std::string folder = game.DataFolder() / "run";
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--size", "12"}, "--size"},           {{"--seed", "many"}, "--seed"},
        {{"--nonsense"}, "--nonsense"},         {{"--data-dir", "/dev/null/saves"}, "/dev/null/saves"},
        {{"--data-dir", folder}, "no display"},
    };
    for (const auto& [options, complaint] : cases) {
        Process program = StartGame("", options);
        EXPECT_GT(program.WaitForExit(), 0);
        EXPECT_THAT(program.Output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.Output(), '\n'), 1) << program.Output();
    }
}

TEST_F(ProgramPlay, AClickInItsWindowLeadsIntoTheWorldAndASignalOut) {
    BaseProfile::StoreValue(6, "QualityLevel");
    game.Resize(640, 360);
    game.StartInMenu();
    const Vec2 play = game.Find("Play")->ScreenRect().Center();
    game.Restart();

    Process server({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 640x360x24 -noreset -nolisten tcp 2>/dev/null"});
    ASSERT_TRUE(server.WaitForText("\n", Patience));
    const std::string display = ":" + std::to_string(std::stoi(server.Output()));

    Process program = StartGame(display, {"--data-dir", game.DataFolder(), "--size", "640x360", "--seed", "1"});
    ASSERT_TRUE(program.WaitForText("Loaded Menu", Patience)) << program.Output();
    ASSERT_TRUE(program.WaitForText("First frame shown", Patience)) << program.Output();
    for (auto waited = 0s; waited < Patience && !program.WaitForText("Loaded Game", 1s); ++waited) {
        Process({"env", "DISPLAY=" + display, "xdotool", "mousemove", std::to_string(ToInt(play.x)),
                 std::to_string(360 - ToInt(play.y)), "click", "1"})
            .WaitForExit();
    }
    program.WaitForText("error", 2s);

    program.Signal(SIGINT);
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), HasSubstr("Loaded Game"));
    EXPECT_THAT(program.Output(), Not(HasSubstr("error")));
}

}
