#include <cstdlib>

#include "game/core/codec/OrvanSerializier.h"
#include "game/progression/equipment/Loadout.h"
#include "support/StoredChain.h"

namespace {

using namespace Game;

template <class T>
std::optional<std::string> Rewritten(std::string_view text) {
    ObjectGraph graph;
    graph.Register<Testing::ChainPoint>();
    const std::optional<T> value = OrvanSerializier::JSONDeserialize<T>(text, graph);
    if (!value) return std::nullopt;
    return OrvanSerializier::JSONSerialize(*value);
}

/// Whatever can be read must be written as text that reads back unchanged.
template <class T>
void CheckRoundTrip(std::string_view text) {
    const std::optional<std::string> written = Rewritten<T>(text);
    if (written && *written != "null" && Rewritten<T>(*written) != written) std::abort();
}

bool Parses(std::string_view text) {
    try {
        OrvanSerializier::JSONDeserialize(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    if (!Parses(text)) return 0;
    CheckRoundTrip<int>(text);
    CheckRoundTrip<std::string>(text);
    CheckRoundTrip<Loadout>(text);
    CheckRoundTrip<Engine::OrderedMap<int, int>>(text);
    CheckRoundTrip<std::vector<Testing::ChainPoint*>>(text);
    return 0;
}
