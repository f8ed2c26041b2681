/*
 * Finds a way by street between two places and lays points along its lane. Both places are first
 * moved to the nearest spot on a centre line. Then a candidate way is built for each pairing of
 * the two streets' end junctions, plus the direct one if both lie on the same street. The cheapest
 * by Cost is turned into points.
 */
#include "playtest/autopilot/StreetWay.h"

#include "content/city/CityLayout.h"

namespace Playtest {
namespace {

using Streets::Street;

constexpr float Spacing = 4.f;         ///< metres between points
constexpr float JunctionReach = 7.f;   ///< metres that are left out either side of a junction, to round its turn
constexpr float TurnAboutCost = 80.f;  ///< metres

/// A place on a street's centre line.
struct Spot {
    const Street* street = nullptr;
    float along = 0.f;  ///< metres

    float End(int junction) const { return junction == street->from ? 0.f : street->length(); }
};

/// Part of a street, between two distances along it.
struct Stretch {
    // Riding against the street's own direction is stored as from > to, and sense() is then
    // negative.
    const Street* street;
    float from, to;

    float length() const { return std::abs(to - from); }
    float sense() const { return Sign(to - from); }
};

using Way = std::vector<Stretch>;

// Looks through every street; the street stays null only if none is found.
Spot NearestSpot(Vec3 point) {
    Spot spot;
    float nearest = Infinity;
    for (const Street& street : City::Network().streets()) {
        const Spline::Nearest found = street.centre.NearestTo(point);
        if (found.distance >= nearest) continue;
        nearest = found.distance;
        spot = {&street, found.fraction * street.length()};
    }
    return spot;
}

Way WayThrough(const Spot& start, int firstJunction, int lastJunction, const Spot& end) {
    const Streets::StreetNetwork& network = City::Network();
    // The way leaves the start's street by one junction and enters the end's street by the other,
    // with whole streets between them.
    Way way{{start.street, start.along, start.End(firstJunction)}};
    for (const Streets::Way& step : network.FindRoute(firstJunction, lastJunction)) {
        const Street& street = network.streets()[step.street];
        way.push_back({&street, step.reversed ? street.length() : 0.f, step.reversed ? 0.f : street.length()});
    }
    way.push_back({end.street, end.End(lastJunction), end.along});
    return way;
}

float Cost(const Way& way, Vec3 heading) {
    const Stretch& first = way.front();
    // A dot product below -0.5 means setting off more than 120° away from the heading, which
    // counts as 80 m of detour.
    float cost = Dot(first.street->DirectionAt(first.from) * first.sense(), heading) < -0.5f ? TurnAboutCost : 0.f;
    for (const Stretch& stretch : way) cost += stretch.length();
    return cost;
}

}  // namespace

std::vector<Vec3> StreetWay(Vec3 from, Vec3 heading, Vec3 to) {
    const Spot start = NearestSpot(from), end = NearestSpot(to);
    std::vector<Way> ways;
    // Comes first, so it wins a tie against a way round by the junctions.
    if (start.street == end.street) ways.push_back({{start.street, start.along, end.along}});
    for (const int first : {start.street->from, start.street->to})
        for (const int last : {end.street->from, end.street->to}) ways.push_back(WayThrough(start, first, last, end));

    std::vector<Vec3> points;
    for (const Stretch& stretch : std::ranges::min(ways, {}, [&](const Way& way) { return Cost(way, heading); })) {
        // The sense flips the offset to the other side of the centre line for a street ridden
        // backwards.
        const float lane = stretch.street->profile.LaneOffset(0) * stretch.sense();
        // Both ends of a stretch are left out, also at the start and the goal: 30 m gives points
        // at 7, 11, 15 and 19 m, and 14 m or less gives none. The result can therefore be empty.
        for (float ridden = JunctionReach; ridden < stretch.length() - JunctionReach; ridden += Spacing)
            points.push_back(stretch.street->PointAt(stretch.from + ridden * stretch.sense(), lane));
    }
    return points;
}

}  // namespace Playtest
