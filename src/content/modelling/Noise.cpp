/*
 * Makes repeatable noise without any stored state: Hash scrambles integers into a number, and
 * Noise blends the hashes of the four grid corners round a point.
 */
#include "content/modelling/Noise.h"

#include <cstdint>
#include <glm/common.hpp>

namespace Content {

float Hash(int x, int y, int z, int seed) {
    uint32_t bits = 0x9E3779B9u;
    for (int part : {x, y, z, seed}) {
        bits = (bits ^ static_cast<uint32_t>(part)) * 0x85EBCA6Bu;
        bits = (bits ^ (bits >> 15)) * 0xC2B2AE35u;
        bits ^= bits >> 13;
    }
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Noise(Vec2 point, int seed, glm::ivec2 period) {
    const glm::ivec2 cell{glm::floor(point)};
    const auto corner = [&](int dx, int dy) {
        // % keeps the sign in C++, so the period is added: cell -1 with period 4 becomes 3.
        const glm::ivec2 wrapped = ((cell + glm::ivec2{dx, dy}) % period + period) % period;
        return Hash(wrapped.x, wrapped.y, 0, seed);
    };
    const Vec2 t = glm::smoothstep(0.f, 1.f, glm::fract(point));
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
}

}
