#pragma once

#include "game/Game.h"
#include "game/missions/quests/UniversalReward.h"

namespace Game {

class DrivableVehicle;
class StartGrid;

/// A circuit of checkpoints, its start grid, its opponents and what each winning place pays.
class Race : public Component {
public:
    struct Opponent {
        TemplateOf<DrivableVehicle> drivableVehicle;
        std::string driverName;
    };

    std::vector<Opponent> racers;
    Ref<SceneObject> startPoint;       ///< The origin of the grid, facing the way every car starts.
    Ref<SceneObject> raceCheckPoints;  ///< Its children are the checkpoints, in driving order; the last is the finish.
    int lapsCount = 1;                 ///< Below 1 counts as 1.
    int playerPlaceOnStartGrid = 1;    ///< From 1; clamped when the race starts.
    Ref<StartGrid> grid;
    int minPlaceForWin = 1;                ///< The worst place that still wins.
    std::vector<UniversalReward> rewards;  ///< By place, from 1 to `minPlaceForWin`.
    std::string marksType;                 ///< Of the mark on the player's car while he is out of it.

    std::vector<Ref<SceneObject>> GetCheckPoints() const;
};

}
