/*
 * Converts the quest-list text into quests made in the caller's graph, and quests back into text.
 * Reading logs and leaves out a quest whose task list is empty or has a null in it, so a returned
 * quest has at least one task.
 */
#include "game/missions/quests/QuestList.h"

#include "game/core/codec/OrvanSerializier.h"
#include "game/missions/quests/tasks/QuestTasks.h"

namespace Game {

std::vector<Qwest*> ReadQuestList(std::string_view text, ObjectGraph& graph) {
    RegisterTaskKinds(graph);
    std::optional<std::vector<Qwest*>> qwests;
    try {
        qwests = OrvanSerializier::JSONDeserialize<std::vector<Qwest*>>(text, graph);
    } catch (const JsonError& error) {
        Log::Error("The quest list does not parse: {}", error.what());
        return {};
    }
    if (!qwests) {
        Log::Error("The quest list does not hold quests");
        return {};
    }
    // Nulls go first, because the checks below dereference each entry.
    std::erase(*qwests, nullptr);
    for (Qwest* qwest : *qwests) {
        if (qwest->TasksList.empty() || std::ranges::count(qwest->TasksList, nullptr)) {
            Log::Error("Quest {} has a missing task", qwest->Name);
        }
    }
    std::erase_if(*qwests, [](const Qwest* qwest) {
        return qwest->TasksList.empty() || std::ranges::count(qwest->TasksList, nullptr);
    });
    return *qwests;
}

std::string WriteQuestList(const std::vector<Qwest*>& qwests) {
    return OrvanSerializier::JSONSerialize(qwests);
}

}
