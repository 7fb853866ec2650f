#include "game/npc/ai/NormalRandom.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"

namespace Game {

Engine::RandomSource OwnRandom(const Engine::SceneObject& object) {
    const Engine::Vec3 place = object.Position();
    std::uint64_t seed = 1469598103934665603ull;
    for (const float coordinate : {place.x, place.y, place.z}) {
        // Centimetres, so that a float's last bits do not matter.
        seed = (seed ^ static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(coordinate * 100)))) *
               1099511628211ull;
    }
    return Engine::RandomSource(seed);
}

float NormalRandom::Range(const GausParam& param, int maxAttemptNumber, Engine::RandomSource& random) {
    const auto draw = [&] {
        const float u1 = random.Value(), u2 = random.Value();
        return param.Mean +
               param.Deviation * std::cos(2 * std::numbers::pi_v<float> * u1) * std::sqrt(-2 * std::log(u2));
    };
    for (int attempt = 0; attempt < maxAttemptNumber; ++attempt) {
        const float x = draw();
        if (param.LeftBord < x && x < param.RightBord) return x;
    }
    draw();  // One more draw is made and thrown away, so that the stream of numbers stays as it was.
    return 0;
}

}
