/*
 * Reads the command line with CLI11 into an Options value whose fields the parser fills by
 * reference. A size that ReadSize refuses travels as a CLI error to the one catch in ParseOptions,
 * which turns it into an exit code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

namespace {

void ReadSize(const std::string& text, Engine::Window::Options& window) {
    constexpr int Smallest = 320;
    constexpr int Largest = 8192;
    const auto fits = [](int side) { return side >= Smallest && side <= Largest; };
    char rest = 0;
    // The trailing %c catches leftovers: "1280x720" reads two items and passes, "1280x720p" reads
    // three and is refused. Five digits at most keep each number far from overflow.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &window.Width, &window.Height, &rest) == 2;
    if (!read || !fits(window.Width) || !fits(window.Height)) {
        throw CLI::ValidationError("--size", "expected WxH such as 1280x720, each from 320 to 8192");
    }
}

}

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    // Drawn before parsing, so that --seed can overwrite it.
    Options options{.Seed = std::random_device{}()};
    CLI::App app{"Varnok City: run, climb, fly, fight and drive in a living city.", "varnok"};
    app.set_version_flag("--version", "Varnok City " VARNOK_VERSION);
    // An empty name is refused here because an empty DataFolder means the user's own folder.
    app.add_option("--data-dir", options.DataFolder, "Where progress is kept (default: your data folder)")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; }, ""));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options.Window); },
           "Window size (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.Window.Fullscreen, "Fill the screen");
    app.add_flag("--dev", options.Development, "Show the developer's tools and the cheat panel");
    app.add_option("--seed", options.Seed, "Seed of the game's chance (default: a new one)")->type_name("N");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("varnok: ") + error.what() + " (see --help)\n";
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version requests arrive here too, with exit code 0.
        return app.exit(error);
    }
    return options;
}
