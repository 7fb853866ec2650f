#pragma once

namespace Game {

/// The player's counters. A member's name begins its profile key.
enum class PlayerInfoType {
    Money,
    Gems,
    Experience,  ///< Towards the next level.
    LvL,
    VipLvL,
    UpgradePoints,
    AllReceivedGems,
    TotalReceivedMoney,
    TotalSpentMoney,  ///< Counts downwards.
    TotalTimeInGame,
};

}
