/*
 * Follows a bike along its path, picks two points ahead of it and counts its laps. Init listens
 * for state changes, InitPath supplies the path, and LateUpdate then works only in the running
 * state. A periodic search writes the distances and the mission progress, and between searches
 * only the current distance is estimated from speed.
 */
#include "bike/stats/PathStatsComponent.h"

#include "bike/physics/BikeSettings.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "gameplay/racing/AIPath.h"

namespace Game {

void PathStatsComponent::Init(ICharacterController& owner) {
    controller = owner;
    owner.OnStateChanged.Subscribe(this, &PathStatsComponent::OnStageChanged);
}

void PathStatsComponent::OnStageChanged(CharacterState current, CharacterState) {
    // Evaluated at a state change and nowhere else, so the path must be set before the bike starts
    // running.
    isUpdate = current == CharacterState::Running && followPath;
}

void PathStatsComponent::InitPath(Ref<AIPath> path) {
    followPath = path;
    controller->vehicleStats->missionStats.pathLength = path ? path->pathLength : 0.f;
    waypointIndex = 0;
}

void PathStatsComponent::ChangeRandomOffset() {
    SetLandOffset(Random.Range(-2, 2));
}

void PathStatsComponent::SetLandOffset(int lane) {
    // On a path of size 10, lane 1 gives 2 m and lane -2 gives -4 m.
    pointOffsetX = followPath->size * float(lane) / 5.f;
}

bool PathStatsComponent::IsCompleteLap() const {
    const MissionStats& progress = controller->vehicleStats->missionStats;
    return progress.lap() >= progress.maxLap;
}

void PathStatsComponent::LateUpdate() {
    if (!isUpdate || !followPath) return;
    // An interval of 4 lets four frames pass and searches on the fifth.
    if (updatePathCount >= updatePathInterval) {
        SearchPath();
        CountLap();
        updatePathCount = 0.f;
    } else {
        ++updatePathCount;
    }
    // Dead reckoning, until the next search.
    if (targetPoint.distanceToPlayer < LookAhead(minimumTargetDistance, targetDistanceBySpeed))
        currentDistance += Time::delta() * controller->vehicleStats->velocityMagnitude;
}

void PathStatsComponent::SearchPath() {
    const AIPath& path = *followPath;
    currentPoint = See(path.GetClosetPoint(transform().position()));
    currentDistance = currentPoint.point.distance;

    MissionStats& progress = controller->vehicleStats->missionStats;
    progress.setPathDistance(currentDistance);
    progress.setPathPercent(VehicleStatsComponent::Share(currentDistance, path.pathLength));

    const auto ahead = [&](float minimum, float bySpeed) {
        // Near the end both points stop at the path's last metre: from 990 m of 1000, a look-ahead
        // of 20 m gives 1000.
        return Clamp(currentDistance + LookAhead(minimum, bySpeed), 0.f, path.pathLength);
    };
    targetDistance = ahead(minimumTargetDistance, targetDistanceBySpeed);
    targetPoint = See(path.GetPoint(targetDistance, pointOffsetX));
    turnDistance = ahead(minimumTurnTrackDistance, turnTrackDistanceBySpeed);
    turnPoint = See(path.GetPoint(turnDistance, pointOffsetX));
}

void PathStatsComponent::CountLap() {
    if (followPath->waypoints.empty() || IsCompleteLap()) return;
    const Waypoint finish = followPath->lastPoint();
    const Vec3 offset = transform().position() - finish.position;
    // A lap needs the bike within the finish's size of its position, and level with it or past it
    // along the path.
    if (Length(offset) > finish.size || Dot(offset, Normalized(finish.direction)) < 0.f) return;
    MissionStats& progress = controller->vehicleStats->missionStats;
    progress.setLap(progress.lap() + 1);
}

PathStatsComponent::PointInfo PathStatsComponent::See(const Waypoint& point) const {
    const Vec3 toPoint = point.position - transform().position();
    return {.point = point,
            .dirToPlayer = toPoint,
            .distanceToPlayer = Length(toPoint),
            .dotToDirection = Dot(Normalized(point.direction), Normalized(toPoint))};
}

float PathStatsComponent::LookAhead(float minimum, float bySpeed) const {
    const VehicleStatsComponent& stats = *controller->vehicleStats;
    const float forwardKmh = stats.velocityMagnitude * KmhPerMetrePerSecond * float(stats.direction);
    // Rolling backward makes the speed negative, and the floor at 0 then leaves just the minimum.
    return minimum + std::max(forwardKmh * bySpeed, 0.f);
}

}  // namespace Game
