#pragma once

#include "bike/control/BikeHPSaver.h"
#include "bike/control/ICharacterController.h"
#include "bike/control/IVehicleInputListenner.h"
#include "bike/effects/BikeLights.h"
#include "bike/stats/StuntTimers.h"
#include "bike/stats/VehicleStatsComponent.h"

namespace Engine {
class LensFlare;
}

namespace Velkor {
class BikeInputConnect;
class BikePhysics;
class CameraController;
class RagdollActivator;
}  // namespace Velkor

namespace Game {

class BikeDamageSystem;
class PlayerCustomListenner;

/// The one component through which the game drives a bike, the player's or a rival's. Its state decides which inputs
/// reach the physics; each frame it copies the physics into the live stats.
class BikeControlConnecter : public Component,
                             public ICharacterController,
                             public IVehicleInputListenner,
                             public IDamageTaken {
public:
    Ref<BikeInputConnect> input;
    Ref<BikePhysics> bikeController;
    Ref<CameraController> cameraController;
    Ref<RagdollActivator> ragdollActivator;
    Ref<BikeDamageSystem> damageSystem;
    Ref<PlayerCustomListenner> customListenner;
    BikeLights bikeLights;
    Template minimapPlayer, minimapBot;  ///< optional markers

    float maxTimeAutoReset = 10.f;  ///< seconds after which a reset no longer waits for the rider to lie still
    float hpDrainStart = 8.f;       ///< health at or below which a running bike keeps losing it
    float delayHPDrain = 2.f;       ///< seconds a point
    bool disableFlareOnFPS = true;

    /// For the bike's author, once all its components are there: fills in the references that are still empty.
    void FindReferences();

    CharacterState state() const override { return _state; }
    void setState(CharacterState value) override;
    RigidBody& mRigidbody() const override;
    SceneObject& mGameObject() const override { return object(); }
    Transform& mTransform() const override;
    IVehicleInputListenner& GetInputListenner() override { return *this; }

    void Init(bool isPlayer) override;
    void ApplyStats(const VehicleBase& vehicleBase, bool isLoadHP, int maxHP, int boostAmount) override;
    void OverrideStats(const std::vector<float>& statsArray) override;
    void SetupDefault() override {}
    void UpdateStats();
    void ActiveCamera(bool active) override;
    /// Hides, or shows again, the parents of the bike's lens flares.
    void DisableFlare(bool hide);
    void DoDestroy() override { Destroy(object()); }

    // BikeControlInputs.cpp
    void setHorizontalInput(float value) override;
    void setForwardInput(float value) override;
    void setBackInput(float value) override;
    void setFrontBrakeInput(float value) override;
    void setHandBrakeInput(float value) override;
    void setWheelieInput(float value) override;
    /// The push of a pick-up; not during a crash.
    void ActiveSoftBooster(float amount, float force);

    // BikeControlResets.cpp
    void SetPosition(Vec3 position, Quat rotation) override;
    void SetTeleportPoint(Vec3 position, Quat rotation) override { safePoint = {position, rotation}; }
    void CacheSafePoint() override { cachedSafePoint = safePoint; }
    void RollbackSafePoint() override { safePoint = cachedSafePoint; }
    void DoTeleport() override;
    void DoReset(bool isForce) override;
    /// Ends a crash two metres above that point.
    void ResetToPosition(Vec3 position, Quat rotation);

    // BikeControlHealth.cpp
    void TakeDamage(float damage, bool noSound) override;
    void TakeDamge(int damage, Vec3 hitPoint, float force) override;
    /// Throws the rider off at the bike's velocity.
    void DoCrash(float scaleForce);
    void Repair() override;
    void Save() override { saver.Save(*this); }
    void Load() override { saver.Load(*this); }

private:
    struct Place {
        Vec3 position;
        Quat rotation;
    };

    void Awake() override;
    void Start() override { bikeLights.Init(*this); }
    void Update() override;
    void OnDisable() override { isTeleporting = false; }
    void OnDestroy() override;

    void EnterState();
    void FollowPassengerMissions();
    void FollowCamera();
    void BrakeToRest();

    void ReleaseControls();
    void ActivateNitro();
    void HoldNitro();
    void Jump();

    void Halt();
    void MoveTo(Place place);
    void ResetInPlace();
    std::optional<Place> NearestRoad() const;
    Routine SettleTeleport();
    void CountToAutoReset();

    bool CanBeHurt() const;
    void DrainHealth();

    CharacterState _state = CharacterState::None;
    StuntTimers stuntTimers;
    BikeHPSaver saver;
    std::vector<Ref<LensFlare>> activedFlares;
    Place safePoint, cachedSafePoint;
    bool isTeleporting = false;
    float lastReset = 0.f;                ///< real time
    float hpDrainCD = 0.f;                ///< seconds to the next lost point
    float autoResetTimeLeft = 0.f;        ///< seconds of crash so far; it counts up
    float speedConditionStartTime = 0.f;  ///< that count when the rider came to rest
};

/// Keeps one bike's stats and missions running from outside it. Never beside an active bike, which does that itself.
class BikeUpdater : public Component {
public:
    Ref<BikeControlConnecter> controlConnecter;

private:
    void Start() override;
    void Update() override;
};

}  // namespace Game
