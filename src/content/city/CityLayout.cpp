/*
 * Plans the city as data: streets, ramps, places to put a bike and the kind of each district.
 * `PlanStreets` links the crossings of a grid, drops the links that would cut through certain
 * plots, bends a few and adds curves. `Network` builds the street network from these plans at its
 * first call and keeps it, and `SafePoints` reads its places from there. `DistrictOf` needs no
 * network, only a block and the fixed plots.
 */
#include "content/city/CityLayout.h"

namespace Content::City {
namespace {

using Streets::StreetPlan;

// Both ends are included, so the grid has 9 columns and 8 rows of crossings.
constexpr int West = -4;
constexpr int East = 4;
constexpr int South = -3;
constexpr int North = 4;

constexpr Plot Crescent{{420.f, 0.f, 280.f}, {250.f, 250.f}};
constexpr Plot Downtown{{70.f, 0.f, 210.f}, {420.f, 420.f}};
constexpr Plot OldTown{{-210.f, 0.f, -70.f}, {700.f, 420.f}};

/// The old town's streets wander: the middle of the one that passes `through` is pushed aside.
struct Kink {
    // Has to be the exact midpoint of a grid street, as `AddGridStreet` compares for equality. A
    // point that is slightly off bends nothing.
    Vec2 through;
    Vec2 push;
};
constexpr Kink Kinks[] = {
    {{-420.f, -70.f}, {14.f, 0.f}},   {{-420.f, -210.f}, {-14.f, 0.f}}, {{-280.f, -70.f}, {-13.f, 0.f}},
    {{-280.f, -210.f}, {13.f, 0.f}},  {{-140.f, -210.f}, {-12.f, 0.f}}, {{-490.f, -140.f}, {0.f, 12.f}},
    {{-350.f, -140.f}, {0.f, -13.f}}, {{-210.f, -140.f}, {0.f, 12.f}},  {{-70.f, -140.f}, {0.f, -11.f}},
    {{-420.f, 70.f}, {-13.f, 0.f}},   {{-280.f, 70.f}, {13.f, 0.f}},
};

Vec3 OnGround(Vec2 point) {
    return {point.x, 0.f, point.y};
}

Vec3 GridPoint(int column, int row) {
    return OnGround(Vec2{column, row} * Pitch);
}

// The four outermost crossings are left out of the grid, because the ring road rounds them off
// with arcs.
bool IsCornerOfRing(int column, int row) {
    return (column == West || column == East) && (row == South || row == North);
}

/// A quarter circle, clockwise from the compass direction `fromYaw`.
std::vector<Vec3> Quadrant(Vec3 centre, float fromYaw) {
    constexpr int Steps = 12;
    std::vector<Vec3> points;
    // Both ends are included, which makes 13 points 7.5 degrees apart. The radius is one `Pitch`,
    // so an arc around one crossing starts and ends exactly on two others.
    for (int step = 0; step <= Steps; ++step)
        points.push_back(Place{centre, fromYaw + 90.f * float(step) / Steps}.ToWorld({0.f, 0.f, Pitch}));
    return points;
}

/// A street that swings to one side and then to the other.
std::vector<Vec3> Meander(Vec3 from, Vec3 to, float swing) {
    constexpr int Steps = 20;
    const Vec3 right = Streets::RightOf(Normalized(to - from));
    std::vector<Vec3> points;
    for (int step = 0; step <= Steps; ++step) {
        const float t = float(step) / Steps;
        // The product of the sines is 0 at both ends and in the middle, and it grows so gently
        // from the ends that the street leaves them in a straight line. A swing of 34 gives about
        // 24 to the right at a quarter of the way and 24 to the left at three quarters.
        points.push_back(Lerp(from, to, t) + right * swing * std::sin(2.f * Pi * t) * std::sin(Pi * t));
    }
    return points;
}

void AddGridStreet(std::vector<StreetPlan>& plans, Vec3 from, Vec3 to, bool isAvenue) {
    // The midpoint alone decides: a street whose middle lies in one of these plots is left out
    // whole.
    const Vec3 middle = Lerp(from, to, 0.5f);
    for (const Plot& unbroken : {Park, Crescent, StuntYard, Showground})
        if (unbroken.Contains(middle)) return;
    StreetPlan plan{{from, to}, isAvenue ? Avenue : SideStreet};
    for (const Kink& kink : Kinks)
        if (OnGround(kink.through) == middle) plan.points = {from, middle + OnGround(kink.push), to};
    plans.push_back(std::move(plan));
}

std::vector<StreetPlan> PlanStreets() {
    std::vector<StreetPlan> plans;
    // Each crossing adds only its links to the east and north, so no street is planned twice. A
    // link is skipped if either end is a corner of the ring.
    for (int row = South; row <= North; ++row) {
        for (int column = West; column <= East; ++column) {
            if (IsCornerOfRing(column, row)) continue;
            // Along the rows, the middle one and the two on the ring are avenues; the columns
            // below follow the same pattern.
            if (column < East && !IsCornerOfRing(column + 1, row))
                AddGridStreet(plans, GridPoint(column, row), GridPoint(column + 1, row),
                              row == 0 || row == South || row == North);
            if (row < North && !IsCornerOfRing(column, row + 1))
                AddGridStreet(plans, GridPoint(column, row), GridPoint(column, row + 1),
                              column == 0 || column == West || column == East);
        }
    }
    // The four arcs close the ring. This one, around (3, 3), runs from crossing (3, 4) to (4, 3)
    // and so passes inside the missing corner (4, 4).
    plans.push_back({Quadrant(GridPoint(East - 1, North - 1), 0.f), Avenue});
    plans.push_back({Quadrant(GridPoint(East - 1, South + 1), 90.f), Avenue});
    plans.push_back({Quadrant(GridPoint(West + 1, South + 1), 180.f), Avenue});
    plans.push_back({Quadrant(GridPoint(West + 1, North - 1), 270.f), Avenue});

    plans.push_back({Meander(GridPoint(-3, 2), GridPoint(-1, 2), 34.f), SideStreet});
    // These two arcs run from crossing (2, 2) to (3, 1) and from (4, 2) to (3, 3), curving around
    // opposite corners.
    plans.push_back({Quadrant(GridPoint(2, 1), 0.f), SideStreet});
    plans.push_back({Quadrant(GridPoint(4, 3), 180.f), SideStreet});
    return plans;
}

}  // namespace

const Streets::StreetNetwork& Network() {
    static const Streets::StreetNetwork network(PlanStreets());
    return network;
}

Place Place::Facing(Vec3 point, Vec3 direction) {
    return {point, Bearing(direction)};
}

std::vector<Vec3> Place::ToWorld(std::span<const Vec3> local) const {
    std::vector<Vec3> points;
    for (const Vec3& point : local) points.push_back(ToWorld(point));
    return points;
}

std::vector<Place> SafePoints() {
    std::vector<Place> places;
    for (const Streets::Street& street : Network().streets()) {
        const float middle = street.length() * 0.5f;
        // Picks the lane furthest from the middle: with two lanes each way the offset is one lane
        // width, with a single lane it is 0.
        const float offset = float(street.profile.lanesEachWay - 1) * street.profile.laneWidth;
        places.push_back(Place::Facing(street.PointAt(middle, offset), street.DirectionAt(middle)));
    }
    return places;
}

std::span<const Ramp> Ramps() {
    // Static storage keeps the returned span valid after the call.
    static constexpr Ramp all[] = {
        // The stunt yard
        {{{335.f, 0.f, -60.f}, 90.f}, 9.f, 1.5f, 8.f},
        {{{410.f, 0.f, -60.f}, 90.f}, 13.f, 2.8f, 9.f},
        {{{500.f, 0.f, -100.f}, -90.f}, 20.f, 5.5f, 10.f},
        {{{385.f, 0.f, -100.f}, -90.f}, 12.f, 2.2f, 12.f, 12.f},
        {{{340.f, 0.f, -140.f}, 90.f}, 14.f, 3.f, 14.f, 22.f},
        {{{450.f, 0.f, -140.f}, 90.f}, 8.f, 1.2f, 10.f, 3.f},
        {{{480.f, 0.f, -140.f}, 90.f}, 8.f, 1.2f, 10.f, 3.f},
        {{{470.f, 0.f, -175.f}, -90.f}, 15.f, 3.6f, 9.f},
        // The park, the quay and the airstrip
        {{{-330.f, 0.f, 190.f}, 90.f}, 10.f, 1.8f, 7.f},
        {{{230.f, 0.f, -452.f}, 90.f}, 14.f, 3.2f, 8.f},
        {{{590.f, 0.f, -120.f}, 0.f}, 16.f, 3.f, 9.f},
        {{{590.f, 0.f, 200.f}, 180.f}, 16.f, 3.f, 9.f},
    };
    return all;
}

// The first match wins, so the order matters. Blocks that hold a particular spot are tested before
// the large plots; a block with the racing point in it is a plaza even if its middle lies in
// `Downtown`.
District DistrictOf(const Streets::Block& block) {
    if (block.isOutside) return District::Outskirts;
    if (block.Contains(RacingPoint.position)) return District::Plaza;
    if (block.Contains(MarketSquare.centre)) return District::Market;
    if (block.Contains(StuntYard.centre)) return District::StuntYard;
    if (block.Contains(Showground.centre)) return District::Showground;

    Bounds extent;
    for (const Vec3& point : block.kerb) extent.Add(point);
    // The middle of the kerb's bounding box, not its centre of area, stands for the whole block.
    const Vec3 middle = extent.center();
    if (Park.Contains(middle)) return District::Park;
    if (Downtown.Contains(middle)) return District::Towers;
    if (OldTown.Contains(middle)) return District::OldTown;
    // What no plot claims is split by the second row of crossings from the south: warehouses below
    // it, flats above.
    return middle.z < GridPoint(0, South + 1).z ? District::Warehouses : District::Flats;
}

}  // namespace Content::City
