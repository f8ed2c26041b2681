/*
 * Draws a random route through the road graph in two stages. The level first picks a start from a
 * ring of points around the rider, rising while the ring is empty, and gives the length; the
 * second overload then walks from point to point until that length is used up. The walk fills
 * `pathPoints`, which `ChooseRoad` reads to keep out points already taken, so it is cleared before
 * a new walk begins.
 */
#include "gameplay/points/MapPointContainer.h"

namespace Game {
namespace {

constexpr float RingStep = 150.f;         ///< metres further out at each level
constexpr float HeightStep = 0.5f;        ///< metres higher that a start may lie at each level
constexpr float SharpestTurn = 100.f;     ///< degrees
constexpr float TurnBackFactor = 1.5f;    ///< a sharper turn may be this much longer than the road before it
constexpr float LongFirstRoad = 10000.f;  ///< metres that stand in for the road before the first
constexpr size_t MostRoads = 500;
constexpr int HighestLevel = 100'000;

}  // namespace

using PointConnector = MapPointContainer::PointConnector;

const PointConnector* MapPointContainer::PointData::GetMinDistanceConnector(const Filter& filter) const {
    const PointConnector* shortest = nullptr;
    for (const PointConnector& road : connectors)
        if (filter(road) && (!shortest || road.distance < shortest->distance)) shortest = &road;
    return shortest;
}

const PointConnector* MapPointContainer::PointData::ConnectorTo(const PointData& other) const {
    const auto found = std::ranges::find(connectors, other.point, &PointConnector::target);
    return found == connectors.end() ? nullptr : &*found;
}

void MapPointContainer::CreatePartFromPosition(Vec3 startPosition, int level) {
    level = Clamp(level, 0, HighestLevel);
    std::vector<Vec3> candidates = StartCandidates(startPosition, level);
    while (candidates.empty() && CanWiden(startPosition, level)) candidates = StartCandidates(startPosition, ++level);
    // A raised level also lengthens the route. The `float` length selects the other overload,
    // which starts from the point nearest to the given position, so a route can begin even without
    // a candidate.
    CreatePartFromPosition(candidates.empty() ? startPosition : Random.Pick(candidates), RouteLength(level));
}

float MapPointContainer::OuterRadius(int level) const {
    return std::min(maxStartPointDistace, float(level + 1) * RingStep);
}

float MapPointContainer::RouteLength(int level) const {
    // With the default values, level 3 gives 600 + 1400 * 3 / 15 = 880 metres.
    return Lerp(minLevelDistance, maxLevelDistance, float(level) / float(maxLevel));
}

std::vector<Vec3> MapPointContainer::StartCandidates(Vec3 startPosition, int level) const {
    const float outer = OuterRadius(level);
    std::vector<Vec3> candidates;
    for (const PointData& data : points) {
        const Vec3 position = data.position();
        const float distance = Distance(position, startPosition);
        // At level 3 the defaults take points from 500 up to, but not including, 600 metres away,
        // with a height of at most 1.5.
        if (distance >= outer - range && distance < outer && position.y <= float(level) * HeightStep)
            candidates.push_back(position);
    }
    return candidates;
}

// Tries the highest level at once: when even its height limit admits no point, raising the level
// step by step would find none either.
bool MapPointContainer::CanWiden(Vec3 startPosition, int level) const {
    if (OuterRadius(level) < std::min(maxStartPointDistace, maxLevelDistance)) return true;
    // The ring has stopped growing, but it may hold points that are still too high.
    return level < HighestLevel && !StartCandidates(startPosition, HighestLevel).empty();
}

void MapPointContainer::CreatePartFromPosition(Vec3 startPosition, float distance) {
    pathPoints.clear();
    auto at = std::ranges::min_element(points, {},
                                       [&](const PointData& data) { return Distance(data.position(), startPosition); });
    // Points into `points` and not into the copies in `pathPoints`, so it stays valid as the route
    // grows.
    const PointConnector* road = nullptr;
    while (at != points.end()) {
        pathPoints.push_back(*at);
        // Tested after the point is added, so the point where the length runs out is still part of
        // the route: with 300 metres left and a road of 350, that road's end is the last point.
        if (distance <= 0.f || pathPoints.size() > MostRoads) return;
        road = ChooseRoad(*at, road, distance);
        if (!road) return;
        distance -= road->distance;
        at = std::ranges::find(points, road->target, &PointData::point);
    }
}

const PointConnector* MapPointContainer::ChooseRoad(const PointData& from, const PointConnector* last,
                                                    float remaining) const {
    const auto isNew = [this](const PointConnector& road) {
        return std::ranges::find(pathPoints, road.target, &PointData::point) == pathPoints.end();
    };
    const Vec3 heading = last ? last->directionEnd : Axis::Forward;
    std::vector<const PointConnector*> fitting, gentle;
    for (const PointConnector& road : from.connectors) {
        if (!isNew(road)) continue;
        const bool isGentle = Angle(heading, road.target->position() - road.point->position()) < SharpestTurn;
        if (isGentle) gentle.push_back(&road);
        // The first road may leave in any direction, as there is no heading to turn from yet.
        if ((isGentle || !last) && road.distance < remaining) fitting.push_back(&road);
    }
    // A road that fits the remaining length comes first, then a gentle one that does not, and last
    // the shortest sharp turn. After a road of 200 metres such a turn must be shorter than 300.
    if (!fitting.empty()) return Random.Pick(fitting);
    if (!gentle.empty()) return Random.Pick(gentle);
    const float limit = TurnBackFactor * (last ? last->distance : LongFirstRoad);
    return from.GetMinDistanceConnector(
        [&](const PointConnector& road) { return isNew(road) && road.distance < limit; });
}

// Has no effect when the two are the same point or already joined. The new road's length is 0
// until it is filled in, which would make it count as the shortest.
void MapPointContainer::ConnnectPoints(PointData& p1, const PointData& p2) {
    if (p1.point != p2.point && !p1.ConnectorTo(p2)) p1.connectors.push_back({p1.point, p2.point});
}

void MapPointContainer::DisconnnectPoints(PointData& p1, PointData& p2) {
    std::erase_if(p1.connectors, [&](const PointConnector& road) { return road.target == p2.point; });
    std::erase_if(p2.connectors, [&](const PointConnector& road) { return road.target == p1.point; });
}

}  // namespace Game
