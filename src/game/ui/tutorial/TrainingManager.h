#pragma once

#include "game/Game.h"

namespace Game {

/// Shows each tutorial hint once.
class TrainingManager : public Component {
public:
    static constexpr std::string_view CompletedTrainingsKey = "CompletedTrainingsArray";

    static void ClearCompletedTrainingsInfo();
};

}
