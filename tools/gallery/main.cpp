/*
 * Runs the registered exhibits in name order through one studio, which gets the output folder and
 * the name filter, and turns its picture and error counts into the exit code.
 */
#include <CLI/CLI.hpp>
#include <algorithm>

#include "PictureStudio.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::string filter;
    CLI::App app{"Writes pictures of the game's models, clips, effects, screens and scenes. Needs no display.",
                 "gallery"};
    app.add_option("OUT_DIR", folder, "Where the PNG files go")->required();
    app.add_option("FILTER", filter, "Only pictures whose file name contains this, in any case");
    // Returns from main on bad arguments or a help request, before any folder is made.
    CLI11_PARSE(app, argc, argv);

    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    // A folder that already exists sets no error, so repeated runs can share it.
    if (failure) {
        fmt::print(stderr, "gallery: cannot make {}: {}\n", folder.string(), failure.message());
        return EXIT_FAILURE;
    }

    std::vector exhibits(Content::Exhibit::All().begin(), Content::Exhibit::All().end());
    std::ranges::sort(exhibits, {}, [](const Content::Exhibit* exhibit) { return std::string_view(exhibit->Name); });
    Gallery::PictureStudio studio(folder, filter);
    for (const Content::Exhibit* exhibit : exhibits) studio.Show(*exhibit);

    if (studio.PictureCount() == 0) fmt::print(stderr, "gallery: no picture was written\n");
    // A filter that matches nothing therefore fails, as does one error among many written
    // pictures.
    return studio.PictureCount() > 0 && studio.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
