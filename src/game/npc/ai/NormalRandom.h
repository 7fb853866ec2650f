#pragma once

namespace Engine {
class RandomSource;
}

namespace Game {

/// Draws from a normal distribution cut to an open interval.
class NormalRandom {
public:
    struct GausParam {
        float Deviation = 1;
        float Mean = 0;
        float LeftBord = -1;  ///< The draw must lie strictly between the two borders.
        float RightBord = 1;
    };

    /// Tries `maxAttemptNumber` draws, and gives 0 when none falls inside.
    static float Range(const GausParam& param, int maxAttemptNumber, Engine::RandomSource& random);
};

}
