#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace Engine {

/// A stream of random numbers that one seed repeats exactly on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint32_t Bits();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// `max` is excluded; gives `min` when the range is empty.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return std::data(list)[Range(0, int(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state;
};

/// The game's own stream, seeded by the host. What depends on drawing keeps a stream of its own, so that a run is the
/// same drawn or not.
inline RandomStream Random;

}  // namespace Engine
