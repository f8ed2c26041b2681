#pragma once

// The city's plan: its streets, its districts and its named places. North is +z and east is +x.
//
// Junctions lie on a grid of 140 m, from x = -560 to 560 and from z = -420 to 560. Two avenues cross at the origin, and
// a third runs all round as a ring. Streets and open ground are at y = 0; only the pavements are raised.
//
//      z = 560  /-----------------------\
//              |  flats    flats   flats |  a
//              |  PARK   |  TOWERS  flats|  i
//        z = 0 +---------+---------------+  r
//              |  OLD    | garage  STUNT |  s
//              |  TOWN   | showgr.  YARD |  trip
//     z = -420  \--- warehouses --------/
//                 promenade     QUAY
//     z = -520  ~~~~~~~~~~ sea ~~~~~~~~~~

#include "content/Prelude.h"
#include "kits/streets/StreetNetwork.h"

namespace Content::City {

inline constexpr float Pitch = 140.f;          ///< metres between the lines of the grid
inline constexpr float PavementWidth = 5.f;    ///< metres
inline constexpr float PavementHeight = 0.1f;  ///< metres; both of its edges are ramps

inline constexpr Streets::Profile SideStreet{.width = 14.f, .lanesEachWay = 1, .speedLimit = 11.f};
inline constexpr Streets::Profile Avenue{.width = 22.f, .lanesEachWay = 2, .speedLimit = 16.f};

/// Built at the first call and then kept.
const Streets::StreetNetwork& Network();

/// A point on the ground with a heading.
struct Place {
    Vec3 position;
    float yaw = 0.f;  ///< degrees from north toward east

    static Place Facing(Vec3 point, Vec3 direction);

    Quat rotation() const { return Euler(0.f, yaw, 0.f); }
    Vec3 forward() const { return rotation() * Axis::Forward; }
    /// A point given in the place's own axes.
    Vec3 ToWorld(Vec3 local) const { return position + rotation() * local; }
    std::vector<Vec3> ToWorld(std::span<const Vec3> local) const;
};

/// A level rectangle.
struct Plot {
    Vec3 centre;
    Vec2 size;  ///< metres along x and z

    Vec3 min() const { return centre - Vec3{size.x, 0.f, size.y} * 0.5f; }
    Vec3 max() const { return centre + Vec3{size.x, 0.f, size.y} * 0.5f; }
    bool Contains(Vec3 point, float margin = 0.f) const {
        return std::abs(point.x - centre.x) <= size.x * 0.5f + margin &&
               std::abs(point.z - centre.z) <= size.y * 0.5f + margin;
    }
};

/// All the ground there is to ride on. Unseen walls stand round it, `BoundaryHeight` metres high.
inline constexpr Plot Grounds{{55.f, 0.f, 50.f}, {1350.f, 1140.f}};
inline constexpr float BoundaryHeight = 60.f;
/// Nothing of the city reaches higher than this many metres.
inline constexpr float Skyline = 190.f;

/// Between two lanes of the avenue, looking north at the towers.
inline constexpr Place PlayerSpot{{Avenue.laneWidth, 0.f, -115.f}, 0.f};

// These lie just off a street, on open ground that is clear for `PlaceClearance` metres all round. Each faces its
// street.
inline constexpr float PlaceClearance = 11.f;
inline constexpr Place GaragePoint{{26.f, 0.f, -55.f}, -90.f};
inline constexpr Place RacingPoint{{28.f, 0.f, 34.f}, -90.f};
inline constexpr Place MegarampPoint{{-165.f, 0.f, 185.f}, 90.f};
inline constexpr Place StuntPoint{{312.f, 0.f, -28.f}, 0.f};
inline constexpr Place JumpCrashPoint{{-27.f, 0.f, -210.f}, 90.f};
inline constexpr Place DeliveryPoint{{-175.f, 0.f, -28.f}, 0.f};
inline constexpr Place TimeChallengePoint{{40.f, 0.f, -448.f}, 0.f};
inline constexpr Place MeetingPoints[] = {GaragePoint,    RacingPoint,   MegarampPoint,     StuntPoint,
                                          JumpCrashPoint, DeliveryPoint, TimeChallengePoint};

/// The middle of the east avenue, looking east along it; the kerbs are 11 m to either side.
inline constexpr Place SpeedTrap{{215.f, 0.f, 0.f}, 90.f};

/// Halfway along every street, on the line between two lanes: a bike put down in a lane could land inside a car.
std::vector<Place> SafePoints();

/// All that the ring encloses.
inline constexpr Plot TownGround{{0.f, 0.f, 70.f}, {1120.f, 980.f}};
/// A winding street runs through it.
inline constexpr Plot Park{{-280.f, 0.f, 280.f}, {250.f, 250.f}};
/// The open yard with the ramps.
inline constexpr Plot StuntYard{{418.f, 0.f, -142.f}, {250.f, 250.f}};

// Flat, empty ground.
/// The south end of the stunt yard, for pistons, spinners, a moving platform and barrels.
inline constexpr Plot MachineYard{{418.f, 0.f, -228.f}, {230.f, 64.f}};
/// For levels.
inline constexpr Plot Showground{{142.f, 0.f, -210.f}, {236.f, 100.f}};
inline constexpr Plot Airstrip{{655.f, 0.f, 40.f}, {110.f, 860.f}};
/// For things to knock over.
inline constexpr Plot QuayApron{{130.f, 0.f, -465.f}, {110.f, 44.f}};
inline constexpr Plot MarketSquare{{-200.f, 0.f, -60.f}, {40.f, 30.f}};

/// A curved kicker. Its place is the middle of its foot, and faces up the slope.
struct Ramp {
    Place foot;
    float length = 10.f;  ///< metres
    float height = 2.f;   ///< metres
    float width = 7.f;    ///< metres
    float table = 0.f;    ///< metres of level top, after which it slopes down again; with 0 it ends at the lip

    Vec3 lip() const { return foot.ToWorld({0.f, height, length}); }
};

/// Those of the stunt yard, the park, the quay and the airstrip.
std::span<const Ramp> Ramps();

enum class District { Towers, Flats, OldTown, Warehouses, Park, Plaza, Market, StuntYard, Showground, Outskirts };

District DistrictOf(const Streets::Block& block);

}  // namespace Content::City
