/*
 * Turns a ridden bike into a crash and back. A hard collision, a force passed in or health at zero
 * leads to ActivateRagdoll, which spawns the dummy, throws the riders, hides the model and then
 * raises the event that moves the camera. The flag isRagdollActivated divides the two states:
 * while it is set, collisions are ignored and a further activation only pushes the rider up.
 * ReEnableBike destroys the thrown bodies, restores the pose saved in Awake, stops the bike and
 * clears the flag before it raises its own event.
 */
#include "bike/crash/RagdollActivator.h"

#include "bike/camera/CameraController.h"
#include "bike/crash/BikeDummyVFX.h"
#include "bike/crash/Ragdoll.h"
#include "bike/physics/BikePhysics.h"
#include "bike/rider/BikerAnimationTargets.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"

namespace Velkor {
namespace {

constexpr float BounceSpeed = 8.f;     ///< m/s that another hit adds to the thrown rider's hips
constexpr float SlowHitSpeed = 10.f;   ///< m/s up to which the rider just goes over the bars
constexpr float MostImbalance = 0.2f;  ///< metres to either side; it makes the dummy topple
constexpr float DummyMassHeight = 0.5f;

}  // namespace

void RagdollActivator::Awake() {
    bikeRigidbody = GetComponent<RigidBody>();
    onRagdollActivated.Subscribe(this, &RagdollActivator::PointCameraAtRider);
    onBikeReEnabled.Subscribe(this, &RagdollActivator::PointCameraAtBike);

    bikeAnimations = GetComponentsInChildren<BikerAnimationTargets>();
    // The first seat found of each kind fills its slot; later ones stay in the list and are still
    // thrown.
    for (const Ref<BikerAnimationTargets>& seat : bikeAnimations)
        if (auto& slot = seat->isFriend ? friendSeat : main; !slot) slot = seat;

    connector = bikeController->GetComponent<Game::ICharacterController>();
    // Without a connector there are no stats, so health cannot start a crash and the dummy is not
    // given a health fraction.
    if (connector) statsComponent = connector->vehicleStats;
    if (statsComponent) statsComponent->OnHpChanged.Subscribe(this, &RagdollActivator::OnHpChanged);

    const Transform& wheelie = *bikeController->bikeReferences.WheelieTransform;
    wheelieStartPosition = wheelie.localPosition();
    wheelieStartRotation = wheelie.localRotation();
}

void RagdollActivator::Start() {
    // Until this has run the collider is empty, and OnCollisionEnter ignores hits.
    bikeCollider = bikeController->bikeReferences.collider;
}

void RagdollActivator::OnDestroy() {
    Destroy(bikeRagdollInstance);
    // A hidden camera has left the bike's hierarchy and cannot notice that the bike is gone.
    if (cameraController) Destroy(cameraController->object());
}

void RagdollActivator::OnHpChanged(float hp, float) {
    if (hp <= 0.f && !isRagdollActivated) ActivateRagdoll(bikeRigidbody->velocity(), 1.f);
}

void RagdollActivator::OnCollisionEnter(const Collision& collision) {
    if (isRagdollActivated || !bikeCollider || collision.contacts.empty()) return;
    const BikePhysics& bike = *bikeController;
    const ContactPoint& contact = collision.contacts.front();
    const Transform& lean = *bike.bikeReferences.LeanTransform;

    // At the default threshold of 10, an impulse of 2500 N·s is just enough: 2500 / 250 = 10.
    const float impact = Length(collision.impulse) / ImpactMass;
    // Both points are compared in the lean transform's own space, so "below" means toward the
    // wheels even when the bike is tilted.
    const bool below =
        lean.InverseTransformPoint(contact.point).y < lean.InverseTransformPoint(bikeCollider->bounds().center()).y;
    const bool fastAndSlanted = Length(bike.localBikeVelocity) > speedThreshold && impact >= impactHighSpeedThreshold &&
                                Angle(bike.projectedBikeUp, contact.normal) > angleHighSpeedThreshold;
    // The fast and slanted case skips the filter for hits from below. With the defaults, an impact
    // of 12 from below whose normal is 60 degrees off the bike's up crashes it at 25 m/s, but not
    // at 15 m/s.
    if (fastAndSlanted || (impact >= impactThreshold && !(below && IgnoreBottomCollision)))
        ActivateRagdoll(-collision.relativeVelocity, 1.f);
}

void RagdollActivator::CheckForceRagdollConsition(Vec3 hitVelocity, float force) {
    // Exactly 2500 N·s does not crash the bike here, because the comparison is strict, unlike the
    // one for collisions.
    if (force / ImpactMass > impactThreshold) ActivateRagdoll(hitVelocity, 1.f);
}

void RagdollActivator::ActivateRagdoll(Vec3 hitVelocity, float scaleForce) {
    if (isRagdollActivated) {
        if (mainBody) mainBody->AddForce(Axis::Up * BounceSpeed, ForceMode::VelocityChange);
        return;
    }
    // Set before anything is thrown, so that a second call during the crash ends in the branch
    // above instead of spawning another dummy.
    isRagdollActivated = true;
    bikeController->PlayCrashSound();
    ThrowDummy(scaleForce);
    ThrowRiders(hitVelocity, scaleForce);
    bikeController->bikeReferences.Rotator->object().SetActive(false);
    // Raised last, because PointCameraAtRider needs both the rider's ragdoll and the dummy to
    // exist.
    onRagdollActivated.Raise();
}

void RagdollActivator::ThrowDummy(float scaleForce) {
    const Transform& lean = *bikeController->bikeReferences.LeanTransform;
    bikeRagdollInstance = dummyBikePrefab.Instantiate(lean.position(), lean.rotation());
    DummyBody = bikeRagdollInstance->GetComponent<RigidBody>();
    // The random sideways offset makes the dummy fall to a different side, and at a different
    // pace, from crash to crash.
    DummyBody->setCenterOfMass(Vec3{Random.Range(-MostImbalance, MostImbalance), DummyMassHeight, 0.f});

    // Listed first, so that parts which are about to come off are thrown along.
    const auto colliders = bikeRagdollInstance->GetComponentsInChildren<Collider>();
    const auto effects = bikeRagdollInstance->GetComponentInChildren<Game::BikeDummyVFX>();
    if (effects && statsComponent) effects->SetHP(statsComponent->hpPercent());

    const Vec3 velocity = bikeRigidbody->velocity() * scaleForce;
    // The direction is kept and only the speed is bounded: with the defaults 50 m/s becomes 35,
    // and 2 m/s becomes 5.
    const Vec3 launch = Normalized(velocity) * Clamp(Length(velocity), minRagdolVelocity, maxRagdolVelocity);
    // Going through colliders also reaches the bodies of parts that SetHP has just detached. A
    // body with several colliders is simply given the same values again.
    for (const Ref<Collider>& collider : colliders) {
        const Ref<RigidBody> body = collider->attachedBody();
        body->setVelocity(launch);
        body->setAngularVelocity(bikeRigidbody->angularVelocity());
    }
}

void RagdollActivator::ThrowRiders(Vec3 hitVelocity, float scaleForce) {
    const Transform& lean = *bikeController->bikeReferences.LeanTransform;
    const float hitSpeed = Length(hitVelocity);
    // A fast hit throws the riders along its velocity with some lift: if that is level and the
    // bike upright, they leave about 27 degrees above it. A slow one ignores the hit's direction
    // and throws them 45 degrees up and forward from the bike.
    const Vec3 direction =
        hitSpeed > SlowHitSpeed ? Normalized(hitVelocity) + 0.5f * lean.up() : lean.up() + lean.forward();
    const Vec3 velocity = Normalized(direction) * Clamp(hitSpeed * scaleForce, minRagdolVelocity, maxRagdolVelocity);

    for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) {
        seat->ActiveRagdoll(lean.position(), lean.rotation(), velocity, bikeRigidbody->angularVelocity());
        // Only the rider's ragdoll is adopted, so a passenger never becomes the body that is
        // bounced or measured.
        if (!seat->isFriend && seat->characterRagdollInstance && setRagdollCamera)
            AdoptRagdoll(*seat->characterRagdollInstance);
    }
}

/// The hips take the bike's tag, so that zones which look for the player still see the flying rider.
void RagdollActivator::AdoptRagdoll(SceneObject& ragdoll) {
    Game::RagdollPoseConfigs& pose = *ragdoll.GetComponent<Game::RagdollPoseConfigs>();
    pose.SetHipTag(object().tag);
    pose.ragdollSFXHip->owner = connector;
    mainBody = pose.ragdollSFXHip->GetComponent<RigidBody>();
}

void RagdollActivator::ReEnableBike() {
    if (!isRagdollActivated || !bikeController) return;
    Destroy(std::exchange(bikeRagdollInstance, {}));
    for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) seat->DestroyRagdollInstance();
    // GetBodySpeed and the bounce read this handle, so it must not outlast the ragdoll it points
    // into.
    mainBody = {};

    BikePhysics& bike = *bikeController;
    // The pose is restored while the model is still hidden, so the bike reappears already level.
    RestorePose();
    bike.bikeReferences.Rotator->object().SetActive(true);
    bike.canAccelerate = true;
    if (bike.bikeAudio.engineSound) bike.bikeAudio.engineSound->pitch = bike.bikeAudio.minPitch;
    bikeRigidbody->setVelocity({});
    bikeRigidbody->setAngularVelocity({});

    // Cleared before the event, so that listeners find the bike ridable and a new crash can start
    // from there on.
    isRagdollActivated = false;
    onBikeReEnabled.Raise();
}

/// A bike left pitched by a flip would be dropped upside down, where no wheel finds the ground to level it.
void RagdollActivator::RestorePose() {
    BikePhysics& bike = *bikeController;
    const auto& parts = bike.bikeReferences;
    parts.WheelieTransform->SetLocalPose(wheelieStartPosition, wheelieStartRotation);
    parts.LeanTransform->setLocalRotation({});
    parts.FrontWheelParent->setLocalRotation({});
    parts.RearWheelParent->setLocalRotation({});
    // The flags have to match the level pose, or the bike would still count as being in the stunt
    // that the crash cut short.
    bike.isDoingWheelie = bike.isDoingStoppie = false;
}

void RagdollActivator::PointCameraAtRider() {
    const Ref<SceneObject> ragdoll = characterRagdollInstance();
    if (!setRagdollCamera || !ragdoll) return;
    const Ref<Transform> hips = ragdoll->GetComponent<Animator>()->GetBone(HumanBone::Hips);
    cameraController->SetCameratarget(hips, hips, true);
    cameraController->SetCinematicTarget(bikeRagdollInstance->transform());
}

void RagdollActivator::PointCameraAtBike() {
    if (!setRagdollCamera) return;
    cameraController->resetCameratarget();
    cameraController->SetCinematicTarget(bikeController->bikeReferences.Rotator);
}

float RagdollActivator::GetBodySpeed() const {
    // Without setRagdollCamera there is no main body, so even during a crash this is the speed of
    // the bike's own body.
    return Length((isRagdollActivated && mainBody ? mainBody : bikeRigidbody)->velocity());
}

void RagdollActivator::SetCharacterFrameUpdate(int step) {
    for (const Ref<BikerAnimationTargets>& seat : bikeAnimations) seat->SetFrameUpdate(step);
}

Ref<SceneObject> RagdollActivator::characterRagdollInstance() const {
    return main ? main->characterRagdollInstance : nullptr;
}

}  // namespace Velkor
