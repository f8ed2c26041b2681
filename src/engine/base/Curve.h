#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// Keys joined by cubic Hermite pieces and held beyond the ends. Without keys it is 0; two keys with flat tangents
/// give a smoothstep.
struct Curve {
    struct Key {
        float time = 0.f;
        float value = 0.f;
        float inTangent = 0.f;
        float outTangent = 0.f;
    };
    std::vector<Key> keys;  ///< in rising time

    Curve() = default;
    Curve(std::initializer_list<Key> list) : keys(list) {}

    static Curve Constant(float value) { return {{0.f, value}}; }
    /// Straight lines from key to key.
    static Curve Linear(std::vector<Key> points);

    float Evaluate(float time) const;
};

}  // namespace Engine
