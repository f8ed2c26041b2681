#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/simulation/Entry.h"
#include "engine/scene/Lifecycle.h"

#include <map>

namespace Engine::Simulation {

/// Remembers what touches what from step to step, and tells the components when that begins, lasts and ends.
class Touches {
public:
    /// Call after a step. Everything is gathered before the first callback, which may change the world at will.
    void Report(btDispatcher& dispatcher, btOverlappingPairCache& pairs);

private:
    using Stage = Lifecycle::Touch;
    using Key = std::pair<uint64_t, uint64_t>;

    /// One party of a touch. It is over without a word once `id` is not that of its collider or body any more.
    struct Side {
        Ref<Collider> collider;
        Ref<RigidBody> body;
        uint64_t id = 0;

        bool IsPresent() const;
    };

    struct Touch {
        Side first, second;
        bool isTrigger = false, isAsleep = false;
        Vec3 impulse{}, relativeVelocity{};  ///< these and the contacts: as `first` sees them
        std::vector<ContactPoint> contacts;
    };

    static Side SideOf(const Shape& shape, uint64_t id);
    void GatherContacts(btPersistentManifold& manifold);
    void GatherOverlaps(const Entry& trigger, const Entry& other);
    static void Deliver(const Touch& touch, Stage stage);
    static void DeliverTo(const Touch& touch, Stage stage, bool toFirst);

    std::map<Key, Touch> current, previous;
};

}  // namespace Engine::Simulation
