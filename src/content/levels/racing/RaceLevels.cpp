#include "content/levels/racing/RaceLevels.h"

#include "content/city/CityTraffic.h"
#include "content/levels/GuideLine.h"
#include "content/levels/LevelKit.h"
#include "content/levels/racing/RaceSigns.h"
#include "content/levels/racing/Rivals.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "gameplay/racing/AIPath.h"
#include "gameplay/racing/RacingManager.h"
#include "kits/traffic/TrafficSystem.h"

namespace Content {
namespace {

constexpr int GridPlaces = 8;
constexpr float PlayerStart = 30.f;     ///< metres along the first street
constexpr float GridRowLength = 7.f;    ///< metres from one place to the next
constexpr float LaneWidth = 1.8f;       ///< metres
constexpr float RunOff = 110.f;         ///< metres of the last street that lie beyond the finish
constexpr float CheckPointGap = 100.f;  ///< metres at least
constexpr float GateMargin = 1.f;       ///< metres wider than the road
constexpr float NitroGap = 430.f;       ///< metres
constexpr float NitroRunway = 160.f;    ///< metres of nearly straight line that a nitro bottle has ahead of it
constexpr float RunwayBend = 4.f;       ///< degrees by which the line may turn over them
constexpr float RunwayStep = 10.f;      ///< metres
constexpr float CashGap = 310.f;        ///< metres

struct Race {
    const char* id;
    /// Junctions, in blocks east and north of the city's centre. The first and the last street are straight.
    std::vector<Vec2> stops;
    RivalPace pace;
};

std::vector<Race> Races() {
    return {
        // Both avenues, then round the towers.
        {"racing_1",
         {{-3, 0}, {0, 0}, {0, 3}, {2, 3}, {2, 0}, {4, 0}},
         {Curve::Linear({{130.f, 97.f}, {275.f, 130.f}}), 0.16f}},
        // Flat out round the ring, with a chicane among the warehouses.
        {"racing_2",
         {{-4, 1}, {-4, -2}, {-3, -3}, {0, -3}, {0, -2}, {2, -2}, {2, -3}, {3, -3}, {4, -2}, {4, 1}},
         {Curve::Linear({{130.f, 105.f}, {275.f, 150.f}}), 0.11f}},
        // The old town's lanes, the park, the towers and the crescent, and home along the ring.
        {"racing_3",
         {{1, -1}, {-4, -1}, {-4, 2}, {-3, 2}, {-1, 2}, {2, 2}, {3, 1}, {3, 0}, {4, 0}, {4, 3}, {3, 4}, {1, 4}},
         {Curve::Linear({{130.f, 107.f}, {275.f, 148.f}}), 0.08f}},
    };
}

RaceCourse Plot(const Race& race) {
    std::vector<Vec3> stops;
    for (const Vec2& stop : race.stops) stops.push_back(Vec3{stop.x, 0.f, stop.y} * City::Pitch);
    return RaceCourse(stops);
}

float GateWidth(const RaceCourse& course, int way) {
    return course.StreetOf(way).profile.width + GateMargin;
}

/// A rider on the pavement passes the gate too.
void WidenOverPavements(Component& gate) {
    gate.GetComponent<BoxCollider>()->size.x += 2.f * City::PavementWidth;
}

/// The player starts last, behind the rivals in their lanes.
void AddGrid(SceneObject& root, MissionDataComponent& level, const RaceCourse& course) {
    for (int place = 0; place < GridPlaces; ++place) {
        const City::Place row = course.FreeLaneOn(0, PlayerStart + GridRowLength * float(place + 1));
        const float right = LaneWidth * float(2 - place % 4);
        level.otherSpots.push_back(root.AddChild("Grid", row.ToWorld(Axis::Right * right), row.rotation()).transform());
    }
    const City::Place line = course.PlaceOn(0, PlayerStart + GridRowLength * (GridPlaces + 1));
    AddStartGate(root, line.position, line.rotation(), GateWidth(course, 0));
}

/// The racing line up to the finish.
AIPath& AddPath(SceneObject& root, const RaceCourse& course, const City::Place& finish) {
    std::vector<Vec3> points = course.Line();
    const auto toFinish = [&] { return Dot(finish.position - points.back(), finish.forward()); };
    while (toFinish() < 3.f) points.pop_back();
    points.push_back(points.back() + finish.forward() * toFinish());

    SceneObject& object = root.AddChild("Race path");
    auto& path = object.AddComponent<AIPath>();
    path.splineContainer = object.AddComponent<SplineContainer>();
    path.splineContainer->splines.emplace_back(std::move(points));
    path.size = 5.f * LaneWidth;
    path.UpdateLength();
    return path;
}

/// In the middle of a street, where no junction is in the way.
void AddCheckPoints(AIPath& path, const RaceCourse& course) {
    Ref<CheckPoint> last;
    float sinceLast = 0.f;
    for (int way = 1; way + 1 < int(course.ways().size()); ++way) {
        const float length = course.StreetOf(way).length();
        sinceLast += length;
        if (sinceLast < CheckPointGap) continue;
        sinceLast = 0.f;

        const City::Place place = course.PlaceOn(way, length / 2.f);
        CheckPoint& next = AddCheckPoint(path.object(), place.position, place.rotation(), GateWidth(course, way));
        WidenOverPavements(next);
        if (last) last->activeNextPoint = next;
        last = next;
    }
}

/// Whether the line runs on nearly straight for a nitro's burst from `at`.
bool IsRunway(const AIPath& path, float at) {
    const Vec3 heading = Flat(path.GetPoint(at, 0.f).direction);
    for (float ahead = RunwayStep; ahead <= NitroRunway; ahead += RunwayStep)
        if (Angle(heading, Flat(path.GetPoint(at + ahead, 0.f).direction)) > RunwayBend) return false;
    return true;
}

void AddPickUps(SceneObject& root, const AIPath& path) {
    SceneObject& pickUps = root.AddChild("Pick-ups");
    const float last = path.pathLength - RunOff;
    for (float at = NitroGap / 2.f; at < last; at += NitroGap) {
        while (at < last && !IsRunway(path, at)) at += RunwayStep;
        if (at < last) AddNitro(pickUps, path.GetPoint(at, 0.f).position);
    }
    for (float at = CashGap; at < path.pathLength - RunOff; at += CashGap)
        for (const float further : {0.f, 8.f, 16.f}) AddCash(pickUps, path.GetPoint(at + further, 0.f).position);
}

void AddRivalSurface(SceneObject& root, const RaceCourse& course) {
    auto& surface = root.AddComponent<NavSurface>();
    surface.agentType = RivalAgentType;
    surface.mesh = NavMesh::Bake(course.Corridor(), {.agentRadius = 0.f, .cellSize = 0.5f});
}

void BuildRace(SceneObject& root, const Race& race) {
    const RaceCourse course = Plot(race);
    const int lastWay = int(course.ways().size()) - 1;
    const City::Place start = course.FreeLaneOn(0, PlayerStart);
    const City::Place finish = course.PlaceOn(lastWay, course.StreetOf(lastWay).length() - RunOff);

    MissionDataComponent& level = MakeLevel(root, GameMode::Racing, start.position, start.rotation());
    AddGrid(root, level, course);
    level.path = AddPath(root, course, finish);
    AddCheckPoints(*level.path, course);
    WidenOverPavements(AddFinish(root, finish.position, finish.rotation(), GateWidth(course, lastWay)));
    AddRaceSigns(root, course);
    AddGuideLine(root, *level.path);
    AddPickUps(root, *level.path);
    AddRivalSurface(root, course);
    auto& reservation = root.AddComponent<Traffic::RouteReservation>();
    reservation.route = course.ways();
    reservation.wholeUpTo = RaceCourse::WholeUpTo;
    root.AddComponent<ParkingBan>().line = course.Line();

    level.OnInit.Subscribe(level, [brain = RivalBrain(race.pace)] {
        if (const auto manager = Scenes::FindComponent<RacingManager>()) manager->botControlTemplate = brain;
    });
}

}  // namespace

void RegisterRaceLevels() {
    RegisterRivalCards();
    for (const Race& race : Races())
        Resources::AddTemplate(race.id, [race](SceneObject& root) { BuildRace(root, race); });
}

}  // namespace Content
