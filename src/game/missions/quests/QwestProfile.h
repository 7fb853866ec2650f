#pragma once

#include <string>

#include "engine/base/OrderedMap.h"

namespace Game {

/// What the quests keep in the profile. A member's name is its key.
enum class QwestProfileList { QwestStatus, QwestArrow };

/// The finished quests and the arrow setting: all that outlives a run of the quests. Each set is stored at once.
class QwestProfile {
public:
    using FinishedSet = Engine::OrderedMap<std::string, bool>;

    /// Quest names to true.
    static FinishedSet QwestStatus();
    static void QwestStatus(const FinishedSet& finished);
    /// Whether the on-screen quest arrow shows.
    static bool QwestArrow();
    static void QwestArrow(bool shown);
};

}
