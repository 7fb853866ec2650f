#pragma once

#include "game/Game.h"

namespace Game {

class Qwest;

/// Offers a quest's race to the player: yes starts it, no sets the quest aside for a while.
class QuestToRaceAdapter : public Component {
public:
    std::string displayText = "Are you sure you want to start the race?";
    int delayTime = 10;  ///< Seconds before a declined race is offered again at its start point.
    /// Logged instead of the offer when the player is the robot, whom no race car can seat.
    static constexpr std::string_view RobotRefused = "A robot fits in no race car";

    static Ref<QuestToRaceAdapter> Instance() { return instance.OrFail("QuestToRaceAdapter is not initialized"); }

    /// Asks, after a moment; the answer starts the race or the wait.
    Routine StartUniversalYesNoPanel(int raceNumber, Ref<Qwest> qwest);
    /// Takes the declined quest off the map for `sec` seconds.
    Routine Timer(int sec, Ref<Qwest> qwest);

protected:
    void OnCreated() override { instance = this; }

private:
    static inline Ref<QuestToRaceAdapter> instance;
};

}
