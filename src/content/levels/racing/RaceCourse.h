#pragma once

#include "content/city/CityLayout.h"
#include "engine/base/MeshData.h"

namespace Content {

/// A way through the city's streets, and the smoothest line along it. A race has its side streets to itself, and the
/// left half of its avenues, to which the line keeps away from the turns.
class RaceCourse {
public:
    /// Lanes each way of the streets that a race closes whole.
    static constexpr int WholeUpTo = City::SideStreet.lanesEachWay;

    /// Passes the junction nearest to each of `stops` in turn. It must never come near itself.
    explicit RaceCourse(std::span<const Vec3> stops);

    const std::vector<Streets::Way>& ways() const { return route; }
    /// The racing line: points a few metres apart, from the first junction to the last.
    std::vector<Vec3> Line() const;
    /// The part of the road that rivals use. It narrows round the line wherever that swings out for a bend.
    MeshData Corridor() const;

    /// On the centre line of one of the ways, facing along it, `along` metres from its first junction.
    City::Place PlaceOn(int way, float along) const;
    /// The same place, moved to the middle of the room that the line has there.
    City::Place FreeLaneOn(int way, float along) const;
    /// Degrees to the right at the end of a way; 0 where the course goes straight on.
    float TurnAfter(int way) const;
    const Streets::Street& StreetOf(int way) const { return City::Network().streets()[route.at(way).street]; }

private:
    struct Station {
        Vec3 centre;       ///< of the room
        float room = 0.f;  ///< metres from there that the line may stray, up to the next station
        Vec3 line;
    };

    Station StationOn(int way, float along) const;
    void Smooth();
    /// The point nearest to `point` that is on the road around a station.
    Vec3 KeepOnRoad(int station, Vec3 point) const;
    float CorridorHalfWidth(int station) const;

    std::vector<Streets::Way> route;
    std::vector<Station> stations;
};

}  // namespace Content
