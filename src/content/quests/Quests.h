#pragma once

#include <functional>

#include "content/Content.h"
#include "game/missions/quests/UniversalReward.h"

namespace Game {
class QwestNode;
}

namespace Content {

inline constexpr std::string_view QuestListAsset = "Quests/QuestList.json";

/// The quest hub's templates, marks and screens, and the quest list that it reads.
void AddQuests(Scene& scene);

/// The completion panel, and the pause menu's list of running quests.
void AddQuestScreens(Scene& scene);

/// Lays out every quest of the city as quest and task nodes below the maker's container, the maker standing below a
/// quest hub; each quest's start mark is the child of `marks` at its place in the story.
void LayOutQuests(SceneObject& container, SceneObject& marks);
/// How many quests the story tells, and so how many start marks the map needs.
int StoryLength();
/// The quest-list document, made from the nodes as the game reads it.
std::string QuestListDocument();

}
