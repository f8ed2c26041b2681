/*
 * Builds a street network from centre lines and answers queries on it. The constructor works in
 * stages that rely on one another: junctions collect their exits, streets are cut back to leave
 * room for corners, and then outlines, blocks and lanes are traced from the shortened streets.
 * Trimming also sorts the exits clockwise, which RightTurnAfter needs to find the next street
 * round a corner. The public queries only read the finished lists.
 */
#include "kits/streets/StreetNetwork.h"

#include <algorithm>
#include <set>

namespace Streets {
namespace {

constexpr float CornerRadius = 8.f;      ///< metres, of the kerb at a square junction
constexpr float StraightAngle = 35.f;    ///< degrees; a lesser change of direction is no turn
constexpr float BendPerStation = 5.f;    ///< degrees
constexpr float TurnSpeed = 6.5f;        ///< m/s
constexpr float WrongWayPenalty = 25.f;  ///< metres
constexpr int CornerSteps = 5;

/// The points strictly between two ends, on a curve that leaves the first and reaches the second in given directions.
std::vector<Vec3> Bend(Vec3 from, Vec3 leaving, Vec3 to, Vec3 arriving) {
    // Brings a right-angled bend close to a circular arc: a quarter circle needs handles of 0.552
    // radii, and its chord is 1.414 radii, which makes 0.39 of the chord.
    const float reach = Distance(from, to) * 0.39f;
    const Vec3 first = from + leaving * reach;
    const Vec3 second = to - arriving * reach;
    std::vector<Vec3> points;
    for (int step = 1; step < CornerSteps; ++step) {
        const float t = float(step) / CornerSteps;
        const Vec3 middle = Lerp(first, second, t);
        points.push_back(Lerp(Lerp(Lerp(from, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t));
    }
    return points;
}

void Append(std::vector<Vec3>& points, const std::vector<Vec3>& more) {
    points.insert(points.end(), more.begin(), more.end());
}

/// Positive for an outline that runs clockwise as seen from above.
float TwiceArea(const std::vector<Vec3>& outline) {
    float sum = 0.f;
    for (size_t i = 0; i < outline.size(); ++i) sum += Cross(outline[i], outline[(i + 1) % outline.size()]).y;
    return sum;
}

Turn TurnBetween(Vec3 arriving, Vec3 leaving) {
    const float angle = SignedAngle(arriving, leaving, Axis::Up);
    return std::abs(angle) < StraightAngle ? Turn::Straight : (angle > 0.f ? Turn::Right : Turn::Left);
}

}  // namespace

Vec3 Street::PointAt(float along, float right) const {
    return centre.Position(along / length()) + RightOf(DirectionAt(along)) * right;
}

std::vector<float> Street::Stations(float longest) const {
    float bend = 0.f;
    if (centre.points().size() > 2)
        for (float along = start; along + 4.f < finish; along += 4.f)
            bend += Angle(DirectionAt(along), DirectionAt(along + 4.f));
    // The greater demand wins: 60 metres at a `longest` of 40 need 2 steps, but a bend of 90
    // degrees needs 18. The finish must lie beyond the start, since zero steps would divide by
    // zero.
    const int steps = std::max(CeilToInt((finish - start) / longest), CeilToInt(bend / BendPerStation));
    std::vector<float> stations;
    for (int step = 0; step <= steps; ++step) stations.push_back(Lerp(start, finish, float(step) / float(steps)));
    return stations;
}

bool Block::Contains(Vec3 point) const {
    bool inside = false;
    for (size_t i = 0; i < kerb.size(); ++i) {
        const Vec3 a = kerb[i];
        const Vec3 b = kerb[(i + 1) % kerb.size()];
        // Counts the edges crossed by a ray towards greater x; an odd number means inside. Using >
        // for both ends leaves out edges of constant z, so the division is never by zero.
        if ((a.z > point.z) != (b.z > point.z) && point.x < LerpUnclamped(a.x, b.x, (point.z - a.z) / (b.z - a.z)))
            inside = !inside;
    }
    // The outside block's kerb rings the network, so there the answer is turned round.
    return inside != isOutside;
}

StreetNetwork::StreetNetwork(const std::vector<StreetPlan>& plans) {
    for (const StreetPlan& plan : plans) {
        Street street{JunctionAt(plan.points.front()), JunctionAt(plan.points.back()), plan.profile,
                      Spline(plan.points)};
        street.finish = street.length();
        allJunctions[street.from].exits.push_back({int(allStreets.size()), false});
        allJunctions[street.to].exits.push_back({int(allStreets.size()), true});
        allStreets.push_back(std::move(street));
    }
    // Trimming must be over at all junctions before anything is outlined, because Trace depends on
    // both ends of a street.
    for (Junction& junction : allJunctions) TrimStreetsAt(junction);
    for (Junction& junction : allJunctions) OutlineJunction(junction);
    FindBlocks();
    LayLanes();
}

Vec3 StreetNetwork::Departure(Way way) const {
    const Street& street = allStreets[way.street];
    return way.reversed ? -street.DirectionAt(street.finish) : street.DirectionAt(street.start);
}

std::vector<Vec3> StreetNetwork::Trace(Way way, float right, float spacing) const {
    const Street& street = allStreets[way.street];
    std::vector<Vec3> points;
    // The side is the traveller's, so against the street's own direction it changes sign and the
    // points are reversed.
    for (const float along : street.Stations(spacing))
        points.push_back(street.PointAt(along, way.reversed ? -right : right));
    if (way.reversed) std::ranges::reverse(points);
    return points;
}

int StreetNetwork::NearestJunction(Vec3 point) const {
    const auto distance = [&](const Junction& junction) { return SqrLength(junction.position - point); };
    return int(std::ranges::min_element(allJunctions, {}, distance) - allJunctions.begin());
}

LanePoint StreetNetwork::NearestLanePoint(Vec3 point, Vec3 heading) const {
    LanePoint best;
    float bestCost = Infinity;
    for (size_t i = 0; i < allLanes.size(); ++i) {
        const Spline& path = allLanes[i].path;
        // No point of a path lies farther from its middle than half its length, so this is a lower
        // bound on the distance. Lanes that cannot beat the best are passed over before the exact
        // search.
        if (allLanes[i].crossesJunction() || Distance(path.Position(0.5f), point) - path.length() * 0.5f > bestCost)
            continue;
        const Spline::Nearest nearest = path.NearestTo(point);
        const Vec3 direction = path.Tangent(nearest.fraction);
        // A lane 2 metres away that runs against the heading costs 27 and loses to one 6 metres
        // away that runs with it. A zero heading adds no penalty.
        const float cost = nearest.distance + (Dot(direction, heading) < 0.f ? WrongWayPenalty : 0.f);
        if (cost >= bestCost) continue;
        bestCost = cost;
        best = {int(i), nearest.fraction, nearest.position, direction};
    }
    return best;
}

std::vector<Way> StreetNetwork::FindRoute(int fromJunction, int toJunction) const {
    std::vector<float> distances(allJunctions.size(), Infinity);
    std::vector<Way> arrivals(allJunctions.size());
    distances[fromJunction] = 0.f;
    std::set<std::pair<float, int>> open{{0.f, fromJunction}};
    while (!open.empty()) {
        // Dijkstra's search: the nearest open junction comes out first. Outdated entries stay in
        // the set, but their totals no longer improve anything.
        const auto [distance, junction] = open.extract(open.begin()).value();
        for (const Way exit : allJunctions[junction].exits) {
            const int next = Destination(exit);
            const float total = distance + allStreets[exit.street].length();
            if (total >= distances[next]) continue;
            distances[next] = total;
            arrivals[next] = exit;
            open.emplace(total, next);
        }
    }
    std::vector<Way> route;
    // The start keeps its default arrival, street -1, which ends the walk back. A junction that
    // cannot be reached keeps it too and gives an empty route.
    for (Way way = arrivals[toJunction]; way.street >= 0; way = arrivals[Origin(way)]) route.push_back(way);
    std::ranges::reverse(route);
    return route;
}

std::vector<Way> StreetNetwork::FindRoute(std::span<const Vec3> stops) const {
    std::vector<Way> route;
    for (size_t i = 1; i < stops.size(); ++i)
        std::ranges::copy(FindRoute(NearestJunction(stops[i - 1]), NearestJunction(stops[i])),
                          std::back_inserter(route));
    return route;
}

std::vector<Vec3> StreetNetwork::Trace(std::span<const Way> route, float right) const {
    std::vector<Vec3> points;
    for (size_t i = 0; i < route.size(); ++i) {
        const std::vector<Vec3> stretch = Trace(route[i], right, 10.f);
        // Bend leaves out its ends, which the two stretches already supply.
        if (i > 0) Append(points, Bend(points.back(), Arrival(route[i - 1]), stretch.front(), Departure(route[i])));
        Append(points, stretch);
    }
    return points;
}

int StreetNetwork::JunctionAt(Vec3 position) {
    const auto found = std::ranges::find_if(
        allJunctions, [&](const Junction& junction) { return Distance(junction.position, position) < 0.5f; });
    const int index = int(found - allJunctions.begin());
    if (found == allJunctions.end()) allJunctions.push_back({position});
    return index;
}

void StreetNetwork::TrimStreetsAt(Junction& junction) {
    std::ranges::sort(junction.exits, {},
                      [&](Way way) { return SignedAngle(Axis::Forward, Departure(way), Axis::Up); });
    const auto halfWidth = [&](Way way) { return allStreets[way.street].profile.width * 0.5f; };

    // Each street stops short of where its kerbs would cross those of the others, by room for the corner.
    std::vector<float> setbacks;
    for (const Way way : junction.exits) {
        float crossing = 0.f;
        for (const Way other : junction.exits) {
            const float angle = Angle(Departure(way), Departure(other));
            // Nearly opposite streets are skipped: their kerbs almost run on into each other, and
            // the small sine near 180 degrees would throw the crossing far out.
            if (other == way || angle > 180.f - StraightAngle) continue;
            // How far from the junction's middle the two kerbs cross: for streets 14 metres wide
            // it is 7 at 90 degrees and about 16.9 at 45.
            crossing = std::max(crossing, (halfWidth(other) + halfWidth(way) * std::cos(angle * DegToRad)) /
                                              std::sin(angle * DegToRad));
        }
        setbacks.push_back(crossing + CornerRadius);
    }
    // Applied only now, because Departure reads the ends being moved and could give new directions
    // on a curved street.
    for (size_t i = 0; i < setbacks.size(); ++i) {
        Street& street = allStreets[junction.exits[i].street];
        junction.exits[i].reversed ? street.finish -= setbacks[i] : street.start += setbacks[i];
    }
}

std::vector<Vec3> StreetNetwork::KerbCorner(Way arriving, Way leaving) const {
    const auto kerbOf = [&](Way way) { return Trace(way, allStreets[way.street].profile.width * 0.5f); };
    if (Angle(Arrival(arriving), Departure(leaving)) < 1.f) return {};
    return Bend(kerbOf(arriving).back(), Arrival(arriving), kerbOf(leaving).front(), Departure(leaving));
}

Way StreetNetwork::RightTurnAfter(Way way) const {
    const std::vector<Way>& exits = allJunctions[Destination(way)].exits;
    const auto back = std::ranges::find(exits, way.Opposite());
    // The exit before the way back in clockwise order is the right turn: for an arrival heading
    // north, the way back is south and the one before it east. The first exit wraps round to the
    // last.
    return back == exits.begin() ? exits.back() : back[-1];
}

void StreetNetwork::OutlineJunction(Junction& junction) const {
    for (const Way exit : junction.exits) {
        // This corner runs counter-clockwise, from this street to the one before it, so it is
        // reversed for the outline. The street's left and right kerb ends then follow.
        std::vector<Vec3> corner = KerbCorner(exit.Opposite(), RightTurnAfter(exit.Opposite()));
        std::ranges::reverse(corner);
        Append(junction.outline, corner);
        for (const float side : {-0.5f, 0.5f})
            junction.outline.push_back(Trace(exit, allStreets[exit.street].profile.width * side).front());
    }
}

void StreetNetwork::FindBlocks() {
    // Turning right at every junction leads once round a block.
    std::set<Way> walked;
    for (const Junction& junction : allJunctions) {
        for (const Way first : junction.exits) {
            Block block;
            // Each way has one successor and one predecessor, so the walk closes at its first way,
            // by then already in `walked`. Starting from a way walked earlier yields an empty
            // block, which is dropped below.
            for (Way way = first; walked.insert(way).second; way = RightTurnAfter(way)) {
                block.sides.push_back(way);
                Append(block.kerb, Trace(way, allStreets[way.street].profile.width * 0.5f));
                Append(block.kerb, KerbCorner(way, RightTurnAfter(way)));
            }
            // Inner blocks are walked clockwise; the walk round the network's outer edge runs
            // counter-clockwise, which makes its area negative.
            block.isOutside = TwiceArea(block.kerb) < 0.f;
            if (!block.sides.empty()) allBlocks.push_back(std::move(block));
        }
    }
}

void StreetNetwork::LayLanes() {
    for (const Junction& junction : allJunctions) {
        for (const Way way : junction.exits) {
            const Profile& profile = allStreets[way.street].profile;
            // The lanes of a way lie in a row from here, so adding a lane number gives its index.
            innermostLanes[way] = int(allLanes.size());
            for (int lane = 0; lane < profile.lanesEachWay; ++lane)
                allLanes.push_back({.path = Spline(Trace(way, profile.LaneOffset(lane))),
                                    .street = way.street,
                                    .junction = Destination(way),
                                    .speedLimit = profile.speedLimit});
        }
    }
    // A second pass, as a crossing needs the lanes on both sides of it to exist.
    for (const Junction& junction : allJunctions)
        for (const Way back : junction.exits)
            for (int lane = 0; lane <= OutermostLane(back); ++lane) LeadOn(back.Opposite(), lane);
}

void StreetNetwork::LeadOn(Way way, int lane) {
    const auto turnInto = [&](Way exit) { return TurnBetween(Arrival(way), Departure(exit)); };
    // Left turns are made from the inner lane and right turns from the outer, unless a lane has no other way on.
    const auto suitsLane = [&](Way exit) {
        const Turn turn = turnInto(exit);
        return turn == Turn::Straight || lane == (turn == Turn::Left ? 0 : OutermostLane(way));
    };
    std::vector<Way> exits = allJunctions[Destination(way)].exits;
    std::erase(exits, way.Opposite());
    // The middle lane of three with no street straight ahead suits no exit; it then keeps them all
    // rather than ending there.
    if (std::ranges::any_of(exits, suitsLane)) std::erase_if(exits, [&](Way exit) { return !suitsLane(exit); });

    for (const Way exit : exits) {
        const Turn turn = turnInto(exit);
        // Lane 2 leading straight into a street with two lanes each way lands in lane 1.
        const int outLane = turn == Turn::Right ? OutermostLane(exit) : std::min(lane, OutermostLane(exit));
        JoinLanes(innermostLanes[way] + lane, innermostLanes[exit] + outLane, turn);
    }
}

void StreetNetwork::JoinLanes(int fromLane, int toLane, Turn turn) {
    const Spline& in = allLanes[fromLane].path;
    const Spline& out = allLanes[toLane].path;
    std::vector<Vec3> points{in.points().back()};
    Append(points, Bend(in.points().back(), in.Tangent(1.f), out.points().front(), out.Tangent(0.f)));
    points.push_back(out.points().front());

    Lane crossing{.path = Spline(std::move(points)),
                  .next = {toLane},
                  .junction = allLanes[fromLane].junction,
                  .turn = turn,
                  .speedLimit = turn == Turn::Straight ? allLanes[toLane].speedLimit : TurnSpeed};
    // The size is the index the crossing is about to get. `in` and `out` refer into this list, so
    // they must not be used after the append below, which may move its elements.
    allLanes[fromLane].next.push_back(int(allLanes.size()));
    allLanes.push_back(std::move(crossing));
}

}  // namespace Streets
