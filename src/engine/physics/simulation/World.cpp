/*
 * Runs the fixed physics step around Bullet and shows the result in the frames between. Changes
 * made by the game wait in queues until Sync applies them; Step then applies forces, lets Bullet
 * solve and integrate, writes the poses back and reports touches last. The list `moving` ties
 * these together: it decides which bodies are begun, swept, finished and interpolated, and must
 * agree with each body's `isMoving`.
 */
#include "engine/physics/simulation/World.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/NarrowPhase.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/Sweep.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine::Simulation {
namespace {

/// The entry's box, with room for the contacts that Bullet keeps while two things are all but touching.
void MeasureBounds(const Entry& entry, btVector3& low, btVector3& high) {
    const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    entry.object->getCollisionShape()->getAabb(entry.object->getWorldTransform(), low, high);
    low -= margin;
    high += margin;
}

}  // namespace

World& World::Get() {
    // Never destroyed: components may still leave it while the program's statics are torn down.
    static World& world = *new World;
    return world;
}

World::World() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // Until told otherwise, each layer meets all 32.
    meets.fill(~0u);
    setGravity(zero);
    getPairCache()->setOverlapFilterCallback(this);
    InstallNarrowPhase(dispatcher);

    // All overlap is pushed out without adding speed, so that a contact's impulse measures the impact alone.
    btContactSolverInfo& info = getSolverInfo();
    info.m_splitImpulse = true;
    info.m_splitImpulsePenetrationThreshold = 0;
    // The share of an overlap corrected in one step: of 0.1 m, about 0.04 m.
    info.m_erp2 = 0.4;
    info.m_restitutionVelocityThreshold = 1;

    Frame::AddSystem(Frame::Stage::Physics, [this] { Step(); });
    Frame::AddSystem(Frame::Stage::Interpolation, [this] { ShowInterpolated(); });
}

// Bodies take their new poses first, then shapes are synced, and only then are bodies rebuilt from
// them. The lists are walked in place, so none of these calls may add to the list being walked.
void World::Sync() {
    for (Body* body : changedBodies) body->FollowTransform();
    for (Shape* shape : changedShapes) {
        shape->Sync();
        shape->isQueued = false;
    }
    changedShapes.clear();
    for (Body* body : changedBodies) {
        body->Rebuild();
        body->isQueued = false;
    }
    changedBodies.clear();
    changedLayers = 0;
}

void World::Queue(Shape& shape, uint32_t layers) {
    changedLayers |= layers;
    // Listed once however often it changes, while the layers above are added each time.
    if (!std::exchange(shape.isQueued, true)) changedShapes.push_back(&shape);
}

void World::Queue(Body& body, uint32_t layers) {
    changedLayers |= layers;
    body.isQueued = true;
    changedBodies.push_back(&body);
}

void World::Forget(Shape& shape) {
    shape.isQueued = false;
    std::erase(changedShapes, &shape);
}

// Clears the queue and `moving` of the pointer, but not `dynamics`, which is left to Remove.
void World::Forget(Body& body) {
    body.isQueued = body.isMoving = body.movedThisStep = false;
    std::erase(changedBodies, &body);
    std::erase(moving, &body);
}

void World::StartMoving(Body& body) {
    if (body.isMoving || !body.isEnabled) return;
    body.isMoving = true;
    moving.push_back(&body);
}

void World::Add(Entry& entry) {
    uint32_t layers = 0, others = 0;
    // An entry has one filter for all its shapes: with shapes on layers 2 and 5 the group is 4 +
    // 32 = 36. This lets through pairs of shapes that do not meet, so LayersMeet is asked again
    // later.
    for (const Shape* shape : entry.shapes) {
        layers |= 1u << shape->layer;
        others |= meets[shape->layer];
    }
    const int group = static_cast<int>(layers), mask = static_cast<int>(others);

    btCollisionObject& object = *entry.object;
    object.setUserPointer(&entry);
    // Bullet calls its contact-added callback only for objects with this flag.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (entry.IsDynamic()) {
        addRigidBody(&entry.body->rigid, group, mask);
        dynamics.push_back(entry.body);
        // Replaces Bullet's box by one with the margin. As updateAabbs does nothing here, later
        // moves must come through UpdateBounds too.
        return UpdateBounds(entry);
    }
    btVector3 low, high;
    MeasureBounds(entry, low, high);
    // Bullet resets these only for objects in its own list, which this one never joins. -1 stands
    // for no island and no solver body.
    object.setIslandTag(-1);
    object.setCompanionId(-1);
    object.setBroadphaseHandle(broadphase.createProxy(low, high, object.getCollisionShape()->getShapeType(), &object,
                                                      group, mask, &dispatcher));
}

void World::Remove(Entry& entry) {
    // Must come before the proxy goes, since its box tells whom to wake. Triggers hold nothing up,
    // so their removal wakes nobody.
    if (!entry.isTrigger) WakeAround(entry);
    if (entry.IsDynamic()) {
        removeRigidBody(&entry.body->rigid);
        std::erase(dynamics, entry.body);
        return;
    }
    broadphase.destroyProxy(entry.object->getBroadphaseHandle(), &dispatcher);
    entry.object->setBroadphaseHandle(nullptr);
}

void World::UpdateBounds(Entry& entry) {
    if (!entry.IsListed()) return;
    btVector3 low, high;
    MeasureBounds(entry, low, high);
    broadphase.setAabb(entry.object->getBroadphaseHandle(), low, high, &dispatcher);
}

void World::WakeAround(const Entry& entry) {
    const btBroadphaseProxy& proxy = *entry.object->getBroadphaseHandle();
    if (!dynamics.empty())
        broadphase.ForEachInBox(proxy.m_aabbMin, proxy.m_aabbMax, {.triggers = false},
                                [](Entry& other) { other.object->activate(); });
}

void World::Step() {
    const btScalar dt = Time::fixedStep();
    Sync();
    // A link leaves the list once it has connected; the others try again next step.
    std::erase_if(waitingLinks, [](Link* link) { return link->TryConnect(); });
    for (Body* body : dynamics) body->ApplyForces(dt);
    for (Body* body : moving) body->BeginMove(dt);

    // Called directly, so that Bullet takes exactly one step of `dt` and keeps no clock of its
    // own.
    internalSingleStepSimulation(dt);

    FinishMoves();
    touches.Report(dispatcher, *getPairCache());
}

void World::FinishMoves() {
    for (Body* body : dynamics)
        if (!body->isMoving && body->rigid.isActive()) StartMoving(*body);  // woken by a contact
    // Lower depths come first, so that a nested body is placed after what it hangs on. The id
    // settles ties the same way each time.
    std::ranges::sort(moving, {}, [](const Body* body) { return std::pair(body->depth, body->entry.id); });
    for (Body* body : moving) {
        body->EndMove();
        body->RideCarrier();
        body->PlaceEntries();
        // One that code moves and frames interpolate is shown by the frame alone, until its last step.
        if (!(body->isKinematic && body->owner.interpolate && body->movedThisStep)) body->Show(1);
    }
    std::erase_if(moving, [](Body* body) {
        body->isMoving = body->movedThisStep;
        // At rest the previous pose equals the present one, so no old motion is left over.
        if (!body->isMoving) body->previousPose = body->Pose();
        return !body->isMoving;
    });
}

void World::ShowInterpolated() {
    // This also clears `isQueued`, so a body found queued in the loop below was queued by an
    // earlier Show.
    Sync();
    const btScalar blend = Time::fixedFraction();
    for (Body* body : moving) {
        // Showing a parent drags its children along, so a nested body is put back even when it does not interpolate.
        if (body->owner.interpolate)
            body->Show(blend);
        else if (body->isQueued)
            body->Show(1);
    }
}

bool World::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    // Only one direction is tested, which relies on `meets` being symmetric.
    if (!(first->m_collisionFilterGroup & second->m_collisionFilterMask)) return false;
    const Entry &a = Entry::Of(first), &b = Entry::Of(second);
    // Two entries without a body compare equal here, so a fixed trigger does not pair with fixed
    // colliders.
    if (a.isTrigger || b.isTrigger) return a.body != b.body;
    return a.IsDynamic() || b.IsDynamic();
}

void World::integrateTransforms(btScalar dt) {
    // A loop of its own, because a sweep also reads the motion of the bodies after it.
    for (Body* body : moving) body->motion = body->rigid.getLinearVelocity() * dt;
    for (Body* body : moving) {
        if (body->isKinematic || !body->owner.continuous || !body->rigid.isActive()) continue;
        const btVector3 allowed = SweepMotion(*this, *body);
        // Bullet will still add the whole motion below. With 2 planned and 0.5 allowed, a shift of
        // -1.5 now leaves 0.5 in the end, and the velocity is untouched.
        body->rigid.translate(allowed - body->motion);
        body->motion = allowed;
    }
    btDiscreteDynamicsWorld::integrateTransforms(dt);
    for (Body* body : moving) body->motion = zero;
}

}  // namespace Engine::Simulation
