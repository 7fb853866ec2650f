/*
 * Turns game time into smooth noise by moving along fixed lines through a noise plane. Perlin
 * supplies one layer, FractalNoise stacks finer ones on it, and the two public functions choose
 * the line and the pace. No state advances between calls, so equal speeds at the same moment give
 * equal values.
 */
#include "game/camera/effects/SmoothRandom.h"

#include <numeric>

namespace Game::SmoothRandom {

namespace {

/// Gradient noise in the plane.
class Perlin {
public:
    Perlin() {
        RandomSource random(Size);
        std::iota(permutation.begin(), permutation.end(), 0);
        for (int i = 0; i < Size; ++i) {
            // Swapping keeps every number from 0 to 255 in the table exactly once.
            std::swap(permutation[i], permutation[random.Range(0, Size)]);
            gradients[i] = Normalized(Vec2{random.Range(-Size, Size), random.Range(-Size, Size)});
        }
    }

    // The mask wraps cell numbers into the tables, negative ones too: -1 becomes 255. The pattern
    // therefore repeats every 256 cells.
    float Noise(Vec2 point) const {
        const int x = FloorToInt(point.x);
        const int y = FloorToInt(point.y);
        const Vec2 within = point - Vec2(x, y);
        const auto corner = [&](int right, int up) {
            const int gradient = permutation[(permutation[(x + right) & Mask] + y + up) & Mask];
            return Dot(gradients[gradient], within - Vec2(right, up));
        };
        return SmoothStep(SmoothStep(corner(0, 0), corner(1, 0), within.x),
                          SmoothStep(corner(0, 1), corner(1, 1), within.x), within.y);
    }

private:
    static constexpr int Size = 256;
    static constexpr int Mask = Size - 1;

    std::array<int, Size> permutation;
    std::array<Vec2, Size> gradients;
};

/// Octaves of noise, each weighted by the coarser ones.
class FractalNoise {
public:
    float HybridMultifractal(Vec2 point, float offset) const {
        float result = (perlin.Noise(point) + offset) * exponent;
        float weight = result;
        for (int octave = 1; octave < WholeOctaves; ++octave) {
            point *= Lacunarity;
            const float signal = (perlin.Noise(point) + offset) * exponent;
            // A weak coarse octave quiets all finer ones: a weight of 0.2 and a signal of 0.1
            // leave 0.02. The cap at 1 keeps strong octaves from amplifying them.
            weight = std::min(weight, 1.f) * signal;
            result += weight;
        }
        // Adds the fractional 0.36 of a ninth octave, so the octave count need not be whole.
        return result + (Octaves - WholeOctaves) * perlin.Noise(point * Lacunarity) * exponent;
    }

private:
    static constexpr float H = 1.27f;
    static constexpr float Lacunarity = 2.04f;
    static constexpr float Octaves = 8.36f;
    static constexpr int WholeOctaves = ToInt(Octaves);

    float exponent = std::pow(Lacunarity, -H);  ///< The same for every octave.
    Perlin perlin;
};

float Sample(float x, float y, float offset = 0) {
    // Built on the first call and shared by all later ones, so the tables are filled once.
    static const FractalNoise noise;
    return noise.HybridMultifractal({x, y}, offset);
}

}

float Get(float speed) {
    return Sample(Time::Now() * speed * 0.0001f, 15.7f, 0.65f);
}

// The three components share x but read rows in different cells, which keeps the axes from moving
// together.
Vec3 GetVector3(float speed) {
    const float x = Time::Now() * 0.01f * speed;
    return {Sample(x, 15.73f), Sample(x, 63.94f), Sample(x, 0.2f)};
}

}
