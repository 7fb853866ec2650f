#pragma once

#include "engine/math/Random.h"

namespace Engine {
class SceneObject;
}

namespace Game {

/// Numbers of an NPC's own, seeded by where it stands when it is made: its wandering and its looks then leave the
/// draws of the rest of the game as they were, and a run with the same seed goes alike.
Engine::RandomSource OwnRandom(const Engine::SceneObject& object);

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
