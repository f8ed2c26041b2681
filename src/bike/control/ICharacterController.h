#pragma once

#include "core/Prelude.h"

namespace Engine {
class RigidBody;
}

namespace Game {

class IVehicleInputListenner;
class MissionController;
class PathStatsComponent;
class VehicleBase;
class VehicleStatsComponent;

/// What a bike is doing. Any state may follow any other.
enum class CharacterState {
    None = 0,
    Init = 1,
    Walking = 2,
    Ready = 3,    ///< held at the start line
    Running = 4,  ///< every input reaches the physics
    Stop = 5,     ///< brakes to rest
    Death = 6,    ///< out of health
    RequestMission = 7,
    FinishMission = 8,
};
NAME_ENUM(CharacterState, None, Init, Walking, Ready, Running, Stop, Death, RequestMission, FinishMission)

/// Where a reset puts the bike.
enum class ResetBikeMode {
    ResetBaseonNav = 0,  ///< the nearest point of a navigation mesh
    ResetAtSafePoint = 1,
    KeepPlanePosition = 2,  ///< lifts it where it lies
};

/// A ridden bike, as the rest of the game places, arms, stops, damages and repairs it.
class ICharacterController {
public:
    using OnCharacterStateChangedDelegate = Event<CharacterState, CharacterState>;  ///< current, last
    using OnRepairDelegate = Event<Ref<ICharacterController>>;
    using OnPlayerCollisionDelegate = Event<Ref<ICharacterController>, const Collision&>;
    using OnResetDelegate = Event<>;

    Ref<VehicleStatsComponent> vehicleStats;
    Ref<PathStatsComponent> pathStats;
    std::shared_ptr<MissionController> missionController;  ///< made by `Init`
    CharacterState lastState = CharacterState::None;
    bool useAutoReset = true;  ///< resets by itself once the thrown rider lies still
    ResetBikeMode resetBikeMode = ResetBikeMode::ResetBaseonNav;

    OnCharacterStateChangedDelegate OnStateChanged;
    OnRepairDelegate OnRepaired;
    OnRepairDelegate OnAutoReset;
    OnPlayerCollisionDelegate OnCharacterCollision;

    virtual ~ICharacterController() = default;

    virtual CharacterState state() const = 0;
    /// Setting the same state again does nothing, unless it is `None`.
    virtual void setState(CharacterState value) = 0;
    virtual RigidBody& mRigidbody() const = 0;
    virtual SceneObject& mGameObject() const = 0;
    /// The leaning body, which faces the way that the bike does.
    virtual Transform& mTransform() const = 0;
    virtual IVehicleInputListenner& GetInputListenner() = 0;

    /// Arms the bike for play: an empty mission registry and its minimap marker.
    virtual void Init(bool isPlayer) = 0;
    /// Takes the catalogue's stats and fills the health, or with `isLoadHP` reads it from the bike's file.
    virtual void ApplyStats(const VehicleBase& vehicleBase, bool isLoadHP, int maxHP, int boostAmount) = 0;
    /// Top speed in m/s, acceleration and brake; further entries are not read.
    virtual void OverrideStats(const std::vector<float>& statsArray) = 0;
    virtual void SetupDefault() = 0;

    /// Puts the bike there, at rest.
    virtual void SetPosition(Vec3 position, Quat rotation) = 0;
    /// Stores the safe point.
    virtual void SetTeleportPoint(Vec3 position, Quat rotation) = 0;
    virtual void CacheSafePoint() = 0;
    virtual void RollbackSafePoint() = 0;
    /// Moves the bike to its safe point.
    virtual void DoTeleport() = 0;
    /// Gets the bike going again. One that is not forced is dropped within three seconds of the last.
    virtual void DoReset(bool isForce) = 0;

    virtual void TakeDamage(float damage, bool noSound) = 0;
    /// Full health and `Running`, where the bike is.
    virtual void Repair() = 0;
    /// These two write and read the bike's health file.
    virtual void Save() = 0;
    virtual void Load() = 0;

    virtual void ActiveCamera(bool active) = 0;
    virtual void DoDestroy() = 0;
};

/// A component on a bike's own object that follows its state. `Init` subscribes `OnStageChanged`.
class ICharacterStateDependency {
public:
    virtual ~ICharacterStateDependency() = default;
    virtual void Init(ICharacterController& controller) = 0;
    virtual void OnStageChanged(CharacterState current, CharacterState last) = 0;
};

/// Whatever an explosion can hurt.
class IDamageTaken {
public:
    virtual ~IDamageTaken() = default;
    virtual void TakeDamge(int damage, Vec3 hitPoint, float force) = 0;
};

}  // namespace Game
