#include "kits/traffic/TrafficCar.h"

#include "engine/physics/Physics.h"

namespace Traffic {
namespace {

constexpr float reactionTime = 0.5f;      ///< seconds; covers the wait for the next plan
constexpr float claimMargin = 6.f;        ///< metres before its braking point at which a car asks to cross
constexpr float patience = 5.f;           ///< seconds for which a waiting car lets later ones go first
constexpr float queueSpeed = 3.f;         ///< m/s below which a car counts as standing in the way
constexpr float eyeHeight = 0.8f;         ///< metres
constexpr float bumperDepth = 0.3f;       ///< metres
constexpr float shockTime = 2.5f;         ///< seconds at rest before a knocked car drives on
constexpr float farthestStray = 3.f;      ///< metres from its lane
constexpr float widestStrayAngle = 50.f;  ///< degrees
constexpr float rejoinDistance = 9.f;     ///< metres

}  // namespace

void TrafficCar::Enter(Roads& roads, int streetLane, float distance) {
    const int crossing = roads.PickNext(streetLane);
    route = {none, streetLane, crossing, roads.lane(crossing).next.front()};
    claim = none;
    askedAt = Infinity;
    along = distance;
    haste = roads.random.Range(0.85f, 1.1f);
    currentSpeed = plannedSpeed = 0.6f * roads.lane(streetLane).speedLimit;
    knocked = false;
    strayShare = 0.f;

    body = GetComponent<RigidBody>();
    body->setKinematic(true);
    const Quat heading = FollowRails(roads);
    transform().SetPose(railPosition, heading);
    object().SetActive(true);
}

void TrafficCar::Leave() {
    object().SetActive(false);
}

void TrafficCar::Plan(Roads& roads) {
    if (knocked) return;
    const Streets::Lane& here = roads.lane(lane());
    const float toLaneEnd = here.path.length() - along - halfLength;
    const float stoppingDistance = currentSpeed * reactionTime + Square(currentSpeed) / (2.f * gentleBraking);
    float gap = std::min(GapToTraffic(roads), GapToObstacle(roads, stoppingDistance + 2.f * standstillGap));
    // One that waits for an obstacle instead must not keep others waiting for it.
    if (gap < toLaneEnd) askedAt = Infinity;

    const auto lacksRightOfWay = [&] { return !here.crossesJunction() && claim != route[Next]; };
    if (lacksRightOfWay() && toLaneEnd < stoppingDistance + claimMargin) AskToCross(roads);
    if (lacksRightOfWay()) gap = std::min(gap, toLaneEnd);

    plannedSpeed = std::min({here.speedLimit * haste, SpeedToSlowTo(roads.lane(route[Next]).speedLimit, toLaneEnd),
                             SpeedToSlowTo(0.f, gap - standstillGap - currentSpeed * reactionTime)});
    if (brakeLights) brakeLights->setEnabled(plannedSpeed < std::max(currentSpeed - 0.3f, 0.5f));
}

void TrafficCar::Drive(Roads& roads, float step) {
    if (knocked) return TryToRejoin(roads);
    currentSpeed =
        MoveTowards(currentSpeed, plannedSpeed, step * (plannedSpeed > currentSpeed ? acceleration : hardBraking));
    if (currentSpeed == 0.f) return;

    along += currentSpeed * step;
    if (along >= roads.lane(lane()).path.length()) AdvanceRoute(roads);
    if (claim == route[Previous] && along > halfLength) claim = none;

    const Quat heading = FollowRails(roads);
    strayShare = std::max(strayShare - currentSpeed * step / rejoinDistance, 0.f);
    body->MovePosition(railPosition + strayOffset * strayShare);
    body->MoveRotation(strayShare > 0.f ? Slerp(heading, strayRotation, strayShare) : heading);
}

void TrafficCar::OnCollisionEnter(const Collision& collision) {
    if (knocked || !collision.body || Length(collision.impulse) < knockImpulse) return;
    knocked = true;
    askedAt = Infinity;
    restTime = 0.f;
    body->setKinematic(false);
    body->setVelocity(transform().forward() * currentSpeed);
    // On its rails it took no part of the blow, so it gets it now.
    body->AddForceAtPosition(collision.impulse, collision.contacts.front().point, ForceMode::Impulse);
    currentSpeed = plannedSpeed = 0.f;
    if (brakeLights) brakeLights->setEnabled(true);
}

float TrafficCar::DistanceAlongRoute(const Roads& roads, const TrafficCar& other) const {
    float legStart = -along;
    for (const Leg leg : {Current, Next, Later}) {
        // A car that has taken another turn from the same street is in the way while it is in the junction.
        const bool sharesLeg = other.lane() == route[leg] ||
                               (other.route[Previous] == route[leg - 1] && roads.lane(other.lane()).crossesJunction());
        if (sharesLeg && legStart + other.along > 0.f) return legStart + other.along;
        legStart += roads.lane(route[leg]).path.length();
    }
    return Infinity;
}

float TrafficCar::GapToTraffic(const Roads& roads) const {
    constexpr float sight = 70.f;  // metres
    float gap = Infinity;
    for (const Ref<TrafficCar>& other : roads.cars) {
        if (other.get() == this || SqrLength(other->railPosition - railPosition) > Square(sight)) continue;
        // Part of what the other needs to stop is room for this one.
        const float runOut = Square(other->currentSpeed) / (2.f * other->hardBraking);
        gap = std::min(gap, DistanceAlongRoute(roads, *other) - halfLength - other->halfLength + runOut);
    }
    return gap;
}

float TrafficCar::GapToObstacle(const Roads& roads, float reach) const {
    const Streets::Lane& here = roads.lane(lane());
    const float radius = roads.clearWidths[here.crossesJunction() ? roads.lane(route[Next]).street : here.street] / 2.f;
    const Vec3 direction = Normalized(PointAhead(roads, halfLength + reach) - railPosition);
    const Vec3 eye = railPosition + Axis::Up * eyeHeight;
    const auto gapFrom = [&](float start) {
        const auto hit = Physics::SphereCast(eye + direction * start, radius, direction, halfLength + reach - start,
                                             roads.obstacleLayers);
        return hit ? Dot(hit->point - eye, direction) - halfLength : Infinity;
    };
    // What is beside the car or on its roof is not in its way; waiting for it would strand a bike up there.
    for (const float start : {0.f, halfLength + radius})
        if (const float gap = gapFrom(start); gap > -bumperDepth) return gap;
    return Infinity;
}

void TrafficCar::AskToCross(Roads& roads) {
    const auto holdsUp = [&](const Ref<TrafficCar>& other) {
        // A claim made from behind a waiting car could never be used, and would lock the junction.
        const bool waitsAhead = other->lane() == lane() && other->along > along && other->claim != other->route[Next];
        const bool blocksExit = other->lane() == route[Later] && other->currentSpeed < queueSpeed &&
                                other->along - other->halfLength < 2.f * (halfLength + standstillGap);
        return waitsAhead || blocksExit;
    };
    if (std::ranges::any_of(roads.cars, holdsUp)) {
        askedAt = Infinity;
        return;
    }

    askedAt = std::min(askedAt, Time::now());
    const auto goesFirst = [&](const Ref<TrafficCar>& other) {
        if (other->claim != none) return roads.Conflict(other->claim, route[Next]);
        return other->askedAt < askedAt - patience && roads.Conflict(other->route[Next], route[Next]);
    };
    if (std::ranges::any_of(roads.cars, goesFirst)) return;
    claim = route[Next];
    askedAt = Infinity;
}

float TrafficCar::SpeedToSlowTo(float finalSpeed, float within) const {
    return std::sqrt(Square(finalSpeed) + 2.f * gentleBraking * std::max(within, 0.f));
}

Vec3 TrafficCar::PointAhead(const Roads& roads, float distance) const {
    int leg = Current;
    float rest = along + distance;
    const auto path = [&]() -> const Spline& { return roads.lane(route[leg]).path; };
    if (rest < 0.f && route[Previous] != none) {
        leg = Previous;
        rest += path().length();
    }
    for (; leg < Later && rest > path().length(); ++leg) rest -= path().length();
    return path().Position(rest / path().length());
}

void TrafficCar::AdvanceRoute(Roads& roads) {
    along -= roads.lane(lane()).path.length();
    route = {route[Current], route[Next], route[Later], roads.PickNext(route[Later])};
}

/// Both axles stay on the lane, so that a long vehicle swings through a turn rather than pivoting.
Quat TrafficCar::FollowRails(const Roads& roads) {
    const float axle = halfLength * 0.6f;
    const Vec3 front = PointAhead(roads, axle), rear = PointAhead(roads, -axle);
    railPosition = (front + rear) / 2.f;
    return LookRotation(front - rear);
}

void TrafficCar::TryToRejoin(const Roads& roads) {
    restTime = SqrLength(body->velocity()) < Square(0.2f) ? restTime + Time::fixedStep() : 0.f;
    if (restTime < shockTime) return;
    restTime = 0.f;

    const Spline& path = roads.lane(lane()).path;
    along = path.NearestTo(body->position()).fraction * path.length();
    const Quat heading = FollowRails(roads);
    strayOffset = body->position() - railPosition;
    strayRotation = body->rotation();
    if (Length(strayOffset) > farthestStray || Angle(heading, strayRotation) > widestStrayAngle) return;
    strayShare = 1.f;
    knocked = false;
    body->setKinematic(true);
}

}  // namespace Traffic
