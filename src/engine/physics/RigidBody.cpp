/*
 * Forwards the calls of game code to the simulated Body behind it. Calls that need the current
 * pose, inertia or sleep state go through Synced first, so they see transform and collider changes
 * still waiting in the queue. While the body is disabled, pose calls fall back to the plain
 * transform. Impulses and velocity changes write Bullet's velocities at once, whereas forces and
 * accelerations add up in the Body until ApplyForces uses and clears them in the next step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/World.h"

namespace Engine {

using namespace Simulation;

namespace {

/// The body, with every change of its transform and its colliders taken over.
Body& Synced(Body& body) {
    World::Get().Sync();
    return body;
}

bool DependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}
bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

}  // namespace

RigidBody::RigidBody() : body(std::make_unique<Body>(*this)) {}

// Defined here because Body is incomplete in the header, where the unique_ptr could not delete it.
RigidBody::~RigidBody() = default;

bool RigidBody::isKinematic() const {
    return body->isKinematic;
}

void RigidBody::setKinematic(bool kinematic) {
    body->SetKinematic(kinematic);
}

bool RigidBody::detectCollisions() const {
    return body->detectCollisions;
}

void RigidBody::setDetectCollisions(bool detect) {
    body->SetDetectCollisions(detect);
}

void RigidBody::setCenterOfMass(std::optional<Vec3> center) {
    body->SetCenterOfMass(center);
}

Vec3 RigidBody::position() const {
    return body->isEnabled ? FromBullet(Synced(*body).Pose().getOrigin()) : transform().position();
}

void RigidBody::setPosition(Vec3 position) {
    if (!body->isEnabled) return transform().setPosition(position);
    // Teleport writes the whole pose back to the transform. Without the sync, a rotation just
    // written there would be replaced by the old one.
    body->Teleport(btTransform(Synced(*body).Pose().getBasis(), ToBullet(position)));
}

Quat RigidBody::rotation() const {
    return body->isEnabled ? FromBullet(Synced(*body).Pose().getRotation()) : transform().rotation();
}

void RigidBody::setRotation(Quat rotation) {
    if (!body->isEnabled) return transform().setRotation(rotation);
    body->Teleport(btTransform(ToBullet(Normalized(rotation)), Synced(*body).Pose().getOrigin()));
}

void RigidBody::MovePosition(Vec3 position) {
    // Sets the origin of the target alone, so a MoveRotation before the same step adds to it
    // instead of replacing it.
    if (body->isEnabled && body->isKinematic)
        Synced(*body).Target().setOrigin(ToBullet(position));
    else
        setPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    if (body->isEnabled && body->isKinematic)
        Synced(*body).Target().setRotation(ToBullet(Normalized(rotation)));
    else
        setRotation(rotation);
}

Vec3 RigidBody::velocity() const {
    return FromBullet(body->rigid.getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 velocity) {
    // A kinematic body gets its velocity from its target in BeginMove, which would overwrite this
    // one.
    if (body->isKinematic) return;
    body->rigid.setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

Vec3 RigidBody::angularVelocity() const {
    return FromBullet(body->rigid.getAngularVelocity());
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (body->isKinematic || freezeRotation) return;
    body->rigid.setAngularVelocity(ToBullet(velocity));
    WakeUp();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
    if (freezeRotation) return velocity();
    const btRigidBody& rigid = Synced(*body).rigid;
    // Bullet wants the offset from the centre of mass in world axes here, in spite of the
    // function's name.
    return FromBullet(rigid.getVelocityInLocalPoint(ToBullet(worldPoint) - rigid.getCenterOfMassPosition()));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (body->isKinematic) return;
    // With a mass of 2, a vector of 10 gives 5 as Force or Impulse, and 10 in the other two modes.
    const btVector3 change = ToBullet(force) / (DependsOnMass(mode) ? mass : 1.f);
    if (ActsAtOnce(mode))
        body->rigid.setLinearVelocity(body->rigid.getLinearVelocity() + change);
    else
        body->acceleration += change;
    WakeUp();
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (body->isKinematic || freezeRotation) return;
    // Inertia grows in proportion to mass, so a tensor built at 1 kg is scaled by 1/4 once the
    // mass reads 4.
    btRigidBody& rigid = Synced(*body).rigid;
    // The inertia may still be that of an earlier mass.
    const btVector3 change = DependsOnMass(mode)
                                 ? rigid.getInvInertiaTensorWorld() * ToBullet(torque) * (rigid.getMass() / mass)
                                 : ToBullet(torque);
    if (ActsAtOnce(mode))
        rigid.setAngularVelocity(rigid.getAngularVelocity() + change);
    else
        body->angularAcceleration += change;
    WakeUp();
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    if (freezeRotation) return;
    const Vec3 arm = worldPoint - FromBullet(Synced(*body).rigid.getCenterOfMassPosition());
    // The torque must pass through the inertia in all modes. An acceleration of 3 on 2 kg is
    // therefore turned into 6 N first, and the mode into its mass-dependent twin.
    AddTorque(glm::cross(arm, force) * (DependsOnMass(mode) ? 1.f : mass),
              ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
    const Vec3 away = FromBullet(Synced(*body).rigid.getCenterOfMassPosition()) - center;
    const float distance = glm::length(away);
    // A force of 100 with radius 10 pushes with 60 at distance 4, and not at all from 10 on. At
    // the very centre there is no direction, so it pushes up.
    const float share = radius > 0.f ? 1.f - distance / radius : 1.f;
    if (share > 0.f) AddForce((distance > 1e-5f ? away / distance : Axis::Up) * (force * share), mode);
}

bool RigidBody::isSleeping() const {
    // A waiting transform write wakes the body when it is taken over, hence the sync.
    return !Synced(*body).rigid.isActive();
}

void RigidBody::WakeUp() {
    // Bullet ignores this for a body flagged kinematic; BeginMove sets the state of those.
    body->rigid.activate();
}

void RigidBody::OnEnable() {
    WatchTransform();
    body->Enable();
}

void RigidBody::OnDisable() {
    body->Disable();
}

void RigidBody::OnTransformChanged() {
    body->MarkChanged();
}

}  // namespace Engine
