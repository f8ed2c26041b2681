#pragma once

#include "engine/physics/RigidBody.h"
#include "kits/traffic/Roads.h"

namespace Traffic {

/// A car that runs along its lane as on rails until something hits it hard. Then it slides freely, and drives on if
/// it comes to rest near its lane. Its object needs a rigid body and a collider that reaches the ground.
class TrafficCar : public Component {
public:
    float halfLength = 2.3f;     ///< metres
    float acceleration = 3.f;    ///< m/s²
    float gentleBraking = 3.5f;  ///< m/s², which the driver plans for
    float hardBraking = 11.f;    ///< m/s², the most that the brakes give
    float standstillGap = 2.5f;  ///< metres left to whatever is ahead
    float knockImpulse = 900.f;  ///< N·s from which a hit throws it off its rails
    Ref<Component> brakeLights;  ///< enabled while it slows or stands

    /// Puts it on the road, `distance` metres along a street's lane.
    void Enter(Roads& roads, int streetLane, float distance);
    void Leave();
    /// Looks ahead and chooses a speed. A few times a second is enough.
    void Plan(Roads& roads);
    /// One fixed step at the planned speed.
    void Drive(Roads& roads, float step);

    int lane() const { return route[Current]; }
    float distanceAlongLane() const { return along; }
    float speed() const { return currentSpeed; }
    /// On its lane, wherever a hit may have thrown the body.
    Vec3 lanePosition() const { return railPosition; }
    bool isKnocked() const { return knocked; }

private:
    /// Streets and junction crossings take turns along the route.
    enum Leg { Previous, Current, Next, Later, LegCount };
    static constexpr int none = -1;

    void OnCollisionEnter(const Collision& collision) override;

    float GapToTraffic(const Roads& roads) const;
    float GapToObstacle(const Roads& roads, float reach) const;
    /// Metres from this car's middle to another's, along the route; infinite when it is not on it, ahead.
    float DistanceAlongRoute(const Roads& roads, const TrafficCar& other) const;
    /// Claims the next crossing, unless another car's path conflicts with it or there is no room beyond it.
    void AskToCross(Roads& roads);
    float SpeedToSlowTo(float finalSpeed, float within) const;
    Vec3 PointAhead(const Roads& roads, float distance) const;
    void AdvanceRoute(Roads& roads);
    Quat FollowRails(const Roads& roads);
    void TryToRejoin(const Roads& roads);

    Ref<RigidBody> body;
    std::array<int, LegCount> route{};
    int claim = none;          ///< the crossing on which it has the right of way
    float askedAt = Infinity;  ///< the game time since which it has waited for that
    float along = 0.f;
    float currentSpeed = 0.f;
    float plannedSpeed = 0.f;
    float haste = 1.f;  ///< this driver's share of the speed limit
    Vec3 railPosition;

    bool knocked = false;
    float restTime = 0.f;    ///< seconds for which it has lain still
    float strayShare = 0.f;  ///< 1 where it came to rest, 0 once it is back in its lane
    Vec3 strayOffset;
    Quat strayRotation;
};

}  // namespace Traffic
