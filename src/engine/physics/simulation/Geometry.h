#pragma once

#include "engine/physics/Collider.h"

namespace Engine::Simulation {

/// A collider's form before its object's scale is applied.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Hull, Mesh };

    Kind kind = Kind::Box;
    Vec3 halfSize{0.f};  ///< of a box
    float radius = 0.f;
    float height = 0.f;  ///< of a capsule, tip to tip
    int axis = 1;        ///< of a capsule
    std::shared_ptr<CollisionMesh> mesh;
};

}  // namespace Engine::Simulation
