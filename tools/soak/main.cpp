// Plays the game for a long time without drawing, and fails on the first thing that goes wrong.

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>

#include "Bot.h"
#include "Fingerprint.h"
#include "Watchdog.h"
#include "engine/platform/Workers.h"
#include "game/progression/counters/PlayerInfoManager.h"

using namespace Game;

namespace {

/// Odd seeds begin with the means to buy anything, which hours of play would otherwise take.
void Endow(std::uint64_t seed) {
    // The same seed also goes to the driver and the bot, so a run with seed 7 is endowed each time
    // it is repeated, and one with seed 8 never is.
    if (seed % 2 == 0) return;
    PlayerInfoManager::SetMoney(200'000);
    PlayerInfoManager::SetGems(2'000);
    PlayerInfoManager::SetLevel(20);
}

// Joins the counts into one phrase in the map's name order: {bus: 2, taxi: 1} gives "bus 2, taxi
// 1". The comma depends on the list still being empty, so the first entry gets none, and an empty
// map gives "none".
std::string Listed(const std::map<std::string, int>& counts) {
    std::string list;
    for (const auto& [name, count] : counts) list += fmt::format("{}{} {}", list.empty() ? "" : ", ", name, count);
    return list.empty() ? "none" : list;
}

void Describe(const GameDriver& game, std::string_view pastime) {
    // The player's position is asked for only in the scene called "Game"; in any other scene the
    // line shows zeros, which are not a real place.
    const Vec3 place = game.SceneName() == "Game" ? game.PlayerPosition() : Vec3{};
    fmt::print("{:7.1f} s  {:9} ({:.0f}, {:.1f}, {:.0f}){}\n", Time::UnscaledNow(), pastime, place.x, place.y, place.z,
               Time::Scale() == 0 ? " paused" : "");
}

}

int main(int argc, char** argv) {
    float minutes = 5;
    std::uint64_t seed = 1;
    bool verbose = false;
    float trace = 0;
    int slowWorkers = 0;
    std::string picture;
    CLI::App app{"Plays Varnok City by random touches and watches for faults."};
    app.add_option("--minutes", minutes, "Game minutes to play")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "The same seed plays the same game");
    app.add_flag("--verbose", verbose, "Tell of every pastime");
    app.add_option("--trace", trace, "Print a digest of the world every so many game seconds")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--slow-workers", slowWorkers, "Hold back each piece of background work so many milliseconds")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--picture", picture, "Save the last frame as this PNG");
    // On --help or a bad option this macro returns from main, so no game is started.
    CLI11_PARSE(app, argc, argv);

    // Set before the driver exists, so the delay is already in force for any background work that
    // starting the game sets off.
    Workers::SetHeadStart(std::chrono::milliseconds(slowWorkers));
    GameDriver game(seed);
    game.StartInWorld();
    Endow(seed);
    Watchdog& watchdog = World::Service<Watchdog>();
    watchdog.Game = &game;
    World::Service<Fingerprint>().Period = trace;

    Bot bot(game, seed);
    // Both conditions are tested only between pastimes, so a run may go somewhat past its limit; 5
    // minutes means stopping at the first check at or after 300 seconds.
    while (!watchdog.Fault && Time::UnscaledNow() < minutes * 60) {
        const std::string_view pastime = bot.Play();
        if (verbose) Describe(game, pastime);
    }
    // Taken after the loop and before the report, so a run stopped by a fault is pictured too.
    if (!picture.empty()) game.Screenshot(picture);

    const Bot::Tally& done = bot.Done();
    fmt::print(
        "seed {}, {:.1f} minutes: {} kills, {} cars taken, {} deaths, {} purchases, {} powers used, {} menu visits\n",
        seed, Time::UnscaledNow() / 60, done.Kills, done.CarsTaken, done.Deaths, done.Purchases, done.PowersUsed,
        done.MenuVisits);
    fmt::print("  quests: {} taken, {} given up, {} finished; races: {} started, {} finished, {} left, {} won\n",
               done.QuestsTaken, done.QuestsAbandoned, done.QuestsFinished, done.RacesStarted, done.RacesFinished,
               done.RacesLeft, done.RacesWon);
    fmt::print("  arena: {} visits, {} fights, left by {}; ways out that failed: {}\n", done.ArenaVisits,
               done.ArenaFights, Listed(done.ArenaWaysOut), Listed(done.ArenaWaysFailed));
    fmt::print("  rides: {}; {} metro rides, {} doors opened\n", Listed(done.Rides), done.MetroRides,
               done.DoorsOpened);
    // The tallies above are printed either way; a fault adds the seed needed to repeat the run,
    // the player's place and the texts on screen, even without --verbose.
    if (watchdog.Fault) {
        fmt::print("FAULT with seed {} in {}\n", seed, *watchdog.Fault);
        Describe(game, "at fault");
        fmt::print("  on screen: {}\n", fmt::join(game.Texts(), " | "));
    }
    // The exit status carries the verdict, so a script can run many seeds without reading the
    // output.
    return watchdog.Fault ? EXIT_FAILURE : EXIT_SUCCESS;
}
