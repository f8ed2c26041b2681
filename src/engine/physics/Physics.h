#pragma once

#include "engine/physics/Collision.h"

#include <optional>
#include <vector>

namespace Engine {

/// A set of object layers: bit n stands for layer n.
using LayerMask = uint32_t;

/// Where a ray or a swept ball met a collider.
struct RayHit {
    Vec3 point{};
    Vec3 normal{};         ///< faces the ray
    float distance = 0.f;  ///< metres
    Ref<Collider> collider;
};

/// Whether a query sees trigger colliders.
enum class Triggers { Ignore, Include };

/// Queries and settings of the one physics world. Queries see every change made so far, also between steps.
namespace Physics {

inline constexpr Vec3 gravity{0.f, -9.81f, 0.f};  ///< m/s²
inline constexpr LayerMask allLayers = ~0u;

/// The nearest hit. A collider that the ray starts inside is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = allLayers,
                              Triggers triggers = Triggers::Ignore);
/// As `Raycast`, for a ball; the distance is how far its centre travelled.
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 LayerMask layers = allLayers, Triggers triggers = Triggers::Ignore);
/// Every collider that touches the ball, in the order they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = allLayers,
                                         Triggers triggers = Triggers::Ignore);

/// Whether colliders of two layers collide and trigger each other; at first all do. Set it before building a scene.
void SetLayersMeet(int first, int second, bool meet);
bool LayersMeet(int first, int second);

}  // namespace Physics
}  // namespace Engine
