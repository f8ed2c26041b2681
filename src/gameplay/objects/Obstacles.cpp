/*
 * Drives three kinds of obstacle from physics callbacks. A touch becomes damage and then a crash
 * for the bike that owns the body, while the piston and the spinner push their bodies at each
 * fixed step, in modes that ignore mass. The piston's anchor is built separately, by
 * `CreateHinge`, which ends in `AttachHinge`.
 */
#include "gameplay/objects/Obstacles.h"

#include "bike/control/BikeControlConnecter.h"
#include "core/state/GameStateManager.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"

namespace Game {

bool ForceCrashItem::GameStateConditionCheck() const {
    const GameState state = GameStateManager::CurrentState();
    return state != GameState::Init && state != GameState::Ready;
}

void ForceCrashItem::OnCollisionEnter(const Collision& collision) {
    if (!useTrigger) Hit(collision.body);
}

void ForceCrashItem::OnTriggerEnter(Collider& other) {
    if (useTrigger) Hit(other.attachedBody());
}

void ForceCrashItem::Hit(Ref<RigidBody> body) {
    const auto bike = body ? body->GetComponent<BikeControlConnecter>() : nullptr;
    // A `hitCount` of 2 falls to 1 and then 0, after which the item does nothing; -1 stays as it
    // is. A touch during `Init` or `Ready` uses up no hit.
    if (!bike || hitCount == 0 || !GameStateConditionCheck()) return;
    if (hitCount > 0) --hitCount;
    bike->TakeDamage(extraHP, true);
    bike->DoCrash(extraForce);
}

void PistonItem::FixedUpdate() {
    if (rigid) rigid->AddForce(transform().up() * (length * std::sin(Time::now() * speed)), ForceMode::Acceleration);
}

RigidBody& PistonItem::CreateHinge() {
    if (!hingePoint) hingePoint = object().AddChild("Hinge Point").transform();
    SceneObject& hinge = SceneObject::Create("Hinge_" + name());
    hinge.transform().SetPose(hingePoint->position(), hingePoint->rotation());
    // Beside the piston and not under it, so that the anchor does not ride along with it.
    hinge.transform().SetParent(transform().parent());
    auto& anchor = hinge.AddComponent<RigidBody>();
    anchor.useGravity = false;
    anchor.setKinematic(true);
    hinge.SetActive(true);
    AttachHinge(anchor);
    return anchor;
}

void PistonItem::AttachHinge(RigidBody& hingeRigid) {
    const Ref<Joint> joint = GetComponent<Joint>();
    if (!joint) return Log::Warning("{} needs a sliding joint along its up axis", name());
    joint->connectedBody = hingeRigid;
    joint->connectedAnchor = Vec3{};
    if (joint->activeAndEnabled()) joint->Refresh();
}

void SpinItem::FixedUpdate() {
    if (!body) return;
    Vec3 axis;
    // The enum's value is the index, so Y with a torque of 3 gives (0, 3, 0).
    axis[int(spinAround)] = torque;
    body->AddTorque(body->transform().TransformDirection(axis), ForceMode::VelocityChange);
}

}  // namespace Game
