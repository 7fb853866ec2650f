// Writes the quest list that the game reads, from the story's quest nodes:
//
//     build/release/bin/quest_list assets/Quests/QuestList.json

#include <CLI/CLI.hpp>

#include "content/quests/Quests.h"
#include "engine/platform/Files.h"

using namespace Content;

int main(int argc, char** argv) {
    std::string file;
    CLI::App app{"Writes the quest list that the game reads, from the story's quest nodes.", "quest_list"};
    app.add_option("FILE", file, "Where the list goes, such as assets/Quests/QuestList.json")->required();
    CLI11_PARSE(app, argc, argv);
    const World world;
    return Files::Write(file, QuestListDocument() + "\n") ? EXIT_SUCCESS : EXIT_FAILURE;
}
