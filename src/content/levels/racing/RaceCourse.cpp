#include "content/levels/racing/RaceCourse.h"

#include "content/models/kit/MeshBuilder.h"

namespace Content {
namespace {

constexpr float StationSpacing = 7.f;     ///< metres
constexpr float KerbClearance = 2.5f;     ///< metres
constexpr float ParkingClearance = 3.7f;  ///< metres, on a side street
constexpr float TrafficClearance = 0.3f;  ///< metres left of the centre line
constexpr float TurnAngle = 30.f;         ///< degrees from which a change of street is a turn
constexpr float TurnReach = 32.f;         ///< metres round a turn in which no car is parked
constexpr float RunOut = 70.f;            ///< metres after a turn before it returns to the left half
constexpr int SmoothingPasses = 600;
constexpr float OverRelaxation = 1.6f;  ///< takes fewer passes to the same line
constexpr float CentrePull = 2e-4f;     ///< brings the line back to the middle between the bends
constexpr int RoadWindow = 5;           ///< stations by which a point of the line may slide along the road
constexpr int NarrowingWindow = 5;      ///< stations before and after a swing over which the corridor stays narrow
constexpr float Narrowest = 1.f;        ///< metres to either side of the line

}  // namespace

RaceCourse::RaceCourse(std::span<const Vec3> stops) : route(City::Network().FindRoute(stops)) {
    for (int way = 0; way < int(route.size()); ++way) {
        const float length = StreetOf(way).length();
        const int steps = RoundToInt(length / StationSpacing);
        const bool isLast = way + 1 == int(route.size());
        for (int step = 0; step < steps + (isLast ? 1 : 0); ++step)
            stations.push_back(StationOn(way, length * float(step) / float(steps)));
    }
    Smooth();
}

float RaceCourse::TurnAfter(int way) const {
    if (way < 0 || way + 1 >= int(route.size())) return 0.f;
    const Streets::StreetNetwork& streets = City::Network();
    const float turn = SignedAngle(streets.Arrival(route[way]), streets.Departure(route[way + 1]), Axis::Up);
    return std::abs(turn) > TurnAngle ? turn : 0.f;
}

RaceCourse::Station RaceCourse::StationOn(int way, float along) const {
    const Streets::Street& street = StreetOf(way);
    const City::Place place = PlaceOn(way, along);
    const float halfWidth = street.profile.width / 2.f;
    const bool atTurn = (along < TurnReach && TurnAfter(way - 1) != 0.f) ||
                        (street.length() - along < TurnReach && TurnAfter(way) != 0.f);
    if (atTurn) return {place.position, halfWidth - KerbClearance, place.position};

    const float left = halfWidth - (street.profile.lanesEachWay == 1 ? ParkingClearance : KerbClearance);
    const bool hasTraffic = street.profile.lanesEachWay > RaceCourse::WholeUpTo && TurnAfter(way) == 0.f &&
                            (TurnAfter(way - 1) == 0.f || along > RunOut);
    const float right = hasTraffic ? -TrafficClearance : left;
    const Vec3 centre = place.ToWorld(Axis::Right * (right - left) / 2.f);
    return {centre, (left + right) / 2.f, centre};
}

City::Place RaceCourse::FreeLaneOn(int way, float along) const {
    return {StationOn(way, along).centre, PlaceOn(way, along).yaw};
}

City::Place RaceCourse::PlaceOn(int way, float along) const {
    const Streets::Street& street = StreetOf(way);
    const bool reversed = route[way].reversed;
    if (reversed) along = street.length() - along;
    return City::Place::Facing(street.PointAt(along), street.DirectionAt(along) * (reversed ? -1.f : 1.f));
}

/// Lets the line relax like a springy batten laid between the kerbs.
void RaceCourse::Smooth() {
    for (int pass = 0; pass < SmoothingPasses; ++pass) {
        for (int i = 2; i + 2 < int(stations.size()); ++i) {
            const auto neighbours = [&](int apart) { return stations[i - apart].line + stations[i + apart].line; };
            Station& station = stations[i];
            const Vec3 unbent = Lerp((4.f * neighbours(1) - neighbours(2)) / 6.f, station.centre, CentrePull);
            station.line = KeepOnRoad(i, LerpUnclamped(station.line, unbent, OverRelaxation));
        }
    }
}

Vec3 RaceCourse::KeepOnRoad(int station, Vec3 point) const {
    if (Distance(point, stations[station].centre) <= stations[station].room) return point;

    Vec3 best{Infinity};
    const int last = std::min(station + RoadWindow, int(stations.size()) - 1);
    for (int i = std::max(station - RoadWindow, 0); i < last; ++i) {
        const Vec3 centre = ClosestPointOnSegment(stations[i].centre, stations[i + 1].centre, point);
        const Vec3 allowed = centre + ClampLength(point - centre, stations[i].room);
        if (SqrLength(allowed - point) < SqrLength(best - point)) best = allowed;
    }
    return best;
}

std::vector<Vec3> RaceCourse::Line() const {
    std::vector<Vec3> points;
    for (const Station& station : stations) points.push_back(station.line);
    return points;
}

float RaceCourse::CorridorHalfWidth(int station) const {
    float spare = Infinity;
    const int last = std::min(station + NarrowingWindow, int(stations.size()) - 1);
    for (int i = std::max(station - NarrowingWindow, 0); i < last; ++i) {
        const Vec3 along = stations[i + 1].centre - stations[i].centre;
        const float swing = Length(ProjectOnPlane(stations[i].line - stations[i].centre, along));
        spare = std::min(spare, stations[i].room - swing);
    }
    return Narrowest + std::max(spare, 0.f);
}

MeshData RaceCourse::Corridor() const {
    MeshBuilder road;
    Vec3 lastLeft, lastRight;
    for (int i = 0; i + 1 < int(stations.size()); ++i) {
        const Vec3 middle = stations[i].line;
        const Vec3 side = Streets::RightOf(Normalized(stations[i + 1].line - middle)) * CorridorHalfWidth(i);
        if (i > 0) road.Quad(lastLeft, middle - side, middle + side, lastRight);
        lastLeft = middle - side;
        lastRight = middle + side;
    }
    return road.Data();
}

}  // namespace Content
