/*
 * Starts the built game as a separate process and judges it by its output and exit code: first
 * with options that must stop it, then on a virtual display from the menu into the world.
 */
#include <csignal>
#include "Program.h"

#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "game/core/profile/BaseProfile.h"
#include "support/PlayTest.h"

using namespace Engine;
using namespace Game;
using testing::HasSubstr;
using testing::Not;

namespace {

using ProgramPlay = PlayTest;

TEST_F(ProgramPlay, WhatKeepsItFromStartingIsOneClearLine) {
    const std::string folder = game.DataFolder() / "run";
    // The last case has nothing wrong in its options, so it gets as far as the missing display.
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
    // The button's place is measured in the test's own game at the same 640x360, so it fits the
    // other process's window.
    const Vec2 play = game.Find("Play")->ScreenRect().Center();
    game.Restart();

    const Display display(640, 360);
    ASSERT_FALSE(display.Name().empty());

    Process program = StartGame(display.Name(), {"--data-dir", game.DataFolder(), "--size", "640x360", "--seed", "1"});
    ASSERT_TRUE(program.WaitForText("Loaded Menu", Patience)) << program.Output();
    ASSERT_TRUE(program.WaitForText("First frame shown", Patience)) << program.Output();
    // Each turn waits up to a second and then clicks again, so one lost click does no harm.
    for (auto waited = 0s; waited < Patience && !program.WaitForText("Loaded Game", 1s); ++waited) {
        display.Click(play);
    }
    // The result is not needed: this gives late errors two seconds to reach the output checked
    // below.
    program.WaitForText("error", 2s);

    program.Signal(SIGINT);
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), HasSubstr("Loaded Game"));
    EXPECT_THAT(program.Output(), Not(HasSubstr("error")));
}

}
