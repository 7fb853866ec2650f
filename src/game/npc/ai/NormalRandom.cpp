#include "game/npc/ai/NormalRandom.h"

#include <cmath>
#include <numbers>

#include "engine/math/Random.h"

namespace Game {

float NormalRandom::Range(const GausParam& param, int maxAttemptNumber, Engine::RandomSource& random) {
    const auto draw = [&] {
        const float u1 = random.Value(), u2 = random.Value();
        return param.Mean + param.Deviation * std::cos(2 * std::numbers::pi_v<float> * u1) *
                                std::sqrt(-2 * std::log(u2));
    };
    for (int attempt = 0; attempt < maxAttemptNumber; ++attempt) {
        const float x = draw();
        if (param.LeftBord < x && x < param.RightBord) return x;
    }
    draw();  // One more draw is made and thrown away, so that the stream of numbers stays as it was.
    return 0;
}

}
