#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

class ObjectGraph;
class Qwest;

/// Every quest of the document, in its order, made in the graph. A document that cannot be read is logged as an error
/// and gives none.
std::vector<Qwest*> ReadQuestList(std::string_view text, ObjectGraph& graph);
/// The document of these quests, as the game reads it.
std::string WriteQuestList(const std::vector<Qwest*>& qwests);

}
