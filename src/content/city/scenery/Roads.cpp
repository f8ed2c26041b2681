/*
 * Turns the street network into ground to see, to collide with and to ride on. BuildRoads walks
 * the streets, then the junctions, then the blocks, and hands their outlines to Scenery: drawn
 * polygons through Cover, pavement collision through `slopes`, and the input of the navigation
 * mesh through `rideable`. Distances run along a street from `start` to `finish`, and offsets
 * across it are positive on the right. The random choices come from the one stream in Scenery, so
 * a draw that is added, dropped or moved changes what is placed after it.
 */
#include "content/city/scenery/Roads.h"

#include "content/city/scenery/Furniture.h"

namespace Content::City {
namespace {

using Streets::Block;
using Streets::Street;
using Streets::Way;

constexpr Color CentreLine = Color::Hex(0xF5C542);
constexpr Color KerbColor = Color::Hex(0xE8E4DC);
constexpr float KerbRun = 0.6f;        ///< metres over which a pavement rises
constexpr float FurnitureLine = 1.3f;  ///< metres from the kerb
constexpr float CrossingDepth = 4.f;   ///< metres
constexpr float LampSpacing = 36.f;    ///< metres; a tree stands between each two

/// The kerb moved into its block, and up.
Points KerbLine(const Block& block, float inward, float height) {
    Points line;
    const size_t count = block.kerb.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = Normalized(block.kerb[i] - block.kerb[(i + count - 1) % count]);
        const Vec3 after = Normalized(block.kerb[(i + 1) % count] - block.kerb[i]);
        // Dividing by 1 + dot moves both edges that meet here by exactly `inward`, measured at
        // right angles to them. At a square corner the dot is 0 and the mitre is 1.41 long; on a
        // straight run the dot is 1 and the mitre is 1. The kerb must not double back on itself
        // (dot -1) or repeat a corner, which has no direction.
        const Vec3 mitre = Streets::RightOf(before + after) / (1.f + Dot(before, after));
        line.push_back(block.kerb[i] + mitre * inward + Axis::Up * height);
    }
    return line;
}

void LayPavement(Scenery& scenery, const Block& block) {
    // Four rings with one point per kerb corner, so index i means the same corner in all four: the
    // kerb, the top of its rise, the end of the level part, and the inner edge, back at the height
    // of the kerb.
    const Points lines[] = {block.kerb, KerbLine(block, KerbRun, PavementHeight),
                            KerbLine(block, PavementWidth - KerbRun, PavementHeight), InnerEdge(block)};
    for (size_t i = 0; i < block.kerb.size(); ++i) {
        const size_t next = (i + 1) % block.kerb.size();
        const auto between = [&](int outer, int inner) {
            return Points{lines[outer][i], lines[outer][next], lines[inner][next], lines[inner][i]};
        };
        scenery.Cover(Tier::Ground, between(0, 1), Surface::Plain, KerbColor);
        scenery.Cover(Tier::Ground, between(1, 3), Surface::Paving, PavingColor);
        // Collision follows the three strips: up over KerbRun, level, and down again over KerbRun.
        for (int strip = 0; strip < 3; ++strip) scenery.slopes.Polygon(between(strip, strip + 1));
        // The navigation mesh gets a single quad from the kerb to the inner edge, without the rise
        // and fall between them.
        scenery.rideable.Polygon(between(0, 3));
    }
}

// The same polygon is drawn and handed to the navigation mesh, so that road one sees is road one
// can ride.
void LayAsphalt(Scenery& scenery, const Points& outline) {
    scenery.Cover(Tier::Road, outline, Surface::Asphalt, AsphaltColor);
    scenery.rideable.Polygon(outline);
}

/// Paint between two distances along a street and two offsets across it.
void PaintPatch(Scenery& scenery, const Street& street, float from, float to, float left, float right, Color color) {
    scenery.Cover(
        Tier::Marking,
        {street.PointAt(from, left), street.PointAt(to, left), street.PointAt(to, right), street.PointAt(from, right)},
        Surface::Asphalt, color);
}

void PaintLines(Scenery& scenery, const Street& street) {
    // Lines end 6 m from the street's ends: the crossing takes 4 m of that, and 2 m stay for the
    // stop line and a gap.
    const float from = street.start + CrossingDepth + 2.f;
    const float to = street.finish - CrossingDepth - 2.f;
    const auto solid = [&](float offset, Color color) {
        const std::vector<float> stations = street.Stations();
        // A line is cut at the stations so that it bends with the street. The first and last
        // pieces are clipped to `from` and `to`, and pieces wholly outside are skipped.
        for (size_t i = 1; i < stations.size(); ++i)
            if (stations[i] > from && stations[i - 1] < to)
                PaintPatch(scenery, street, std::max(stations[i - 1], from), std::min(stations[i], to), offset - 0.09f,
                           offset + 0.09f, color);
    };
    const auto dashed = [&](float offset) {
        // Dashes of 4 m with gaps of 6 m, and no cut dash at the end. On a street from 0 to 100,
        // `from` is 6 and `to` is 94, so dashes start at 8, 18 and so on up to 88.
        for (float along = from + 2.f; along + 4.f < to; along += 10.f)
            PaintPatch(scenery, street, along, along + 4.f, offset - 0.1f, offset + 0.1f, RoadPaint);
    };
    const Streets::Profile& profile = street.profile;
    if (profile.lanesEachWay == 1) dashed(0.f);
    for (const float side : {-1.f, 1.f}) {
        const float edge = side * profile.laneWidth * float(profile.lanesEachWay);
        solid(edge, RoadPaint);
        if (profile.lanesEachWay > 1) solid(side * 0.2f, CentreLine);
        for (int lane = 1; lane < profile.lanesEachWay; ++lane) dashed(side * profile.laneWidth * float(lane));
        // Traffic keeps to the right, so the right half stops near `finish` and the left half near
        // `start`. Either way the half-metre line leaves 1.5 m before the crossing.
        const float stop = side > 0.f ? to : from - 0.5f;
        PaintPatch(scenery, street, stop, stop + 0.5f, 0.f, edge, RoadPaint);
    }
}

/// An arrow in every lane before the junctions, and the odd manhole and repair.
void AddRoadDetail(Scenery& scenery, const Street& street) {
    const Points arrow{{-0.14f, 0.f, 0.f}, {-0.14f, 0.f, 2.8f}, {-0.55f, 0.f, 2.8f}, {0.f, 0.f, 4.8f},
                       {0.55f, 0.f, 2.8f}, {0.14f, 0.f, 2.8f},  {0.14f, 0.f, 0.f}};
    RandomStream& random = scenery.random;
    for (const float sense : {-1.f, 1.f}) {
        for (int lane = 0; lane < street.profile.lanesEachWay; ++lane) {
            const float offset = sense * street.profile.LaneOffset(lane);
            const float along = sense > 0.f ? street.finish - 16.f : street.start + 16.f;
            // The arrow's outline points along its own z axis, so turning the place by `sense`
            // makes it point the way its lane is driven.
            const Place place = Place::Facing(street.PointAt(along, offset), street.DirectionAt(along) * sense);
            scenery.Cover(Tier::Marking, place.ToWorld(arrow), Surface::Asphalt, RoadPaint);

            // The margins keep repairs off the arrows. A repair is at most 9 m long, so it ends by
            // finish - 21, while the arrow there starts at finish - 16; at the other end the arrow
            // lies between 11.2 m and 16 m from the start.
            const float spot = random.Range(street.start + 20.f, street.finish - 30.f);
            if (random.Chance(0.5f)) {
                scenery.Cover(Tier::Marking, Oval(street.PointAt(spot, offset), Vec2{0.55f}, 10), Surface::Tiles,
                              Palette::Gunmetal);
            } else {
                PaintPatch(scenery, street, spot, spot + random.Range(4.f, 9.f), offset - 1.4f,
                           offset + random.Range(0.2f, 1.4f), AsphaltColor.Shaded(0.88f));
            }
        }
    }
}

void PaintCrossing(Scenery& scenery, const Street& street, float from) {
    // Bars of 0.8 m with gaps of 0.8 m, laid outwards in mirrored pairs; starting at 0.4 makes the
    // middle gap as wide as the others. The test leaves 0.4 m or more to the kerb: a street 14 m
    // wide gets bars at 0.4, 2, 3.6 and 5.2 on either side.
    for (float x = 0.4f; x + 1.2f < street.profile.width * 0.5f; x += 1.6f)
        for (const float side : {-1.f, 1.f})
            PaintPatch(scenery, street, from, from + CrossingDepth, side * x, side * (x + 0.8f), RoadPaint);
}

/// A hatched yellow box in the middle of a crossroads.
void PaintJunctionBox(Scenery& scenery, const Streets::Junction& junction) {
    constexpr float Half = 6.5f;
    constexpr int Hatches = 3;
    const auto line = [&](Vec2 from, Vec2 to) {
        const Place middle{junction.position};
        scenery.Band(Tier::Marking, {middle.ToWorld({from.x, 0.f, from.y}), middle.ToWorld({to.x, 0.f, to.y})}, 0.2f,
                     Surface::Asphalt, CentreLine);
    };
    for (const float side : {-Half, Half}) {
        line({side, -Half}, {side, Half});
        line({-Half, side}, {Half, side});
        // Diagonals in both directions, cut off at the box's edge. For i = 1 and a positive side
        // the shift is 4.33, so the line runs from (-2.17, -6.5) to (6.5, 2.17); i = -1 turns it
        // half round the centre, to the opposite corner.
        for (int i = 1 - Hatches; i < Hatches; ++i) {
            const float shift = 2.f * Half * float(std::abs(i)) / Hatches;
            const float sense = Sign(float(i));
            line(Vec2{shift - Half, -side} * sense, Vec2{Half, side - shift * Sign(side)} * sense);
        }
    }
}

void LayStreet(Scenery& scenery, const Street& street) {
    const float half = street.profile.width * 0.5f;
    const std::vector<float> stations = street.Stations();
    // One quad between each two stations, so that the asphalt follows a bend.
    for (size_t i = 1; i < stations.size(); ++i)
        LayAsphalt(scenery, {street.PointAt(stations[i - 1], -half), street.PointAt(stations[i], -half),
                             street.PointAt(stations[i], half), street.PointAt(stations[i - 1], half)});
    PaintLines(scenery, street);
    AddRoadDetail(scenery, street);
    PaintCrossing(scenery, street, street.start);
    PaintCrossing(scenery, street, street.finish - CrossingDepth);
}

Tree StreetTree(Scenery& scenery, District district, Vec3 point) {
    // Tested first, so that the palms by the sea win over the district's own tree.
    const bool isBySea = point.z < TownGround.min().z + Avenue.width;
    if (isBySea) return Tree::Palm;
    if (district == District::OldTown || district == District::Market)
        return scenery.random.Chance(0.3f) ? Tree::Blossom : Tree::Round;
    return district == District::Towers ? Tree::Poplar : Tree::Round;
}

/// Furnishes the pavement on the right of a way.
void LinePavement(Scenery& scenery, Way way, District district) {
    const Street& street = Network().streets()[way.street];
    const bool isAvenue = street.profile.lanesEachWay > 1;
    const bool isQuaint = district == District::OldTown || district == District::Market;
    const float sense = way.reversed ? -1.f : 1.f;
    // It faces the way that the traffic goes.
    const auto beside = [&](float share) {
        // Share 0 is where the way's traffic enters and share 1 where it leaves. A reversed way
        // therefore swaps the ends, and `sense` swaps the side and the facing along with them.
        // Both ends stay 6 m inside the street, level with the stop lines.
        const float along = Lerp(street.start + 6.f, street.finish - 6.f, way.reversed ? 1.f - share : share);
        const Vec3 point = street.PointAt(along, sense * (street.profile.width * 0.5f + FurnitureLine));
        return Place::Facing(point + Axis::Up * PavementHeight, street.DirectionAt(along) * sense);
    };

    // Doubling makes the count even, so lamps at even steps fall on both ends with trees between
    // them. A street of 140 m gives 140 / 36, rounded to 4, hence 8 stretches of 16 m and a lamp
    // every 32 m.
    const int stretches = std::max(RoundToInt((street.finish - street.start) / LampSpacing), 1) * 2;
    for (int i = 0; i <= stretches; ++i) {
        const float share = float(i) / float(stretches);
        const Place place = beside(share);
        // Near a meeting point the whole step is dropped, including the clutter that would follow
        // it.
        if (std::ranges::any_of(MeetingPoints,
                                [&](const Place& met) { return Distance(met.position, place.position) < 22.f; }))
            continue;
        // The last step of an avenue is beside its stop line, so a signal takes the place of the
        // lamp.
        if (i == stretches && isAvenue) {
            AddFixture(scenery, Fixture::Signal, place);
        } else if (i % 2 == 0) {
            AddFixture(scenery, isQuaint && !isAvenue ? Fixture::Lantern : Fixture::Lamp, place);
            if (isAvenue || district == District::Towers)
                AddFixture(scenery, Fixture::Banner, place, i % 4 ? Palette::Teal : Palette::Orange);
        } else if (district != District::Warehouses) {
            AddTree(scenery, StreetTree(scenery, district, place.position), place.position);
        }
        // Clutter stands half a stretch further on, which after the last step would be past share
        // 1 and towards the crossing.
        if (i == stretches) continue;

        const float middle = share + 0.5f / float(stretches);
        constexpr Fixture Clutter[] = {Fixture::Bench, Fixture::Bin, Fixture::Hydrant, Fixture::Planter};
        // At most one shelter per pavement. If the chance fails, the step can still get ordinary
        // clutter.
        if (isAvenue && i == 2 && scenery.random.Chance(0.5f)) {
            AddFixture(scenery, Fixture::Shelter, beside(middle));
        } else if (scenery.random.Chance(0.45f)) {
            AddFixture(scenery, scenery.random.Pick(Clutter), beside(middle));
        }
    }
}

/// Strings of flags from house to house, where both sides of a street belong to the old town.
void HangFlags(Scenery& scenery, const Street& street) {
    const auto isOldTown = [&](float side) {
        // Probes one full street width from the centre line, half a width beyond the kerb, to find
        // the block on that side.
        const Vec3 point = street.PointAt(street.length() * 0.5f, side * street.profile.width);
        return std::ranges::any_of(Network().blocks(), [&](const Block& block) {
            return block.Contains(point) && DistrictOf(block) == District::OldTown;
        });
    };
    if (street.profile.lanesEachWay > 1 || !isOldTown(-1.f) || !isOldTown(1.f)) return;
    // Reaches 0.6 m past the pavement's inner edge, so that the strings end at the houses.
    const float reach = street.profile.width * 0.5f + PavementWidth + 0.6f;
    // Each string slants 6 m along the street, so its far end stays more than 10 m from the
    // finish. A street from 0 to 100 gets strings at 14, 40 and 66.
    for (float along = street.start + 14.f; along < street.finish - 16.f; along += 26.f)
        AddBunting(scenery, street.PointAt(along, -reach) + Axis::Up * 7.3f,
                   street.PointAt(along + 6.f, reach) + Axis::Up * 7.3f);
}

}  // namespace

void BuildRoads(Scenery& scenery) {
    for (const Street& street : Network().streets()) {
        LayStreet(scenery, street);
        HangFlags(scenery, street);
    }
    for (const Streets::Junction& junction : Network().junctions()) {
        LayAsphalt(scenery, junction.outline);
        const auto isAvenue = [](Way way) { return Network().streets()[way.street].profile.lanesEachWay > 1; };
        if (junction.exits.size() == 4 && std::ranges::any_of(junction.exits, isAvenue))
            PaintJunctionBox(scenery, junction);
    }
    for (const Block& block : Network().blocks()) {
        LayPavement(scenery, block);
        // A block furnishes the pavements along its own sides, so a street between two blocks gets
        // its two pavements from different blocks.
        for (const Way way : block.sides) LinePavement(scenery, way, DistrictOf(block));
    }
}

// LayPavement uses this as its last ring, so what is built inside the block meets the pavement
// without a gap.
Points InnerEdge(const Block& block) {
    return KerbLine(block, PavementWidth, 0.f);
}

}  // namespace Content::City
