/*
 * Builds everything outside the ring road: the verge out to the boundary, the waterfront, the
 * airstrip, cottages, the fence, and the hills, turbines and balloons beyond. BuildOutskirts runs
 * the steps in turn, and each adds its meshes, solids or rideable ground to the one Scenery it is
 * given. The steps also share that scenery's random stream, so adding, dropping or reordering a
 * draw changes what the later steps place. HillHeight is the one source of the terrain's shape,
 * for the hills and for the turbines on them.
 */
#include "content/city/districts/Districts.h"
#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Furniture.h"
#include "content/city/scenery/Roads.h"
#include "engine/base/Noise.h"

namespace Content::City {
namespace {

// The grounds measure 1350 by 1140 m, which gives 18 by 15 cells. If the division left a
// remainder, cells would straddle the boundary and leave gaps or cover ground inside it.
constexpr Vec2 HillCell{75.f, 76.f};  ///< metres; a whole number of them spans the grounds
constexpr int HillCellsBeyond = 22;   ///< further than the haze lets anybody see

/// Where a line from inside the grounds meets their boundary.
Vec3 ReachBoundary(Vec3 from, Vec3 direction) {
    // Gives how many lengths of `direction` it takes to reach the side it points at on one axis.
    // From x = 560 with a direction of 5 along x, the side at 730 is (730 - 560) / 5 = 34 lengths
    // away. An axis with almost no movement counts as infinitely far, so the smaller result is the
    // side met first. The direction needs some length along x or z.
    const auto steps = [&](int axis) {
        return std::abs(direction[axis]) < 1e-4f
                   ? Infinity
                   : ((direction[axis] > 0.f ? Grounds.max() : Grounds.min())[axis] - from[axis]) / direction[axis];
    };
    return from + direction * std::min(steps(0), steps(2));
}

void LayVerge(Scenery& scenery, const Streets::Block& outside) {
    const Points edge = InnerEdge(outside);
    // Kerb to inner edge is the way across the pavement, so the same direction carried on leads
    // out to the boundary. This needs both outlines to have the same points in the same order.
    const auto outer = [&](size_t i) { return ReachBoundary(edge[i], edge[i] - outside.kerb[i]); };
    for (size_t i = 0; i < edge.size(); ++i) {
        const size_t next = (i + 1) % edge.size();
        Points piece{outer(i), edge[i], edge[next], outer(next)};
        const Vec3 span = glm::abs(outer(next) - outer(i));
        // When the two outer points differ in both x and z they lie on different sides of the
        // grounds, and a straight line between them would cut off the corner. The nearest corner
        // is added last, which puts it between outer(next) and outer(i) as the outline closes.
        if (span.x > 0.1f && span.z > 0.1f)
            piece.push_back(
                std::ranges::min(CornersOf(Grounds), {}, [&](Vec3 corner) { return Distance(corner, edge[i]); }));
        scenery.Cover(Tier::Ground, piece, Surface::Grass, LawnColor);
        scenery.rideable.Polygon(piece);
    }
}

/// Level at the boundary and at the shore, and rising from both.
float HillHeight(Vec3 point) {
    // Zero for any ground point inside the grounds, so the hills meet the boundary without a step.
    const float beyond = Distance(point, glm::clamp(point, Grounds.min(), Grounds.max()));
    const float inland = InverseLerp(0.f, 260.f, point.z - Grounds.min().z);
    const float lumps = ValueNoise(Vec2{point.x, point.z} / 190.f, {64, 64}) +
                        0.4f * ValueNoise(Vec2{point.x, point.z} / 70.f, {64, 64}, 2);
    // The rise of 0.3 m per metre stops growing at 105, which is reached 350 m out. The lumps
    // scale that figure, so it is not the height of the highest hill.
    return std::min(beyond * 0.3f, 105.f) * (0.3f + lumps) * inland;
}

void AddHillCell(Scenery& scenery, const Plot& cell) {
    Points corners = CornersOf(cell);
    // The height depends on the point alone, so neighbouring cells agree at the corners they
    // share.
    for (Vec3& corner : corners) corner.y = HillHeight(corner);
    MeshBuilder& m = scenery.Near(cell.centre, Tier::Ground);
    // Splits the cell into the triangles 0-1-2 and 2-3-0, which share the diagonal from a to c.
    for (const int half : {0, 2}) {
        const Vec3 a = corners[half], b = corners[half + 1], c = corners[(half + 2) % 4];
        m.Tint(Lerp(LawnColor.Shaded(0.9f), Color::Hex(0x4F8A52), b.y / 90.f + scenery.random.Range(-0.15f, 0.2f)))
            .Triangle(a, b, c);
        // Trees are kept to cells whose centre is within 120 m of the grounds on both axes.
        if (!Grounds.Contains(cell.centre, 120.f)) continue;
        for (int i = 0; i < 2; ++i) {
            // A point on the diagonal moved part of the way toward b always lies on the triangle,
            // so the tree stands on the drawn slope. It is then sunk by half a metre.
            const Vec3 onEdge = Lerp(a, c, scenery.random.Value());
            const Vec3 point = Lerp(onEdge, b, scenery.random.Range(0.f, 0.8f));
            AddTree(scenery, Tree::Pine, point - Axis::Up * 0.5f, 2.3f, Tier::Woods);
        }
    }
}

void RaiseHills(Scenery& scenery) {
    const glm::ivec2 inside{glm::round(Grounds.size / HillCell)};
    // Rows start at 0, the shore line, so no hills rise out of the sea to the south; columns reach
    // out on both sides.
    for (int row = 0; row < inside.y + HillCellsBeyond; ++row) {
        for (int column = -HillCellsBeyond; column < inside.x + HillCellsBeyond; ++column) {
            const Vec2 offset = (Vec2{column, row} + 0.5f) * HillCell;
            const Plot cell{Grounds.min() + Vec3{offset.x, 0.f, offset.y}, HillCell};
            if (!Grounds.Contains(cell.centre)) AddHillCell(scenery, cell);
        }
    }
}

void AddTurbine(Scenery& scenery, Vec3 foot) {
    // The drawn hill is flat between its corners and can lie below HillHeight here, so the foot is
    // sunk by 15 m. That leaves the hub about 70 m above the hill.
    foot.y = HillHeight(foot) - 15.f;
    const Vec3 hub = Axis::Up * 85.f;
    MeshBuilder& m = scenery.Near(foot, Tier::Ground);
    // The foot's own position serves as the direction, so the turbine faces away from the city's
    // origin, and the rotor, set at its back, is turned toward the city.
    const auto scope = m.At(foot, {0.f, Place::Facing(foot, foot).yaw, 0.f});
    m.Tint(Palette::White).Cone({}, hub, 2.8f, 1.4f, 5).Box(hub, {3.5f, 3.5f, 9.f});
    // Three blades look the same again after 120 degrees, so this range covers every pose.
    const auto rotor = m.At(hub + Axis::Back * 5.f, {0.f, 0.f, scenery.random.Range(0.f, 120.f)});
    m.Around(Axis::Forward, 3, [&] { m.Cone({}, Axis::Up * 38.f, 1.9f, 0.4f, 3); });
}

void AddBalloon(Scenery& scenery, Vec3 basket, Color stripe) {
    constexpr int Gores = 12;
    const Outline envelope{{1.8f, 4.f}, {7.f, 11.f}, {9.5f, 17.f}, {8.2f, 22.5f}, {4.5f, 25.8f}, {0.f, 26.6f}};
    MeshBuilder& m = scenery.Near(basket, Tier::Ground);
    const auto scope = m.At(basket);
    m.Tint(Palette::Leather).Box(Axis::Up * 0.8f, {2.2f, 1.6f, 2.2f});
    int gore = 0;
    m.Around(Axis::Up, Gores, [&] {
        // The envelope's pairs are radius and height. A side of 1 or -1 turns the point by 180 /
        // 12 = 15 degrees, so each gore spans 30 degrees and its edges meet those of its
        // neighbours.
        const auto point = [&](size_t row, float side) {
            return Euler(0.f, side * 180.f / Gores, 0.f) * Vec3{0.f, envelope[row].y, envelope[row].x};
        };
        // The stripes alternate all the way round only because the number of gores is even.
        m.Tint(++gore % 2 ? stripe : Palette::Cream);
        for (size_t row = 1; row < envelope.size(); ++row)
            m.Quad(point(row - 1, 1.f), point(row, 1.f), point(row, -1.f), point(row - 1, -1.f));
        // Gores 3, 6, 9 and 12 each carry a rope from the basket to the envelope's mouth.
        if (gore % 3 == 0) m.Tint(Palette::Charcoal).Rod({0.f, 1.5f, 1.f}, point(0, 0.f), 0.1f, 3);
    });
}

/// What a rider sees of the boundary: a stone wall on the land sides, and a railing by the sea.
void FenceGrounds(Scenery& scenery) {
    const Points corners = CornersOf(Grounds);
    for (size_t side = 0; side < corners.size(); ++side) {
        const Vec3 from = corners[side];
        const Vec3 to = corners[(side + 1) % corners.size()];
        // Depends on the order of CornersOf: the side from its last corner back to its first has
        // to be the southern one.
        const bool isShore = side == 3;
        // The sides of 1350 m get 30 lengths of 45 m; those of 1140 m get 25, stretched to 45.6 m
        // so that they end exactly at the corner.
        const int lengths = RoundToInt(Distance(from, to) / 45.f);
        for (int i = 0; i < lengths; ++i) {
            const Vec3 a = Lerp(from, to, float(i) / float(lengths));
            const Vec3 b = Lerp(from, to, float(i + 1) / float(lengths));
            MeshBuilder& m = scenery.Near(a, Tier::Ground);
            if (!isShore) {
                m.Tint(Color::Hex(0xCDBFA8))
                    .Quad(a, a + Axis::Up * 2.6f, b + Axis::Up * 2.6f, b, Tiled(Surface::Tiles, {3.f, 0.5f}));
                continue;
            }
            m.Tint(Palette::White).Beam(a + Axis::Up * 1.1f, b + Axis::Up * 1.1f, Vec2{0.12f});
            m.Tint(Palette::Concrete).Beam(a - Axis::Up, b - Axis::Up, {0.5f, 2.6f});
            // Eight posts, from 0 to 0.875. The one at the far end is left to the next length, so
            // none is doubled; 0.125 is exact in binary, so the count cannot drift.
            for (float share = 0.f; share < 1.f; share += 0.125f)
                scenery.Near(a, Tier::Detail)
                    .Tint(Palette::White)
                    .Box(Lerp(a, b, share) + Axis::Up * 0.7f, {0.12f, 0.8f, 0.12f});
        }
    }
}

void AddAeroplane(Scenery& scenery, const Place& place, Color livery) {
    MeshBuilder& m = scenery.Near(place.position, Tier::Woods);
    const auto scope = m.At(place.position, {0.f, place.yaw, 0.f});
    m.Tint(Palette::White)
        .Hull({{-5.f, 1.7f, 2.1f, 0.12f},
               {-0.8f, 0.8f, 2.4f, 0.7f},
               {1.2f, 0.7f, 2.4f, 0.7f},
               {2.f, 0.8f, 1.8f, 0.6f},
               {3.4f, 1.f, 1.7f, 0.35f}},
              3.f, 8);
    m.Tint(Palette::Window)
        .Box({0.f, 2.f, 0.6f}, {1.42f, 0.55f, 1.9f})
        .Tint(Palette::Charcoal)
        .Box({0.f, 1.35f, 3.5f}, {0.18f, 2.f, 0.06f});
    m.Tint(livery)
        .Box({0.f, 2.5f, 0.4f}, {11.f, 0.16f, 1.7f})
        .Box({0.f, 2.f, -4.6f}, {3.6f, 0.1f, 1.f})
        .Beam({0.f, 2.f, -4.3f}, {0.f, 3.5f, -5.f}, {0.1f, 1.1f});
    m.Mirrored([&] {
        m.Beam({0.4f, 1.f, 0.8f}, {1.2f, 0.3f, 1.f}, Vec2{0.1f})
            .Tint(Palette::Rubber)
            .Rod({1.1f, 0.3f, 1.f}, {1.35f, 0.3f, 1.f}, 0.3f, 6);
    });
    m.Tint(Palette::Rubber).Beam({0.f, 0.f, 2.8f}, {0.f, 1.f, 2.7f}, Vec2{0.2f});
    // Covers the fuselage and not the 11 m wing. At 8 m long it is above the minimap's limit for
    // solids, so aeroplanes appear on the map.
    scenery.AddSolid(place, {1.5f, 2.4f, 8.f});
}

void BuildAirstrip(Scenery& scenery) {
    constexpr Color Liveries[] = {Palette::Red, Palette::Blue, Palette::Yellow};
    for (const float z : {-305.f, -248.f, -15.f, 45.f, 102.f, 350.f})
        AddAeroplane(scenery, {{Airstrip.max().x + 8.f, 0.f, z}, -100.f}, scenery.random.Pick(Liveries));
    // The lane with the ramps, between the ways in from the ring.
    for (const auto& [from, to] : {std::pair{-270.f, -10.f}, {10.f, 410.f}})
        scenery.Band(Tier::Patch, {{590.f, 0.f, from}, {590.f, 0.f, to}}, 13.f, Surface::Concrete, Palette::Concrete);
    scenery.Cover(Tier::Patch, CornersOf(Runway), Surface::Asphalt, AsphaltColor);
    const auto paint = [&](float x, float z, Vec2 size) {
        scenery.Cover(Tier::Marking, CornersOf({{Runway.centre.x + x, 0.f, z}, size}), Surface::Asphalt, RoadPaint);
    };
    // The centres run from -370 to 430 in steps of 40. Just the first and the last count as
    // thresholds, and the edge lines, 40 m long, join end to end.
    for (float z = Runway.min().z + 20.f; z < Runway.max().z; z += 40.f) {
        const bool isThreshold = z < Runway.min().z + 30.f || z > Runway.max().z - 45.f;
        for (const float side : {-23.5f, 23.5f}) paint(side, z, {0.6f, 40.f});
        // A threshold gets ten bars, from -18 to 18 in steps of 4; elsewhere the range is the
        // single value 0, which paints one dash of the centre line.
        for (float x = isThreshold ? -18.f : 0.f; x <= (isThreshold ? 18.f : 0.f); x += 4.f)
            paint(x, z, {isThreshold ? 2.f : 0.9f, 22.f});
    }
    for (const float z : {-280.f, 0.f, 420.f})
        scenery.Cover(Tier::Patch, CornersOf({{603.f, 0.f, z}, {54.f, 20.f}}), Surface::Asphalt, AsphaltColor);
    for (const float z : {-330.f, -280.f, 20.f, 70.f, 380.f})
        BuildWarehouse(scenery, {{{Airstrip.max().x + 1.f, 0.f, z}, 90.f}, 34.f, 17.f});
}

/// Along the west and north sides of the ring.
void BuildCottages(Scenery& scenery) {
    for (float along = -400.f; along < 420.f; along += scenery.random.Range(26.f, 36.f)) {
        BuildCottage(scenery, {{{along, 0.f, 586.f}, 0.f}, 12.f, 9.f});
        // Both sides use the same `along`, but the west side stays empty up to -270.
        if (along > -270.f) BuildCottage(scenery, {{{-586.f, 0.f, along}, -90.f}, 12.f, 9.f});
    }
}

}  // namespace

void BuildOutskirts(Scenery& scenery, const Streets::Block& outside) {
    LayVerge(scenery, outside);
    BuildWaterfront(scenery);
    BuildAirstrip(scenery);
    BuildCottages(scenery);
    FenceGrounds(scenery);
    RaiseHills(scenery);
    for (float along = -260.f; along < 500.f; along += 170.f) {
        AddTurbine(scenery, {Grounds.max().x + 190.f, 0.f, along});
        AddTurbine(scenery, {along, 0.f, Grounds.max().z + 170.f});
    }
    AddBalloon(scenery, {-380.f, 75.f, 300.f}, Palette::Red);
    AddBalloon(scenery, {-520.f, 110.f, 90.f}, Palette::Teal);
    AddBalloon(scenery, {-330.f, 70.f, -490.f}, Palette::Orange);
    AddBalloon(scenery, {760.f, 90.f, -110.f}, Palette::Violet);
    // Takes the far edge of the pavement as its kerb, so that Contains keeps the trees off the
    // pavement as well as out of the town.
    const Streets::Block land{.kerb = InnerEdge(outside), .isOutside = true};
    ScatterTrees(scenery, Grounds, 1500, std::array{Tree::Round, Tree::Pine, Tree::Poplar, Tree::Autumn},
                 [&](Vec3 point) { return land.Contains(point) && !Airstrip.Contains(point, 26.f); });
}

}  // namespace Content::City
