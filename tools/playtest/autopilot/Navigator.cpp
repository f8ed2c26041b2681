#include "playtest/autopilot/Navigator.h"

#include "bike/physics/BikeSettings.h"
#include "bike/stats/PathStatsComponent.h"
#include "content/city/City.h"
#include "core/Layers.h"
#include "gameplay/objects/CollectActionZone.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/points/MissionPoints.h"
#include "gameplay/racing/AIPath.h"
#include "gameplay/run/GameplayController.h"
#include "kits/minimap/Minimap.h"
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
constexpr float GroundSearch = 4.f;    ///< metres above the street from which a map's point is put on the ground
constexpr float LaneReach = 20.f;      ///< metres from a shown route to a lane that a rider takes for it
constexpr float LaneAgreement = 0.3f;  ///< cosine between the route and such a lane

void AddSpline(RideLine& line, const Spline& spline, float from = 0.f, float speedLimit = Infinity) {
    for (float at = from * spline.length(); at < spline.length(); at += PointSpacing)
        line.Add(spline.Position(at / spline.length()), speedLimit);
}

/// The minimap's guide route in pixels of its picture, while it is shown.
const std::vector<Vec2>* ShownRoute() {
    const Ref<Minimap> map = Minimap::instance;
    if (!map || !map->canvas || !map->canvas->guideLine || !map->canvas->guideLine->enabled()) return nullptr;
    return map->canvas->linePoints.size() < 2 ? nullptr : &map->canvas->linePoints;
}

/// Where a point of the minimap's picture lies on the ground. The map has no heights.
Vec3 OnTheGround(Vec2 pixels) {
    const MinimapProfile& profile = Minimap::instance->profile;
    const Vec2 flat = pixels / profile.pixelsPerMetre();
    const Vec3 above = profile.bounds.center() + Vec3{flat.x, 0.f, flat.y};
    const Vec3 top{above.x, GroundSearch, above.z};
    const auto ground = Physics::Raycast(top, Axis::Down, 2.f * GroundSearch, Layers::drivable);
    return ground ? ground->point : Vec3{above.x, 0.f, above.z};
}

}  // namespace

const RideLine* Navigator::Plan(const ICharacterController& bike) {
    const Transform& body = bike.mTransform();
    const bool moved = Distance(std::exchange(lastPosition, body.position()), body.position()) > StrayDistance;
    bool redraw = moved || line.empty();
    if (redraw || Time::realNow() >= nextLook) {
        nextLook = Time::realNow() + LookInterval;
        const Goal found = FindGoal(bike);
        redraw |= std::exchange(goal, found) != found || ShownRouteChanged();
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
    line.leeway = 4.f;
    if (onlyShown) {
        // The chevrons on the street lie along the same line.
        for (const Vec3& point : ShownWay(false)) line.Add(point);
        return;
    }
    const AIPath& path = *goal.object->GetComponent<AIPath>();
    for (float at = 0.f; at < path.pathLength; at += PointSpacing) line.Add(path.GetPoint(at, 0.f).position);
}

/// The children of a level's "Route" are its points. One called "Slow N" limits the speed to N km/h from there on.
/// The route keeps to the middle of the deck that a rider sees, and steps aside only round obstacles in sight; its
/// limits stand for what the bends, their signs and the gaps tell a rider.
void Navigator::DrawRoute() {
    if (!goal.object) return;
    float limit = Infinity;
    for (const Transform* point : goal.object->transform().children()) {
        if (const std::string& name = point->object().name; name.starts_with("Slow "))
            limit = float(ParseNumber(name.substr(5)).value_or(Infinity)) / KmhPerMetrePerSecond;
        line.Add(point->position(), limit);
    }
}

/// A rider reads the minimap's route across town as streets to take: it keeps to their lanes, and cuts no corner over a
/// pavement.
std::vector<Vec3> Navigator::ShownWay(bool keepToLanes) {
    const std::vector<Vec2>* route = ShownRoute();
    shownRoute = route ? *route : std::vector<Vec2>{};
    std::vector<Vec3> way;
    const Streets::StreetNetwork& streets = City::Network();
    for (size_t i = 1; i < shownRoute.size(); ++i) {
        const Vec3 from = OnTheGround(shownRoute[i - 1]), to = OnTheGround(shownRoute[i]);
        const Vec3 heading = Normalized(Flat(to - from));
        for (float along = 0.f; along < Distance(from, to); along += PointSpacing) {
            const Vec3 point = MoveTowards(from, to, along);
            const Streets::LanePoint lane = streets.NearestLanePoint(point, heading);
            const bool onLane = keepToLanes && Distance(lane.position, point) < LaneReach &&
                                Dot(lane.direction, heading) > LaneAgreement;
            way.push_back(onLane ? Vec3{lane.position.x, point.y, lane.position.z} : point);
        }
    }
    if (!shownRoute.empty()) way.push_back(OnTheGround(shownRoute.back()));
    return way;
}

bool Navigator::ShownRouteChanged() const {
    if (!onlyShown || (goal.kind != Goal::Kind::PassPoint && goal.kind != Goal::Kind::StopPoint)) return false;
    const std::vector<Vec2>* route = ShownRoute();
    return route ? *route != shownRoute : !shownRoute.empty();
}

/// Keeps to the inner lane, and leaves it only for the last few metres.
void Navigator::DrawWayToPoint(const Transform& bike) {
    Vec3 last = bike.position();
    line.Add(last, ErrandSpeed);
    // Without a route on the map, the beacon in sight is the way.
    const std::vector<Vec3> way =
        onlyShown ? ShownWay(true) : StreetWay(bike.position(), bike.forward(), goal.position);
    for (const Vec3& point : way)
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
