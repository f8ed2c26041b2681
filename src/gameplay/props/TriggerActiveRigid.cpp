/*
 * Keeps props kinematic and without collisions until a trigger zone wakes them through
 * ActiveRigid. For a single prop, the component on the prop reports its first collision to
 * OnPropHit, which sets `isImpacted`, and from then on the player's leaving no longer puts it to
 * rest. A group counts the first collision of each item, and stays awake only once all have been
 * hit.
 */
#include "gameplay/props/TriggerActiveRigid.h"

#include "bike/control/GameplayUtilities.h"
#include "gameplay/props/ColliderTags.h"

namespace Game {

bool TriggerActiveRigid::IsPlayer(const Collider& other) {
    // A bike also counts through the tag of its body, a ragdoll only through the tag of the
    // collider itself.
    return IsTagged(other, GameplayUtilities::PlayerTag) || other.object().tag == GameplayUtilities::RagdollTag;
}

bool TriggerActiveRigid::ActiveByOthers(const Collider& other) const {
    return activeByOtherTrigger && other.GetComponent<TriggerActiveRigid>();
}

void TriggerActiveRigid::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) || ActiveByOthers(other)) ActiveRigid(true);
}

void TriggerActiveRigid::OnTriggerExit(Collider& other) {
    // Only the player's leaving counts, so a prop woken by another zone stays awake when that zone
    // moves off.
    if (IsPlayer(other) && !isImpacted) ActiveRigid(false);
}

void TriggerActiveRigid::ActiveRigid(bool active) {
    interactiveCollider->setEnabled(active);
    if (!body) {
        body = target->AddComponent<RigidBody>();
        body->interpolate = true;
        // With `onCollisionEnterDeActiveKinematic` the line below is skipped, and this alone holds
        // a new body still until the hit.
        body->setKinematic(true);
    }
    if (!onCollisionEnterDeActiveKinematic) body->setKinematic(!active);
    body->setDetectCollisions(active);
    body->mass = mass;
}

void TriggerActiveRigid::OnPropHit() {
    if (onCollisionEnterDeActiveKinematic) body->setKinematic(false);
    // The prop is freed at every call, but what follows happens once.
    if (std::exchange(isImpacted, true)) return;
    for (const Ref<SceneObject>& shown : interactiveGameOjects)
        if (shown) shown->SetActive(true);
    // This destroys the zone's object and not the prop, which is why the prop's component checks
    // its reference before it calls.
    if (isImpactedDestroyThis) Destroy(object());
}

void TriggerActiveRigid::Validate() {
    if (!activeCollider) activeCollider = GetComponent<Collider>();
    activeCollider->isTrigger = true;
    activeCollider->setEnabled(true);

    if (!target) target = object().parent();
    target->GetOrAddComponent<TriggerActiveRigidDeActive>().triggerActiveRigid = this;
    // A body that is already there decides the mass, and ActiveRigid then adds none.
    if (const auto authored = target->GetComponent<RigidBody>()) {
        body = authored;
        mass = body->mass;
        body->setKinematic(true);
        body->setDetectCollisions(false);
        Log::Warning("Please remove Rigidbody in {} to improve Performance", target->name);
    }

    interactiveCollider = target->GetComponent<Collider>();
    if (const auto mesh = interactiveCollider.As<MeshCollider>()) mesh->convex = true;
    interactiveCollider->isTrigger = false;
    interactiveCollider->setEnabled(false);
    for (const Ref<SceneObject>& hidden : interactiveGameOjects)
        if (hidden) hidden->SetActive(false);
}

void TriggerActiveRigidDeActive::OnCollisionEnter(const Collision&) {
    if (!enabled()) return;
    // Switching itself off makes this work once: a later collision ends at the check above.
    setEnabled(false);
    if (triggerActiveRigid) triggerActiveRigid->OnPropHit();
}

void TriggerActiveMultiItem::OnCollisionEnter(const Collision& collision) {
    if (std::exchange(isImpacted, true)) return;
    rig->useGravity = true;
    if (collisionAction) collisionAction(collision);
}

void TriggerActiveMultiRigid::OnTriggerEnter(Collider& other) {
    if (IsTagged(other, GameplayUtilities::PlayerTag)) ActiveRigid(true);
}

void TriggerActiveMultiRigid::OnTriggerExit(Collider& other) {
    // Until every prop has been hit, leaving stops the whole group, struck ones included, wherever
    // they have got to.
    if (IsTagged(other, GameplayUtilities::PlayerTag) && !isImpacted) ActiveRigid(false);
}

void TriggerActiveMultiRigid::AddRigids() {
    if (targets.empty()) targets.assign(transform().children().begin(), transform().children().end());
    for (const Ref<Transform>& prop : targets) {
        if (!prop) continue;
        auto& item = prop->object().GetOrAddComponent<TriggerActiveMultiItem>();
        item.isImpacted = false;
        item.rig = prop->object().GetOrAddComponent<RigidBody>();
        item.rig->useGravity = false;
        item.rig->interpolate = true;
        item.collisionAction =
            Guarded(this, [this](const Collision&) { isImpacted = ++itemImpactCount >= int(rigidbodies.size()); });
        rigidbodies.push_back(item);
    }
}

void TriggerActiveMultiRigid::ActiveRigid(bool active) {
    // The filled list marks the group as built, so bodies are added once and later calls only
    // switch them.
    if (rigidbodies.empty()) AddRigids();
    for (const Ref<TriggerActiveMultiItem>& item : rigidbodies) {
        item->rig->setKinematic(!active);
        item->rig->setDetectCollisions(active);
        item->rig->mass = mass;
    }
}

}  // namespace Game
