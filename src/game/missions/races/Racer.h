#pragma once

#include "game/Game.h"

namespace Game {

class DrivableVehicle;

/// One car in a race and how far it has come. Whoever drives the car writes its progress every physics step.
class Racer : public Tracked {
public:
    Ref<DrivableVehicle> drivableVehicle;
    std::string driverName;  ///< Shown in the result table.
    int lap = 0;             ///< Completed.
    int waypointIndex = 0;   ///< The checkpoint it drives to.
    float distanceToPoint = 0;

    Racer(Ref<DrivableVehicle> vehicle, std::string name) : drivableVehicle(vehicle), driverName(std::move(name)) {}

    /// More laps, then a later checkpoint, then a shorter way to it.
    static bool IsAhead(const Racer& one, const Racer& other);
};

/// The racers, leader first, sorted anew every frame.
class RacePositionController : public Component {
public:
    static Ref<RacePositionController> Instance() { return Scenes::FindCached(instance); }

    Racer& AddItem(Racer& racer, bool isPlayer);
    /// −1 when it is not in the table.
    int GetIndexOfItem(const Racer& racer) const;
    Ref<Racer> GetPlayerRacer() const { return playerRacer; }
    const std::vector<Ref<Racer>>& GetRaceTable() const { return raceTable; }
    void Clear();

protected:
    void OnFrame() override;

private:
    static inline Ref<RacePositionController> instance;
    std::vector<Ref<Racer>> raceTable;
    Ref<Racer> playerRacer;
};

}
