/*
 * Rides a rival's bike through the inputs that a player would use. Init hooks up the connector,
 * whose state changes set the flags that decide whether Update rides, finishes or brakes. While
 * riding, Drive fills `wanted` step by step: the stuck check, a base throttle, steering by the
 * path or the navigator, then the avoidance of obstacles. PassInputs hands the result to the bike
 * last. The obstacle rays are cast separately, in FixedUpdate.
 */
#include "gameplay/racing/AIBikeController.h"

#include "bike/control/BikeControlConnecter.h"
#include "bike/crash/RagdollActivator.h"
#include "bike/physics/BikePhysics.h"
#include "bike/stats/PathStatsComponent.h"
#include "engine/navigation/Navigation.h"

namespace Game {
namespace {

constexpr float LeastLock = 30.f;      ///< degrees; rivals turn at least this sharply
constexpr float SensorLead = 0.5f;     ///< metres ahead, for the rays and the navigator
constexpr float StrayDistance = 60.f;  ///< metres off the course from which it still finds back
constexpr int PoseFrameStep = 2;
constexpr float HaltSpeed = 1.3f;       ///< m/s
constexpr float SkidSpeed = 13.f;       ///< m/s above which the hand brake helps to halt
constexpr float StuckSpeed = 1.3f;      ///< km/h
constexpr float BackOutStart = 2.f;     ///< seconds after getting stuck
constexpr float BackOutEnd = 4.f;       ///< likewise
constexpr float FullLockAngle = 30.f;   ///< degrees off the aim
constexpr float CornerSpeed = 30.f;     ///< m/s
constexpr float CarefulSpeed = 40.f;    ///< m/s above which steering trades throttle for brake
constexpr float HandBrakeSpeed = 50.f;  ///< m/s

}  // namespace

void AIBikeController::Init(ICharacterController& controller) {
    // About half the rivals start with a wheelie of 1.5 to 2 seconds; zero means none.
    wheelieDuration = Random.Chance(0.5f) ? Random.Range(1.5f, 2.f) : 0.f;
    endStoppie = Random.Chance(0.5f) ? 1.f : 0.f;
    useRayCast = true;
    connector = dynamic_cast<BikeControlConnecter&>(controller);
    controller.OnStateChanged.Subscribe(this, &AIBikeController::Connector_OnStateChanged);
    controller.OnStateChanged.Subscribe(this, &AIBikeController::OnStageChanged);

    BikePhysics& bike = *connector->bikeController;
    const BikeReferences& parts = bike.bikeReferences;
    body = parts.Rotator;
    // This only raises the limit; a bike that already turns more sharply keeps its own.
    bike.bikeSettings.maxTurnAngle = std::max(bike.bikeSettings.maxTurnAngle, LeastLock);
    // Drive multiplies this stored value each frame. Multiplying the current one would compound:
    // 10 with a factor of 1.2 would be 12, then 14.4.
    startAcceleration = bike.bikeSettings.acceleration;

    if (!rayPoint) {
        rayPoint = parts.LeanTransform->object().AddChild("AIRayPoint").transform();
        rayPoint->SetPose(parts.BikeSteering->position() + body->forward() * SensorLead, LookRotation(body->forward()));
    }
    if (isUseNav) {
        if (!navigator) navigator = object().AddChild("Navigator").AddComponent<NavAgent>();
        navigator->agentType = agentID;
        navigator->speed = navigatorSpeed;
        navigator->snapRadius = StrayDistance;
        PlaceNavigator();
    }
    // The first stay is random, by default 1 to 1.6 seconds, so that rivals need not change lanes
    // together. Later stays last the plain range.
    changeLandTimeLeft = changLandTimeRange * Random.Range(changLandMultiRandomRangeMin, changLandMultiRandomRangeMax);

    // Nobody looks closely at a rival.
    if (connector->ragdollActivator) connector->ragdollActivator->SetCharacterFrameUpdate(PoseFrameStep);
    connector->DisableFlare(true);
}

void AIBikeController::SetStartOffset(int place) {
    // Places 0 to 3 give offsets -2, -1, 0 and 1, and then it repeats: place 5 gives -1.
    connector->pathStats->SetLandOffset(place % 4 - 2);
}

void AIBikeController::OnStageChanged(CharacterState current, CharacterState) {
    isUpdate = current == CharacterState::Running || current == CharacterState::FinishMission;
}

void AIBikeController::Connector_OnStateChanged(CharacterState current, CharacterState) {
    isUpdateReady = current == CharacterState::Ready;
    if (navigator) navigator->setEnabled(current == CharacterState::Running);
}

void AIBikeController::PlaceNavigator() {
    navigator->transform().SetPose(body->position() + body->forward() * SensorLead, LookRotation(body->forward()));
}

void AIBikeController::FixedUpdate() {
    if (!isUpdate || !useRayCast) return;
    const VehicleStatsComponent& stats = *connector->vehicleStats;
    rays.RayCasting(*rayPoint, stats.groundNormal, stats.velocityMagnitude);
}

void AIBikeController::Update() {
    if (!connector) return;
    // On the grid the bike stands, so BrakeToHalt returns early and leaves this brake on.
    if (isUpdateReady) connector->setHandBrakeInput(1.f);
    if (!isUpdate) {
        BrakeToHalt();
    } else if (connector->pathStats->IsCompleteLap()) {
        FinishLap();
    } else {
        Drive();
    }
}

void AIBikeController::BrakeToHalt() {
    const float speed = connector->vehicleStats->velocityMagnitude;
    if (speed <= HaltSpeed) return;
    connector->setFrontBrakeInput(1.f);
    // At 10 m/s the front brake works alone, at 20 m/s both do.
    connector->setHandBrakeInput(speed > SkidSpeed ? 1.f : 0.f);
}

void AIBikeController::FinishLap() {
    connector->setFrontBrakeInput(endStoppie);
    connector->setForwardInput(0.f);
    connector->setHandBrakeInput(1.f);
    // Stop is not a riding state, so once OnStageChanged hears of it, later frames go to
    // BrakeToHalt.
    connector->setState(CharacterState::Stop);
    connector->vehicleStats->missionStats.stopTrack = true;
}

void AIBikeController::Drive() {
    VehicleStatsComponent& stats = *connector->vehicleStats;
    // The order matters: the stuck check decides `reversingNow`, which ForwardUpdate reads, and
    // the steering then changes the throttle set there.
    CheckStuck();
    ForwardUpdate();
    if (!reversingNow) {
        const PathStatsComponent::PointInfo& nearest = connector->pathStats->currentPoint;
        // With a point size of 4, the navigator takes over beyond 12 metres. Nearer, the bike aims
        // straight at the path.
        if (nearest.distanceToPlayer > 3.f * nearest.point.size) {
            SteeringByNav();
        } else {
            SteeringUpdate();
        }
        rays.AvoidObstacle(stats.velocityMagnitude, wanted);
    }

    MissionStats& progress = stats.missionStats;
    connector->bikeController->bikeSettings.acceleration =
        startAcceleration * boostAccelerationByPath.Evaluate(progress.pathPercent());
    PassInputs();
    if (useAutoChangeLand) UpdateChangeLand();
    // Drive also runs in FinishMission, when the clock must stand still.
    if (connector->state() == CharacterState::Running) progress.setMissionTime(progress.missionTime() + Time::delta());
    if (!connector->bikeLights.frontState()) connector->headLightInputTrigger.Raise(false);
}

void AIBikeController::CheckStuck() {
    const VehicleStatsComponent& stats = *connector->vehicleStats;
    const bool stuck = stats.speed <= StuckSpeed && Dot(stats.velocity(), transform().forward()) < 1.f;
    // The timer goes on while backing out, although the bike then moves. Two seconds stuck start
    // the reversing, and at four the timer returns to zero, which ends it.
    resetTime = stuck || reversingNow ? resetTime + Time::delta() : 0.f;
    if (resetTime >= BackOutEnd) resetTime = 0.f;
    reversingNow = resetTime >= BackOutStart;
}

void AIBikeController::ForwardUpdate() {
    wanted.forwardInput = reversingNow ? 0.f : 1.f;
    wanted.backInput = reversingNow ? 1.f : 0.f;
    if (reversingNow) {
        wanted.steeringInput = 1.f;
    } else if (wheelieDuration > 0.f) {
        // Only frames that ride forwards use up the wheelie; backing out leaves its time
        // untouched.
        wheelieDuration -= Time::delta();
        wanted.wheelieInput = 1.f;
        wanted.steeringInput = 0.f;
        wanted.forwardInput = 0.5f;
    } else {
        wanted.wheelieInput = 0.f;
    }
}

/// Aims straight at the path, without the navigation mesh.
void AIBikeController::SteeringUpdate() {
    const PathStatsComponent& path = *connector->pathStats;
    const Vec3 velocity = connector->vehicleStats->velocity();
    // At a standstill there is no heading to measure from, so the earlier steering stays.
    if (SqrLength(velocity) < 1e-10f) return;

    // A fifth of the aim comes from the turn point, which bends the line towards the coming
    // corner.
    const Vec3 aim = Lerp(path.targetPoint.dirToPlayer, path.turnPoint.dirToPlayer, 0.2f);
    const float angle = SignedAngle(velocity, aim, rayPoint->up());
    const bool onCourse = Dot(Normalized(velocity), Normalized(aim)) > 0.6f &&
                          path.currentPoint.distanceToPlayer < path.currentPoint.point.size;
    // Off course, 15 degrees gives 15 / 30, half lock, and 30 or more gives full lock. Within the
    // point's size and roughly 53 degrees of the aim, the bars stay straight.
    wanted.steeringInput = onCourse ? 0.f : Clamp(angle / FullLockAngle, -1.f, 1.f);
    wanted.forwardInput -= Clamp((angle - FullLockAngle) / 10.f, 0.f, 0.85f);
    wanted.handBrakeInput = angle > FullLockAngle && Length(velocity) > CornerSpeed ? 1.f : 0.f;
}

void AIBikeController::SteeringByNav() {
    if (!navigator) return;
    const PathStatsComponent& path = *connector->pathStats;
    const PathStatsComponent::PointInfo& target = path.targetPoint;
    const VehicleStatsComponent& stats = *connector->vehicleStats;
    const float speed = stats.velocityMagnitude;

    // The sideways part of the navigator's velocity, seen from the bike, is the steering: 0.5 m/s
    // gives 0.75, and about 0.67 m/s already gives full lock.
    const float steer = Clamp(1.5f * body->InverseTransformDirection(navigator->desiredVelocity()).x, -1.f, 1.f);
    if (navigator->isOnNavMesh()) navigator->destination = target.point.position;

    const bool roomAhead = target.distanceToPlayer * speed / 10.f > path.minimumTargetDistance;
    // Without room the throttle stays open up to 29 m/s and is shut from 30.
    const float forRoom = roomAhead ? 1.f : Clamp01(CornerSpeed - speed);
    // With the default top speed of 70 the throttle is full up to 63 m/s, half at 66.5 and shut at
    // 70.
    const float forTopSpeed = Clamp01(10.f - 10.f * Clamp01(speed / maxSpeedNavDrive));
    // At full lock above 40 m/s this takes a third off the throttle and puts a third on the brake.
    const float care = speed > CarefulSpeed ? std::abs(steer) / 3.f : 0.f;
    // A cosine of 0.94 is about 20 degrees.
    const bool offCourse = Dot(Normalized(stats.velocity()), target.dirToPlayer) < 0.94f;

    wanted.steeringInput = steer * float(stats.direction);
    wanted.forwardInput = forRoom * forTopSpeed - care;
    wanted.backInput = (path.IsCompleteLap() ? 1.f : 0.f) + care;
    wanted.handBrakeInput = offCourse && speed > HandBrakeSpeed ? 1.f : 0.f;
    // The navigator is put back ahead of the bike each time, so that its next velocity is planned
    // from where the bike is.
    PlaceNavigator();
}

void AIBikeController::PassInputs() {
    IVehicleInputListenner& bike = connector->GetInputListenner();
    bike.setWheelieInput(wanted.wheelieInput);
    // The steering methods run after ForwardUpdate and may have set this again, so it is cleared
    // once more for the wheelie.
    if (wanted.wheelieInput > 0.f) wanted.steeringInput = 0.f;
    // The bars close a share of the gap each frame: at a speed of 5 and frames of 0.02 seconds it
    // is a tenth, so from 0 towards 1 they reach 0.1, then 0.19.
    bike.setHorizontalInput(Lerp(bike.horizontalInput(), wanted.steeringInput, steeringSpeed * Time::delta()));
    bike.setForwardInput(wanted.forwardInput);
    bike.setBackInput(wanted.backInput);
    bike.setFrontBrakeInput(0.f);
    bike.setHandBrakeInput(wanted.handBrakeInput);
}

void AIBikeController::UpdateChangeLand() {
    if (changeLandTimeLeft > 0.f) {
        changeLandTimeLeft -= Time::delta();
        return;
    }
    connector->pathStats->ChangeRandomOffset();
    changeLandTimeLeft = changLandTimeRange;
}

}  // namespace Game
