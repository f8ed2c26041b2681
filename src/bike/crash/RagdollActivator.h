#pragma once

#include "core/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Game {
class ICharacterController;
class VehicleStatsComponent;
}  // namespace Game

namespace Velkor {

class BikePhysics;
class BikerAnimationTargets;
class CameraController;

/// Crashes a bike: hides its model, and throws a riderless dummy and the riders' ragdolls in its place until the bike
/// is re-enabled. Sits on the object of the bike's rigid body.
class RagdollActivator : public Component {
public:
    /// An impact is an impulse divided by this many kilograms.
    static constexpr float ImpactMass = 250.f;

    Ref<BikePhysics> bikeController;
    Ref<CameraController> cameraController;
    Template dummyBikePrefab;
    float impactThreshold = 10.f;           ///< impact that crashes the bike
    float speedThreshold = 22.2f;           ///< m/s above which a slanted hit crashes it, from below too
    float impactHighSpeedThreshold = 10.f;  ///< impact that such a hit needs
    float angleHighSpeedThreshold = 45.f;   ///< degrees from the bike's up that make it slanted
    bool IgnoreBottomCollision = true;      ///< a hit from below does not crash by its impact alone
    float minRagdolVelocity = 5.f;          ///< m/s
    float maxRagdolVelocity = 35.f;         ///< m/s
    bool setRagdollCamera = false;          ///< the camera, triggers and sounds follow the thrown rider
    ActionList onRagdollActivated;
    ActionList onBikeReEnabled;

    bool isRagdollActivated = false;
    std::vector<Ref<BikerAnimationTargets>> bikeAnimations;
    Ref<BikerAnimationTargets> main;        ///< the rider's seat
    Ref<BikerAnimationTargets> friendSeat;  ///< the passenger's
    Ref<SceneObject> bikeRagdollInstance;
    Ref<RigidBody> DummyBody;
    Ref<RigidBody> mainBody;  ///< the thrown rider's hips, with `setRagdollCamera` only

    /// During a crash it only bounces the thrown rider.
    void ActivateRagdoll(Vec3 hitVelocity, float scaleForce);
    /// Crashes when `force` (N·s) is beyond the threshold.
    void CheckForceRagdollConsition(Vec3 hitVelocity, float force);
    /// Ends the crash, and leaves the bike at rest wherever its body is.
    void ReEnableBike();
    void ResetBike() { ReEnableBike(); }

    /// m/s of the thrown rider during a crash, else of the bike.
    float GetBodySpeed() const;
    void SetCharacterFrameUpdate(int step);
    Ref<SceneObject> characterRagdollInstance() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;

    void OnHpChanged(float hp, float fraction);
    void ThrowDummy(float scaleForce);
    void ThrowRiders(Vec3 hitVelocity, float scaleForce);
    void AdoptRagdoll(SceneObject& ragdoll);
    void RestorePose();
    void PointCameraAtRider();
    void PointCameraAtBike();

    Ref<RigidBody> bikeRigidbody;
    Ref<Collider> bikeCollider;
    Ref<Game::ICharacterController> connector;
    Ref<Game::VehicleStatsComponent> statsComponent;
    Vec3 wheelieStartPosition;
    Quat wheelieStartRotation;
};

}  // namespace Velkor
