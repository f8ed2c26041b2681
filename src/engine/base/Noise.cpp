/*
 * Hashes the four corners of the cell around a point and blends them with eased weights, so
 * neighbouring cells join smoothly.
 */
#include "engine/base/Noise.h"

namespace Engine {
namespace {

float Hash(glm::ivec2 cell, uint32_t seed) {
    uint32_t bits = uint32_t(cell.x) * 0x85EBCA6Bu ^ uint32_t(cell.y) * 0xC2B2AE35u ^ seed * 0x27D4EB2Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return float((bits ^ bits >> 15) >> 8) / float(1 << 24);
}

}  // namespace

float ValueNoise(Vec2 point, glm::ivec2 period, uint32_t seed) {
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 t = glm::smoothstep(0.f, 1.f, glm::fract(point));
    // The second remainder handles negative cells: with period 4, -1 becomes 3.
    const auto at = [&](int x, int y) { return Hash(((cell + glm::ivec2(x, y)) % period + period) % period, seed); };
    return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

}  // namespace Engine
