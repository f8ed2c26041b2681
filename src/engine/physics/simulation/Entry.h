#pragma once

#include "engine/physics/simulation/Bullet.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine::Simulation {

class Body;
class Shape;

/// One object of the broad phase: a rigid body with all its solid colliders, a static collider, or a trigger.
struct Entry {
    btCollisionObject* object = nullptr;
    Body* body = nullptr;        ///< the body it is or belongs to
    std::vector<Shape*> shapes;  ///< in the order of the body's compound
    bool isTrigger = false;
    uint64_t id = 0;  ///< new each time its component is enabled; contacts are remembered and ordered by it

    static Entry& Of(const btCollisionObject* object) { return *static_cast<Entry*>(object->getUserPointer()); }
    static Entry& Of(const btBroadphaseProxy* proxy) {
        return Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }

    bool IsListed() const { return object->getBroadphaseHandle() != nullptr; }
    bool IsDynamic() const { return !object->isStaticOrKinematicObject(); }
};

}  // namespace Engine::Simulation
