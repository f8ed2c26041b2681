#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/Spline.h"

/// One description of a town's streets, from which its geometry, traffic, routes and map are all made. Everything lies
/// at y = 0, traffic keeps right, and the parts name each other by their index in the network's lists.
namespace Streets {

using namespace Engine;

/// The cross-section of a street.
struct Profile {
    float width = 14.f;  ///< metres from kerb to kerb
    int lanesEachWay = 1;
    float laneWidth = 4.2f;   ///< metres
    float speedLimit = 12.f;  ///< m/s

    /// Metres right of the centre line; lane 0 is the innermost.
    float LaneOffset(int lane) const { return (float(lane) + 0.5f) * laneWidth; }
};

/// A street as its author gives it. Streets meet only at their ends, and at 45 degrees or more.
struct StreetPlan {
    std::vector<Vec3> points;  ///< from junction to junction, through any bends
    Profile profile;
};

/// A street, taken in one of its two directions.
struct Way {
    int street = -1;
    bool reversed = false;

    Way Opposite() const { return {street, !reversed}; }
    auto operator<=>(const Way&) const = default;
};

struct Street {
    int from = -1;  ///< junction
    int to = -1;    ///< junction
    Profile profile;
    Spline centre;       ///< from the middle of one junction to the middle of the other
    float start = 0.f;   ///< metres along the centre line at which it leaves the first junction
    float finish = 0.f;  ///< metres along it at which it enters the second

    float length() const { return centre.length(); }
    /// `along` metres from the middle of `from`, and `right` metres to the side.
    Vec3 PointAt(float along, float right = 0.f) const;
    Vec3 DirectionAt(float along) const { return centre.Tangent(along / length()); }
    /// Distances from `start` to `finish`, as few as follow the bends, and at most `longest` metres apart.
    std::vector<float> Stations(float longest = 40.f) const;
};

struct Junction {
    Vec3 position;
    std::vector<Way> exits;     ///< the ways that leave it, clockwise as seen from above
    std::vector<Vec3> outline;  ///< of its asphalt, clockwise
};

enum class Turn { Straight, Left, Right };

/// A path for one file of cars: along a street, or across a junction from one street's lane to another's.
struct Lane {
    Spline path;
    std::vector<int> next;  ///< the lanes that begin where it ends; never empty, and never a U-turn
    int street = -1;        ///< -1 in a junction
    int junction = -1;      ///< the one it crosses, or leads to
    Turn turn = Turn::Straight;
    float speedLimit = 0.f;  ///< m/s; lower in a turn

    bool crossesJunction() const { return street < 0; }
};

/// Land between streets.
struct Block {
    std::vector<Way> sides;  ///< in order round it, each with the block on its right
    std::vector<Vec3> kerb;  ///< likewise with the block on its right
    bool isOutside = false;  ///< the land around the whole network

    bool Contains(Vec3 point) const;
};

/// A place on a lane.
struct LanePoint {
    int lane = -1;
    float fraction = 0.f;
    Vec3 position;
    Vec3 direction;
};

class StreetNetwork {
public:
    /// Ends that coincide become a junction. At least two streets must meet at each.
    explicit StreetNetwork(const std::vector<StreetPlan>& plans);

    const std::vector<Junction>& junctions() const { return allJunctions; }
    const std::vector<Street>& streets() const { return allStreets; }
    const std::vector<Lane>& lanes() const { return allLanes; }
    const std::vector<Block>& blocks() const { return allBlocks; }

    /// The junctions at which a way begins and ends.
    int Origin(Way way) const { return way.reversed ? allStreets[way.street].to : allStreets[way.street].from; }
    int Destination(Way way) const { return Origin(way.Opposite()); }
    /// The directions of travel as a way leaves its first junction and enters its second.
    Vec3 Departure(Way way) const;
    Vec3 Arrival(Way way) const { return -Departure(way.Opposite()); }
    /// Points between its two junctions, `right` metres beside the centre line and at most `spacing` apart.
    std::vector<Vec3> Trace(Way way, float right = 0.f, float spacing = 40.f) const;

    int NearestJunction(Vec3 point) const;
    /// On a lane along a street. With a `heading`, one that runs that way is preferred.
    LanePoint NearestLanePoint(Vec3 point, Vec3 heading = {}) const;

    /// The shortest way between two junctions; empty when they are the same.
    std::vector<Way> FindRoute(int fromJunction, int toJunction) const;
    /// The shortest way through the junctions nearest to each of `stops` in turn.
    std::vector<Way> FindRoute(std::span<const Vec3> stops) const;
    /// Points for a `Spline` along a route, with rounded turns, `right` metres beside the centre line.
    std::vector<Vec3> Trace(std::span<const Way> route, float right = 0.f) const;

private:
    int JunctionAt(Vec3 position);
    void TrimStreetsAt(Junction& junction);
    void OutlineJunction(Junction& junction) const;
    /// The kerb from the end of one way round to the start of the next, without either.
    std::vector<Vec3> KerbCorner(Way arriving, Way leaving) const;
    /// The sharpest right turn at the end of a way.
    Way RightTurnAfter(Way way) const;
    void FindBlocks();
    int OutermostLane(Way way) const { return allStreets[way.street].profile.lanesEachWay - 1; }
    void LayLanes();
    /// Lays the lanes across the junction at the end of one lane of a way.
    void LeadOn(Way way, int lane);
    void JoinLanes(int fromLane, int toLane, Turn turn);

    std::vector<Junction> allJunctions;
    std::vector<Street> allStreets;
    std::vector<Lane> allLanes;
    std::vector<Block> allBlocks;
    std::map<Way, int> innermostLanes;
};

/// To the right of a level direction.
inline Vec3 RightOf(Vec3 direction) {
    return Cross(Axis::Up, direction);
}

}  // namespace Streets
