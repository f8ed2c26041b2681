/*
 * Turns the contacts and trigger overlaps of one physics step into Enter, Stay and Exit callbacks.
 * Report gathers them into `current`, keyed by a pair of ids in ascending order, and compares that
 * with `previous`, the map of the step before. Deliver then tells both sides, each from its own
 * point of view, provided that both are still present.
 */
#include "engine/physics/simulation/Touches.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/NarrowPhase.h"
#include "engine/physics/simulation/Shape.h"
#include "engine/physics/simulation/World.h"

#include <algorithm>

namespace Engine::Simulation {
namespace {

// The solver has already changed the velocities by the time of the report, so the impact speed
// comes from the value kept before it.
btVector3 VelocityOf(const Entry& entry) {
    return entry.body && entry.body->isMoving ? entry.body->velocityBeforeSolve : zero;
}

}  // namespace

void Touches::Report(btDispatcher& dispatcher, btOverlappingPairCache& pairs) {
    std::swap(current, previous);
    current.clear();

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) GatherContacts(*dispatcher.getManifoldByIndexInternal(i));
    for (int i = 0; i < pairs.getNumOverlappingPairs(); ++i) {
        const btBroadphasePair& pair = pairs.getOverlappingPairArray()[i];
        const Entry &a = Entry::Of(pair.m_pProxy0), &b = Entry::Of(pair.m_pProxy1);
        if (a.isTrigger)
            GatherOverlaps(a, b);
        else if (b.isTrigger)
            GatherOverlaps(b, a);
    }

    // Bullet lists a contact while the two are still a hair apart; it begins when it first pushes.
    std::erase_if(current, [&](const auto& item) {
        // The contacts are sorted by falling impulse, so the front one tells whether any of them
        // pushes. A touch known from the last step stays even without a push, or it would end and
        // begin again while resting.
        const Touch& touch = item.second;
        return !touch.isTrigger && touch.contacts.front().impulse <= 0.f && !previous.contains(item.first);
    });

    for (auto& [key, touch] : previous) {
        if (current.contains(key)) continue;
        // An ended touch no longer pushes, but it keeps the relative velocity last measured.
        touch.contacts.clear();
        touch.impulse = {};
        Deliver(touch, Stage::Exit);
    }
    for (const auto& [key, touch] : current) {
        // A sleeping touch stays in the map in silence, so it neither ends nor begins anew when it
        // wakes.
        if (!previous.contains(key))
            Deliver(touch, Stage::Enter);
        else if (!touch.isAsleep)
            Deliver(touch, Stage::Stay);
    }
}

bool Touches::Side::IsPresent() const {
    if (!collider || !Shape::Of(*collider).isEnabled) return false;
    // The id is that of the shape's own entry or of its body's, depending on which one was
    // touched; either will do.
    return Shape::Of(*collider).entry.id == id || (body && Body::Of(*body).isEnabled && Body::Of(*body).entry.id == id);
}

Touches::Side Touches::SideOf(const Shape& shape, uint64_t id) {
    return {&shape.collider, shape.body ? &shape.body->owner : nullptr, id};
}

void Touches::GatherContacts(btPersistentManifold& manifold) {
    const Entry *first = &Entry::Of(manifold.getBody0()), *second = &Entry::Of(manifold.getBody1());
    // Bullet may give the two in either order. Sorting them by id gives a touch the same key in
    // each step.
    const bool isSwapped = first->id > second->id;
    if (isSwapped) std::swap(first, second);

    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The part ids serve as indices into the entries' shapes, and must be swapped along with
        // the entries.
        const Shape& a = *first->shapes[isSwapped ? point.m_partId1 : point.m_partId0];
        const Shape& b = *second->shapes[isSwapped ? point.m_partId0 : point.m_partId1];
        if (!a.collider.raisesEvents || !b.collider.raisesEvents) continue;

        // Bullet's normal points from its second object to its first. Flipped after a swap, it
        // points towards `first`, so normal times impulse is the push that `first` receives.
        const ContactPoint contact{FromBullet(point.m_positionWorldOnB),
                                   FromBullet(isSwapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB),
                                   static_cast<float>(point.m_appliedImpulse)};
        // Made only once a contact has passed the filter, so a touch that is no trigger's has at
        // least one contact.
        Touch& touch = current[{first->id, second->id}];
        // Finds the first weaker contact: among impulses 5 and 2, a new 3 goes between them.
        const auto place =
            std::ranges::find_if(touch.contacts, [&](auto& other) { return other.impulse < contact.impulse; });
        // The strongest contact so far decides which colliders stand for the two entries.
        if (place == touch.contacts.begin()) {
            touch.first = SideOf(a, first->id);
            touch.second = SideOf(b, second->id);
        }
        touch.contacts.insert(place, contact);
        touch.impulse += contact.normal * contact.impulse;
        touch.relativeVelocity = FromBullet(VelocityOf(*second) - VelocityOf(*first));
        touch.isAsleep = !first->object->isActive() && !second->object->isActive();
    }
}

void Touches::GatherOverlaps(const Entry& trigger, const Entry& other) {
    const btBroadphaseProxy &boxA = *trigger.object->getBroadphaseHandle(),
                            &boxB = *other.object->getBroadphaseHandle();
    // A trigger's entry is represented by its first shape alone. The boxes are compared before the
    // costlier exact test.
    const Shape& a = *trigger.shapes.front();
    if (!a.collider.raisesEvents ||
        !TestAabbAgainstAabb2(boxA.m_aabbMin, boxA.m_aabbMax, boxB.m_aabbMin, boxB.m_aabbMax))
        return;

    for (const Shape* b : other.shapes) {
        // The broad phase filters by the merged layers of all shapes in an entry, so each shape's
        // own layer is checked here.
        if (!b->collider.raisesEvents || !World::Get().LayersMeet(a.layer, b->layer)) continue;
        if (!Overlap(*a.form, trigger.object->getWorldTransform(), *b->form, b->WorldPose())) continue;
        // Only the key is sorted; `first` is the trigger even when its id is the greater. Each
        // shape of a body has its own touch with the trigger.
        Touch& touch = current[std::minmax(a.entry.id, b->entry.id)];
        touch.first = SideOf(a, a.entry.id);
        touch.second = SideOf(*b, b->entry.id);
        touch.isTrigger = true;
    }
}

// Both sides hear of a touch even when the first one's callback hides it: a pick-up's contact also counts for the
// taker.
void Touches::Deliver(const Touch& touch, Stage stage) {
    if (!touch.first.IsPresent() || !touch.second.IsPresent()) return;
    DeliverTo(touch, stage, true);
    DeliverTo(touch, stage, false);
}

void Touches::DeliverTo(const Touch& touch, Stage stage, bool toFirst) {
    const Side &own = toFirst ? touch.first : touch.second, &other = toFirst ? touch.second : touch.first;
    // Asked anew for each side, as the callback of the first may have emptied a reference.
    if (!own.collider || !other.collider) return;

    Collision collision;
    if (!touch.isTrigger) {
        // A push of (0, 4, 0) on the first side is (0, -4, 0) on the second. The contacts turned
        // below are a copy, so the stored touch keeps its view.
        const float sign = toFirst ? 1.f : -1.f;
        collision = {other.collider, other.body, touch.impulse * sign, touch.relativeVelocity * sign, touch.contacts};
        for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
    }
    const auto send = [&](SceneObject& receiver) {
        if (touch.isTrigger)
            Lifecycle::NotifyTrigger(receiver, stage, *other.collider);
        else
            Lifecycle::NotifyCollision(receiver, stage, collision);
    };

    // Worked out before the first callback, which may remove the objects. A body on the collider's
    // own object is not told twice.
    const bool isChild = own.body && &own.body->object() != &own.collider->object();
    send(own.collider->object());
    if (isChild && own.body && other.collider) send(own.body->object());
}

}  // namespace Engine::Simulation
