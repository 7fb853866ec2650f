/*
 * Edits the road graph by hand, appending the pending link to the source node's list or popping
 * the newest one.
 */
#include "game/core/devtools/TrafficNodeClick.h"

namespace Game {

void TrafficNodeClick::CreateLink() {
    if (!sourceNodeIsSet || !linkedNodeIsSet || !sourceNode || !linkedNode) return;
    link.Link = linkedNode;
    sourceNode->NodeLinks.push_back(link);
    Log::Info("New link added in: {} to: {}", sourceNode->Object().Name, linkedNode->Object().Name);
    // Resets the pending link too, so nothing of it carries over into the next one.
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = linkedNode = nullptr;
    sourceNodeIsSet = linkedNodeIsSet = false;
    link = {};
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNodeIsSet || !sourceNode) return;
    const std::string& name = sourceNode->Object().Name;
    if (sourceNode->NodeLinks.empty()) return Log::Info("{} don't have links.", name);
    // The source stays chosen, so repeated calls take its links away one by one, newest first.
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", name);
}

}
