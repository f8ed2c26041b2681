#pragma once

#include "content/city/CityLayout.h"
#include "engine/base/MeshData.h"

namespace Content {

/// A way through the city's streets, and the smoothest line along it that stays clear of the kerbs.
class RaceCourse {
public:
    /// Passes the junction nearest to each of `stops` in turn. It must never come near itself.
    explicit RaceCourse(std::span<const Vec3> stops);

    const std::vector<Streets::Way>& ways() const { return route; }
    /// The racing line: points a few metres apart, from the first junction to the last.
    std::vector<Vec3> Line() const;
    /// The part of the road that rivals use. It is as wide as the road where the line runs down the middle, and
    /// narrows round the line wherever that swings out for a bend.
    MeshData Corridor() const;

    /// On the centre line of one of the ways, facing along it, `along` metres from its first junction.
    City::Place PlaceOn(int way, float along) const;
    const Streets::Street& StreetOf(int way) const { return City::Network().streets()[route.at(way).street]; }

private:
    struct Station {
        Vec3 centre;       ///< of the road
        float room = 0.f;  ///< metres from there that the line may stray, up to the next station
        Vec3 line;
    };

    void Smooth();
    /// The point nearest to `point` that is on the road around a station.
    Vec3 KeepOnRoad(int station, Vec3 point) const;
    float CorridorHalfWidth(int station) const;

    std::vector<Streets::Way> route;
    std::vector<Station> stations;
};

}  // namespace Content
