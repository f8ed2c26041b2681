#include "content/levels/racing/RaceCourse.h"

#include "content/models/kit/MeshBuilder.h"

namespace Content {
namespace {

constexpr float StationSpacing = 7.f;  ///< metres
constexpr float KerbClearance = 3.f;   ///< metres
constexpr int SmoothingPasses = 600;
constexpr float OverRelaxation = 1.6f;  ///< takes fewer passes to the same line
constexpr float CentrePull = 2e-4f;     ///< brings the line back to the middle between the bends
constexpr int RoadWindow = 5;           ///< stations by which a point of the line may slide along the road
constexpr int NarrowingWindow = 5;      ///< stations before and after a swing over which the corridor stays narrow
constexpr float Narrowest = 2.2f;       ///< metres to either side of the line

}  // namespace

RaceCourse::RaceCourse(std::span<const Vec3> stops) : route(City::Network().FindRoute(stops)) {
    for (int way = 0; way < int(route.size()); ++way) {
        const Streets::Street& street = StreetOf(way);
        const int steps = RoundToInt(street.length() / StationSpacing);
        const bool isLast = way + 1 == int(route.size());
        for (int step = 0; step < steps + (isLast ? 1 : 0); ++step) {
            const Vec3 centre = PlaceOn(way, street.length() * float(step) / float(steps)).position;
            stations.push_back({centre, street.profile.width / 2.f - KerbClearance, centre});
        }
    }
    Smooth();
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
