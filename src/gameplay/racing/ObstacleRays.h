#pragma once

#include "core/Prelude.h"
#include "engine/physics/Physics.h"

namespace Game {

/// What a rival wants of its bike.
struct RiderInputs {
    float steeringInput = 0.f;  ///< -1 left .. 1 right
    float forwardInput = 0.f;
    float backInput = 0.f;
    float handBrakeInput = 0.f;
    float wheelieInput = 0.f;
};

/// A fan of rays ahead of a rival, and the swerving and braking that their hits call for.
class ObstacleRays {
public:
    LayerMask obstacleLayer = 0;
    float rayLength = 10.f;         ///< metres at rest; also the m/s below which nothing is avoided
    float rayLengthBySpeed = 0.1f;  ///< further metres for each m/s
    float rayAngle = 5.f;           ///< degrees between neighbours
    int rayCount = 3;

    /// From left to right, as of the last cast.
    std::vector<std::optional<RayHit>> rayHits;

    /// `speed` is in m/s.
    void RayCasting(const Transform& rayPoint, Vec3 groundNormal, float speed);
    void AvoidObstacle(float speed, RiderInputs& inputs) const;

    float Reach(float speed) const { return rayLength + speed * rayLengthBySpeed; }
    float AngleOf(int ray) const { return rayAngle * float(ray) - angleOffset(); }

private:
    /// Half the fan's width.
    float angleOffset() const { return rayAngle * float(rayCount - 1) * 0.5f; }
};

}  // namespace Game
