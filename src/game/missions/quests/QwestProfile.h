#pragma once

namespace Game {

/// What the quests keep in the profile. A member's name is its key.
enum class QwestProfileList { QwestStatus, QwestArrow };

}
