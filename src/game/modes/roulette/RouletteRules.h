#pragma once

#include "game/modes/RuleInterpreter.h"

namespace Game {

/// The chips earned on reaching an odd stage above 1 (a minute of survival, or a wave): 1 at 3, 2 at 5, 3 from 7 to
/// 39 and 4 from 41 on. Other stages pay nothing.
int RouletteChipsAtStage(int stage);

/// Pays survival chips at every odd whole minute from the third on.
class SurvivorRouletteRule : public RuleInterpreter {
public:
    int LastTimeCheck = 0;  ///< The last whole minute looked at.

    void RuleBegin() override { LastTimeCheck = 0; }
    void RuleProcess() override;
    void RuleRestart() override { LastTimeCheck = 0; }
};

/// Pays wave chips at every odd wave from the third on.
class WaveRouletteRule : public RuleInterpreter {
public:
    void RuleBegin() override;
    void RuleEnd() override;
    void WaveHandler(int wave);
};

}
