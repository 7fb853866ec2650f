// Writes the quest list that the game reads, from the story's quest nodes:
//
//     build/release/bin/quest_list assets/Quests/QuestList.json

#include "content/quests/Quests.h"
#include "engine/platform/Files.h"

using namespace Content;

int main(int argc, char** argv) {
    if (argc != 2) return Log::Error("usage: quest_list FILE"), EXIT_FAILURE;
    const World world;
    return Files::Write(argv[1], QuestListDocument() + "\n") ? EXIT_SUCCESS : EXIT_FAILURE;
}
