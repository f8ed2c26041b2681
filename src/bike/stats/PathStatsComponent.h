#pragma once

#include "bike/control/ICharacterController.h"
#include "bike/stats/Waypoint.h"

namespace Game {

class AIPath;

/// A bike's progress along a race path, and the points ahead at which a rival aims. The search of the path is costly,
/// so it runs only now and then.
class PathStatsComponent : public Component, public ICharacterStateDependency {
public:
    /// A point of the path as the bike sees it.
    struct PointInfo {
        Waypoint point;
        Vec3 dirToPlayer;              ///< from the bike to the point
        float distanceToPlayer = 0.f;  ///< metres
        int sideVSPlayer = 0;
        float dotToDirection = 0.f;  ///< 1 when the point lies straight ahead along the path
    };

    float minimumTargetDistance = 0.f;     ///< metres ahead at a standstill
    float targetDistanceBySpeed = 0.f;     ///< further metres for each km/h
    float minimumTurnTrackDistance = 0.f;  ///< the same two for the turn point
    float turnTrackDistanceBySpeed = 0.f;
    float updatePathInterval = 30.f;  ///< frames skipped between two searches
    bool updateTargetByNav = false;

    Ref<AIPath> followPath;
    bool isUpdate = false;
    int waypointIndex = 0;
    float pointOffsetX = 0.f;                                               ///< metres to the left: the bike's lane
    float currentDistance = 0.f, targetDistance = 0.f, turnDistance = 0.f;  ///< metres along the path
    PointInfo currentPoint, targetPoint, turnPoint;

    void Init(ICharacterController& owner) override;
    void OnStageChanged(CharacterState current, CharacterState last) override;
    /// The path may be none.
    void InitPath(Ref<AIPath> path);
    void ChangeRandomOffset();
    /// Lanes are a fifth of the path's size wide, and count from its middle.
    void SetLandOffset(int lane);
    bool IsCompleteLap() const;

private:
    void LateUpdate() override;

    void SearchPath();
    void CountLap();
    PointInfo See(const Waypoint& point) const;
    float LookAhead(float minimum, float bySpeed) const;

    Ref<ICharacterController> controller;
    float updatePathCount = 0.f;
};

}  // namespace Game
