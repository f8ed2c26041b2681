#include "playtest/autopilot/Navigator.h"

#include "bike/physics/BikeSettings.h"
#include "bike/stats/PathStatsComponent.h"
#include "content/city/City.h"
#include "gameplay/objects/CollectActionZone.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"
#include "gameplay/racing/AIPath.h"
#include "gameplay/run/GameplayController.h"
#include "playtest/autopilot/StreetWay.h"

namespace Playtest {
namespace {

constexpr float LookInterval = 0.25f;  ///< seconds between two looks for the goal
constexpr float PointSpacing = 4.f;    ///< metres
constexpr float TourSpeed = 19.f;      ///< m/s
constexpr float TourLength = 3000.f;   ///< metres that are planned at once
constexpr float TourReserve = 60.f;    ///< metres before its end at which the next is planned
constexpr float StrayDistance = 25.f;  ///< metres from the line, or in one frame, at which a bike has lost it
constexpr float FollowReach = 20.f;    ///< metres
constexpr float ErrandSpeed = 24.f;    ///< m/s
constexpr float JoinDistance = 12.f;   ///< metres in which a bike gets onto its lane, or off it

void AddSpline(RideLine& line, const Spline& spline, float from = 0.f, float speedLimit = Infinity) {
    for (float at = from * spline.length(); at < spline.length(); at += PointSpacing)
        line.Add(spline.Position(at / spline.length()), speedLimit);
}

}  // namespace

const RideLine* Navigator::Plan(const ICharacterController& bike) {
    const Transform& body = bike.mTransform();
    const bool moved = Distance(std::exchange(lastPosition, body.position()), body.position()) > StrayDistance;
    bool redraw = moved || line.empty();
    if (redraw || Time::realNow() >= nextLook) {
        nextLook = Time::realNow() + LookInterval;
        const Goal found = FindGoal(bike);
        redraw |= std::exchange(goal, found) != found;
    }
    if (!redraw) {
        const float stray = line.Follow(body.position(), FollowReach);
        redraw = stray > StrayDistance || (goal.kind == Goal::Kind::Streets && line.remaining() < TourReserve);
    }
    if (redraw) Draw(body);
    return line.empty() ? nullptr : &line;
}

Navigator::Goal Navigator::FindGoal(const ICharacterController& bike) {
    if (const Ref<AIPath> path = bike.pathStats->followPath) return {Goal::Kind::Race, path->object()};
    if (!GameplayController::instance || !GameplayController::instance->currentMissionObject) return {};
    const MissionDataComponent& level = *GameplayController::instance->currentMissionObject;
    if (const Ref<Transform> route = level.transform().FindDeep("Route")) return {Goal::Kind::Route, route->object()};
    if (const auto stop = level.GetComponentInChildren<CollectActionZone>())
        return {Goal::Kind::StopPoint, stop->object(), stop->transform().position()};
    if (const auto point = level.GetComponentInChildren<MissionCollectPoint>())
        return {Goal::Kind::PassPoint, point->object(), point->transform().position()};
    return {};
}

void Navigator::Draw(const Transform& bike) {
    line = {};
    switch (goal.kind) {
        case Goal::Kind::Streets: return DrawTour(bike);
        case Goal::Kind::PassPoint:
        case Goal::Kind::StopPoint: return DrawWayToPoint(bike);
        case Goal::Kind::Race: DrawRace(); break;
        case Goal::Kind::Route: DrawRoute(); break;
    }
    if (!line.empty()) line.Follow(bike.position(), Infinity);
}

void Navigator::DrawRace() {
    if (!goal.object) return;
    const AIPath& path = *goal.object->GetComponent<AIPath>();
    for (float at = 0.f; at < path.pathLength; at += PointSpacing) line.Add(path.GetPoint(at, 0.f).position);
    line.leeway = 4.f;
}

/// The children of a level's "Route" are its points. One called "Slow N" limits the speed to N km/h from there on.
void Navigator::DrawRoute() {
    if (!goal.object) return;
    float limit = Infinity;
    for (const Transform* point : goal.object->transform().children()) {
        if (const std::string& name = point->object().name; name.starts_with("Slow "))
            limit = float(ParseNumber(name.substr(5)).value_or(Infinity)) / KmhPerMetrePerSecond;
        line.Add(point->position(), limit);
    }
}

/// Keeps to the inner lane, and leaves it only for the last few metres.
void Navigator::DrawWayToPoint(const Transform& bike) {
    Vec3 last = bike.position();
    line.Add(last, ErrandSpeed);
    for (const Vec3& point : StreetWay(bike.position(), bike.forward(), goal.position))
        if (Distance(point, bike.position()) > JoinDistance && Distance(point, goal.position) > JoinDistance)
            line.Add(last = point, ErrandSpeed);
    line.leeway = 3.f;
    line.givesWay = true;
    if (goal.kind == Goal::Kind::PassPoint) return line.Add(goal.position);
    // A limit holds along a stretch, so the stop needs one of its own.
    line.Add(MoveTowards(goal.position, last, 2.f), 0.f);
    line.Add(goal.position, 0.f);
}

void Navigator::DrawTour(const Transform& bike) {
    const Streets::StreetNetwork& streets = City::Network();
    const Streets::LanePoint start = streets.NearestLanePoint(bike.position(), bike.forward());
    line.Add(bike.position(), TourSpeed);
    float from = start.fraction + 2.f * PointSpacing / streets.lanes()[start.lane].path.length();
    for (int lane = start.lane; line.remaining() < TourLength; lane = turns.Pick(streets.lanes()[lane].next))
        AddSpline(line, streets.lanes()[lane].path, std::exchange(from, 0.f), TourSpeed);
    line.leeway = 3.f;
    line.givesWay = true;
}

}  // namespace Playtest
