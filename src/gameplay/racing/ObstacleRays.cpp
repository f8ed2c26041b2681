/*
 * Casts a fan of rays and turns their hits into changes to a rider's inputs. AvoidObstacle reads
 * the hits that RayCasting stored, so the cast has to come first and with the same speed, or the
 * distances are weighed against another reach. While at least one ray is clear the rider steers
 * round; once all are blocked it brakes or creeps.
 */
#include "gameplay/racing/ObstacleRays.h"

namespace Game {
namespace {

constexpr float NearShare = 0.2f;      ///< of a ray, within which a hit counts in full
constexpr float BrakingSpeed = 30.f;   ///< m/s above which a blocked way calls for the brake
constexpr float CreepThrottle = 0.1f;  ///< below that speed

}  // namespace

void ObstacleRays::RayCasting(const Transform& rayPoint, Vec3 groundNormal, float speed) {
    rayHits.resize(rayCount);
    for (int i = 0; i < rayCount; ++i) {
        const Vec3 direction = AngleAxis(AngleOf(i), groundNormal) * rayPoint.forward();
        rayHits[i] = Physics::Raycast(rayPoint.position(), direction, Reach(speed), obstacleLayer);
    }
}

void ObstacleRays::AvoidObstacle(float speed, RiderInputs& inputs) const {
    if (speed < rayLength) return;

    const float reach = Reach(speed);
    float swerve = 0.f;
    bool centreHit = false;
    int hits = 0;
    for (int i = 0; i < int(rayHits.size()); ++i) {
        if (!rayHits[i]) continue;
        ++hits;
        // With the default lengths a speed of 20 gives a reach of 12: a hit at 2.4 or nearer
        // counts 1, one at 7.2 counts 0.5, and one at 12 counts 0.
        const float closeness = 1.f - InverseLerp(NearShare * reach, reach, rayHits[i]->distance);
        inputs.forwardInput -= closeness / float(rayCount);
        inputs.backInput += closeness / float(rayCount);
        if (const float angle = AngleOf(i); angle == 0.f) {
            centreHit = true;
        } else {
            swerve -= Sign(angle) * (closeness + Clamp01(1.1f - std::abs(angle) / angleOffset()));
        }
    }

    if (hits < rayCount) {
        // A hit on the centre ray alone favours neither side, so full left breaks the tie.
        inputs.steeringInput = centreHit && swerve == 0.f ? -1.f : inputs.steeringInput + swerve;
        return;
    }
    const bool brakes = speed > BrakingSpeed;
    inputs.steeringInput = Sign(swerve);
    inputs.forwardInput = brakes ? 0.f : CreepThrottle;
    inputs.backInput = brakes ? 1.f : 0.f;
}

}  // namespace Game
