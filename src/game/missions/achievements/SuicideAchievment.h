#pragma once

#include "game/missions/achievements/Achievement.h"
#include "game/missions/achievements/DethType.h"

namespace Game {

/// Earned by dying in every way on its list. The ways still missing are stored beside the record.
class SuicideAchievment : public Achievement {
public:
    using DethType = Game::DethType;

    static constexpr int ACHIEVTARGERT = 20;  ///< Not used by the rule.

    std::vector<DethType> deathYouNeed;  ///< The ways still to suffer.

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType kind) override;

private:
    std::string ListKey() const { return achievementName + "deathYouNeed"; }
};

}
