/*
 * Reads and writes the finished quests and the arrow setting in the profile. The keys come from
 * the names of the enum members, so renaming a member cuts it off from values already stored.
 */
#include "game/missions/quests/QwestProfile.h"

#include "engine/base/Names.h"
#include "game/core/profile/BaseProfile.h"

namespace Game {

namespace {

const std::string StatusKey = Engine::EnumName(QwestProfileList::QwestStatus);
const std::string ArrowKey = Engine::EnumName(QwestProfileList::QwestArrow);

}

QwestProfile::FinishedSet QwestProfile::QwestStatus() {
    return BaseProfile::ResolveValue(StatusKey, FinishedSet{});
}

void QwestProfile::QwestStatus(const FinishedSet& finished) {
    BaseProfile::StoreValue(finished, StatusKey);
}

bool QwestProfile::QwestArrow() {
    // The arrow counts as shown until a setting has been stored.
    return BaseProfile::ResolveValue(ArrowKey, true);
}

void QwestProfile::QwestArrow(bool shown) {
    BaseProfile::StoreValue(shown, ArrowKey);
}

}
