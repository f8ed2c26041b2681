#include "bike/control/BikeControlConnecter.h"

#include "bike/camera/CameraController.h"
#include "bike/control/BikeDamageSystem.h"
#include "bike/control/BikeInputConnect.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/looks/PlayerCustomListenner.h"
#include "bike/physics/BikePhysics.h"
#include "bike/rider/BikerAnimationController.h"
#include "bike/rider/BikerAnimationTargets.h"
#include "bike/stats/PathStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "data/catalogues/VehicleBase.h"
#include "engine/render/LensFlare.h"
#include "gameplay/missions/MissionController.h"

namespace Game {
namespace {

constexpr float LeapForce = 1.2f;  ///< scales the throw of a rider who jumps off
constexpr float RestSpeed = 1.f;   ///< km/h

}  // namespace

void BikeControlConnecter::FindReferences() {
    const auto find = [this]<class T>(Ref<T>& reference) {
        if (!reference) reference = GetComponentInChildren<T>(Search::IncludeInactive);
    };
    find(input);
    find(bikeController);
    find(vehicleStats);
    find(pathStats);
    find(ragdollActivator);
    find(customListenner);
    find(cameraController);
    find(damageSystem);
}

void BikeControlConnecter::Awake() {
    ragdollActivator = GetComponent<RagdollActivator>();
    ResetBike.Subscribe(this, [this] { DoReset(false); });
    NOSTrigger.Subscribe(this, &BikeControlConnecter::ActivateNitro);
    JumpTrigger.Subscribe(this, &BikeControlConnecter::Jump);
    RagdollTrigger.Subscribe(this, [this] { DoCrash(LeapForce); });
    instanceReady = true;
}

void BikeControlConnecter::OnDestroy() {
    instanceReady = false;
    ResetBike.Clear();
}

RigidBody& BikeControlConnecter::mRigidbody() const {
    return *bikeController->bikeReferences.BikeRb;
}

Transform& BikeControlConnecter::mTransform() const {
    return *bikeController->bikeReferences.LeanTransform;
}

void BikeControlConnecter::Init(bool isPlayer) {
    missionController = std::make_shared<MissionController>();
    vehicleStats->isPlayer = isPlayer;
    FollowPassengerMissions();
    for (const auto& dependency : GetComponents<ICharacterStateDependency>()) dependency->Init(*this);
    if (const Template& marker = isPlayer ? minimapPlayer : minimapBot)
        marker.Instantiate(bikeController->bikeReferences.Rotator);
    // A bike without health cannot be ridden on after a reset.
    ragdollActivator->onBikeReEnabled.Subscribe(this, [this] {
        if (vehicleStats->hp() <= 0.f) DoCrash(1.f);
    });
    FollowCamera();
}

/// A delivery needs the back seat.
void BikeControlConnecter::FollowPassengerMissions() {
    missionController->OnMissionRequest.Subscribe(this, [this](MissionType type) {
        const Ref<BikerAnimationTargets> seat = ragdollActivator->friendSeat;
        if (type == MissionType::Grab && seat && seat->currentAnimController)
            seat->currentAnimController->object().SetActive(false);
    });
    missionController->OnSkipMission.Subscribe(this, [this](MissionType type) {
        const Ref<BikerAnimationTargets> seat = ragdollActivator->friendSeat;
        if (type == MissionType::Grab && seat) seat->RestoreInactiveAim();
    });
}

void BikeControlConnecter::FollowCamera() {
    if (!cameraController) return;
    cameraController->OnCameraChanged.Subscribe(this, [this](CameraController::CameraMode mode) {
        const bool firstPerson = mode == CameraController::CameraMode::FPS;
        const Ref<BikerAnimationTargets> seat = ragdollActivator->main;
        if (seat && seat->currentAnimController) seat->currentAnimController->SetFPSNeck(firstPerson);
        DisableFlare(firstPerson && disableFlareOnFPS);
    });
}

void BikeControlConnecter::DisableFlare(bool hide) {
    if (activedFlares.empty()) activedFlares = GetComponentsInChildren<LensFlare>(Search::IncludeInactive);
    for (const Ref<LensFlare>& flare : activedFlares)
        if (flare) flare->object().parent()->SetActive(!hide);
}

void BikeControlConnecter::ActiveCamera(bool active) {
    if (const Ref<CameraController> camera = bikeController->bikeReferences.cameraController)
        camera->object().SetActive(active);
}

void BikeControlConnecter::ApplyStats(const VehicleBase& vehicleBase, bool isLoadHP, int maxHP, int boostAmount) {
    if (bikeController->InCrash()) bikeController->ResetBike();
    vehicleStats->scaleSpeed = 1.f;
    OverrideStats({vehicleBase.topSpeedValue() / KmhPerMetrePerSecond, vehicleBase.accelerationValue(),
                   vehicleBase.brakeValue()});
    bikeController->bikeSettings.maxNitroEnergy = vehicleBase.nitroValue();
    bikeController->AutoGearSpeeds();

    vehicleStats->maxHP = float(maxHP);
    vehicleStats->setHp(vehicleStats->maxHP);
    vehicleStats->setBoostAmount(boostAmount);
    if (isLoadHP) Load();
}

void BikeControlConnecter::OverrideStats(const std::vector<float>& statsArray) {
    BikeSettings& settings = bikeController->bikeSettings;
    settings.maxSpeed = statsArray.at(0);
    settings.acceleration = statsArray.at(1);
    settings.handBrakeDeceleration = settings.reverseAcceleration = statsArray.at(2);
}

void BikeControlConnecter::setState(CharacterState value) {
    if (value == _state && value != CharacterState::None) return;
    lastState = value == CharacterState::None ? CharacterState::None : _state;
    _state = value;
    if (bikeController) EnterState();
    OnStateChanged.Raise(value, lastState);
}

void BikeControlConnecter::EnterState() {
    switch (_state) {
        case CharacterState::Ready:
            input->HandBrake = 1.f;
            input->BrakeReverse = 0.f;
            bikeController->quickStop = false;
            if (missionController) missionController->ResetMiniMission();
            break;
        case CharacterState::Running: bikeController->quickStop = false; break;
        case CharacterState::Stop:
        case CharacterState::FinishMission:
            ReleaseControls();
            bikeController->quickStop = true;
            break;
        // The physics goes on driving a crashed bike, so the hidden wreck would ride off on its last throttle.
        case CharacterState::Death: ReleaseControls(); break;
        default: break;
    }
}

void BikeControlConnecter::Update() {
    UpdateStats();
    if (missionController) missionController->UpdateMission();

    if (_state == CharacterState::Ready) {
        if (vehicleStats->grounded) mRigidbody().setVelocity({});
    } else if (_state == CharacterState::Stop) {
        BrakeToRest();
    } else if (_state == CharacterState::Running) {
        HoldNitro();
        DrainHealth();
        bikeLights.setBrakeState(input->BrakeReverse > 0.f || input->FrontBrake > 0.f || input->HandBrake > 0.f);
    }
}

void BikeControlConnecter::BrakeToRest() {
    const bool rolling = vehicleStats->speed > RestSpeed && vehicleStats->direction == 1;
    if (rolling) input->Acceleration = 0.f;
    input->BrakeReverse = rolling ? 1.f : 0.f;
    bikeController->quickStop = rolling;
}

void BikeControlConnecter::UpdateStats() {
    const BikePhysics& bike = *bikeController;
    const BikeSettings& settings = bike.bikeSettings;
    VehicleStatsComponent& stats = *vehicleStats;

    stats.isCrash = bike.InCrash();
    stats.grounded = bike.frontWheelIsGrounded && bike.rearWheelIsGrounded;
    stats.anyGrounded = bike.frontWheelIsGrounded || bike.rearWheelIsGrounded;
    const bool onTheRoad = stats.anyGrounded && !stats.isCrash && GameStateManager::CurrentState() != GameState::Main;
    stats.direction = onTheRoad ? bike.direction : 1;
    stats.speed = stats.isCrash ? bike.GetRagdollSpeed() : bike.speedKmh;
    stats.setVelocity(mRigidbody().velocity());
    stats.gear = bike.currentGear;
    stats.engineMaxRPM = float(settings.maxRPM);
    stats.engineRPM = float(bike.engineRPM);
    stats.groundNormal = bike.groundNormal;
    stats.isActiveBooster = bike.InBoost;
    if (_state != CharacterState::Running) return StuntTimers::Clear(stats);

    stats.setBoostPercent(VehicleStatsComponent::Share(settings.nitroEnergy, settings.maxNitroEnergy));
    stats.softBoostPercent =
        settings.nitroSoftMaxEnergy > 0.f ? settings.nitroSoftEnergy / settings.nitroSoftMaxEnergy : 0.f;
    stuntTimers.Advance(stats,
                        {.frontDown = bike.frontWheelIsGrounded,
                         .rearDown = bike.rearWheelIsGrounded,
                         .drifting = bike.isDrifting,
                         .wantsWheelie = input->wheelie > 0.f},
                        Time::delta());
    stats.policeChaseTime = stats.isPoliceChase ? stats.policeChaseTime + Time::delta() : 0.f;
    if (useAutoReset && stats.isCrash && !stats.isDamaged()) CountToAutoReset();
}

void BikeUpdater::Start() {
    transform().SetParent(controlConnecter->transform().parent());
}

void BikeUpdater::Update() {
    controlConnecter->UpdateStats();
    if (controlConnecter->state() == CharacterState::Running && controlConnecter->missionController)
        controlConnecter->missionController->UpdateMission();
}

}  // namespace Game
