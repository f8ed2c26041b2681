#pragma once

#include "engine/physics/simulation/BroadPhase.h"
#include "engine/physics/simulation/Touches.h"

#include <array>

namespace Engine::Simulation {

class Link;

/// What Bullet's world is built from; a base class, so that it exists first.
struct WorldParts {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    BroadPhase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// The one physics world. Bullet walks its list of objects several times a step, so only dynamic bodies are in it:
/// static colliders, triggers and kinematic bodies are known to the broad phase alone.
class World final : private WorldParts, public btDiscreteDynamicsWorld, private btOverlapFilterCallback {
public:
    static World& Get();

    /// Takes over all that the game changed since the last call.
    void Sync();
    /// The same, unless none of it concerns these layers.
    void SyncFor(uint32_t layers) {
        if (changedLayers & layers) Sync();
    }
    void Queue(Shape& shape, uint32_t layers);
    void Queue(Body& body, uint32_t layers);
    void Forget(Shape& shape);
    void Forget(Body& body);
    void StartMoving(Body& body);

    void Add(Entry& entry);
    void Remove(Entry& entry);
    void UpdateBounds(Entry& entry);
    void WakeAround(const Entry& entry);

    BroadPhase& nearby() { return broadphase; }
    bool LayersMeet(int first, int second) const { return (meets[first] >> second) & 1u; }
    uint64_t NextId() { return ++lastId; }

    std::array<uint32_t, 32> meets;  ///< by layer, the mask of the layers it meets
    std::vector<Link*> waitingLinks;

private:
    World();

    void Step();
    void FinishMoves();
    void ShowInterpolated();

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    void updateAabbs() override {}
    void predictUnconstraintMotion(btScalar) override {}
    void createPredictiveContacts(btScalar) override {}
    void integrateTransforms(btScalar dt) override;

    std::vector<Shape*> changedShapes;
    std::vector<Body*> changedBodies;
    uint32_t changedLayers = 0;
    std::vector<Body*> dynamics;
    std::vector<Body*> moving;  ///< awake dynamic bodies, and kinematic ones under way
    Touches touches;
    uint64_t lastId = 0;
};

}  // namespace Engine::Simulation
