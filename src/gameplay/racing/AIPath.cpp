/*
 * Turns the first spline of a container into evenly spaced waypoints in world space, and finds the
 * point at a given distance or the one nearest to a position. Sample builds each point from a
 * fraction of the spline; the distance passed along only labels the point and picks its index. The
 * length has to be measured before the waypoints, because it converts distances to fractions.
 */
#include "gameplay/racing/AIPath.h"

#include "gameplay/objects/ContactObject.h"

namespace Game {

void AIPath::Init() {
    CalculateWayPoint();
    // Inactive checkpoints are included so that a second call still finds those that an earlier
    // one hid.
    const std::vector<Ref<CheckPoint>> checkpoints = GetComponentsInChildren<CheckPoint>(Search::IncludeInactive);
    for (size_t i = 1; i < checkpoints.size(); ++i) {
        checkpoints[i]->object().SetActive(false);
        lastcheckPoint = checkpoints[i];
    }
}

void AIPath::CalculateWayPoint() {
    if (!splineContainer || splineContainer->splines.empty() || waypointDistance <= 0.f) return;
    UpdateLength();
    waypoints.clear();
    if (pathLength <= 0.f) return;

    // A 100 m path at 40 m spacing gives a count of 2 and points at 0, 40 and 80 m. As 80 / 100 is
    // below 0.999, a fourth point at the spline's end follows.
    const int count = FloorToInt(pathLength / waypointDistance);
    for (int i = 0; i <= count; ++i) {
        const float distance = waypointDistance * float(i);
        waypoints.push_back(Sample(distance / pathLength, distance));
        waypoints.back().index = i;
    }
    // The end of the spline repeats the index and distance of the last whole spacing.
    if (const float covered = waypoints.back().distance; covered / pathLength < 0.999f) {
        waypoints.push_back(Sample(1.f, covered));
        waypoints.back().index = count;
    }
    // The first direction becomes the chord to the second waypoint, so its length is the gap
    // between them.
    if (waypoints.size() >= 2) waypoints[0].direction = waypoints[1].position - waypoints[0].position;
    UpdateSize();
}

void AIPath::UpdateLength() {
    if (splineContainer) {
        pathLength = spline().length();
    } else {
        splineContainer = GetComponent<SplineContainer>();
    }
}

void AIPath::UpdateSize() {
    for (Waypoint& waypoint : waypoints) waypoint.size = size;
}

void AIPath::SetActiveWin(SceneObject& triggerWin) {
    if (lastcheckPoint) triggerWin.transform().SetParent(lastcheckPoint->transform());
}

AIPath::Waypoint AIPath::GetPoint(float distance, float pointOffsetX) const {
    // A path without length samples its start instead of dividing by zero.
    Waypoint point = Sample(pathLength > 0.f ? distance / pathLength : 0.f, distance);
    point.position -= point.right() * pointOffsetX;
    return point;
}

AIPath::Waypoint AIPath::GetClosetPoint(Vec3 position) const {
    // The spline is stored in the container's local space, so the position is converted before the
    // search, and Sample converts the result back.
    const float fraction = spline().NearestTo(splineContainer->transform().InverseTransformPoint(position)).fraction;
    return Sample(fraction, fraction * pathLength);
}

AIPath::Waypoint AIPath::Sample(float fraction, float distance) const {
    const Transform& space = splineContainer->transform();
    return {.index = FloorToInt(distance / waypointDistance),
            .position = space.TransformPoint(spline().Position(fraction)),
            .direction = space.TransformDirection(spline().Tangent(fraction)),
            .normal = space.TransformDirection(spline().Up(fraction)),
            .distance = distance};
}

}  // namespace Game
