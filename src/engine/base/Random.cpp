/*
 * Each draw goes through Bits, which moves the state on by one step, so the number and order of
 * earlier draws decide what a later one gives.
 */
#include "engine/base/Random.h"

namespace Engine {

uint32_t RandomStream::Bits() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    uint64_t mixed = state += 0x9E3779B97F4A7C15ull;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ull;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((mixed ^ (mixed >> 31)) >> 32);
}

float RandomStream::Value() {
    return float(Bits() >> 8) / float(1 << 24);
}

float RandomStream::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The high half of the 64-bit product scales the bits to the width: for 0 to 6, bits of
    // 0x80000000 give 3. The width is taken in 64 bits because max - min can overflow an int.
    return int(min + int64_t(uint64_t(Bits()) * uint64_t(int64_t(max) - min) >> 32));
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * Pi);
    const float radius = std::sqrt(1.f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine
