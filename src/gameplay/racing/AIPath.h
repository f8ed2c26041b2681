#pragma once

#include "bike/stats/Waypoint.h"
#include "engine/base/Spline.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class CheckPoint;

/// Holds splines in its object's space.
class SplineContainer : public Component {
public:
    std::vector<Spline> splines;
};

/// The line that a race follows. It tells how far along a bike is, where a rival should aim, and where the race ends.
class AIPath : public Component {
public:
    using Waypoint = Game::Waypoint;

    Ref<SplineContainer> splineContainer;  ///< its first spline is the path
    float pathLength = 0.f;                ///< metres; a level's author calls `UpdateLength`
    float waypointDistance = 40.f;         ///< metres
    float size = 0.f;                      ///< metres: five lanes, and the radius of the finish
    Ref<LineRenderer> guideLine, guideLineMiniMap;

    std::vector<Waypoint> waypoints;
    Ref<CheckPoint> lastcheckPoint;  ///< unset with fewer than two checkpoints

    /// Samples the waypoints, and hides every checkpoint below the path but the first.
    void Init();
    void CalculateWayPoint();
    /// Without a container it only looks for one on its own object.
    void UpdateLength();
    void UpdateSize();
    /// Hangs the finish under the last checkpoint, so that it cannot be reached by a short cut.
    void SetActiveWin(SceneObject& triggerWin);

    /// A positive offset is to the left.
    Waypoint GetPoint(float distance, float pointOffsetX) const;
    Waypoint GetClosetPoint(Vec3 position) const;
    /// Throws while there are no waypoints.
    Waypoint lastPoint() const { return waypoints.at(waypoints.size() - 1); }

private:
    const Spline& spline() const { return splineContainer->splines.at(0); }
    Waypoint Sample(float fraction, float distance) const;
};

}  // namespace Game
