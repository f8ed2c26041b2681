/*
 * Lays out one block of the park: grass first, then either the big wheel or the pond, then gravel
 * paths, and trees at the end. The wheel, the pond and each step of a path append the ground they
 * take to scenery.reserved, so the trees come last, when all of it is known. Wheel, pond and paths
 * stand at fixed world coordinates, and the block only decides which of them are built.
 */
#include "content/city/districts/Districts.h"
#include "content/city/scenery/Furniture.h"
#include "content/city/scenery/Roads.h"

namespace Content::City {
namespace {

constexpr Color Gravel = Color::Hex(0xEBD3A0);
constexpr Vec3 WheelFoot{-250.f, 0.f, 362.f};

void AddBigWheel(Scenery& scenery) {
    constexpr float Radius = 27.f;
    constexpr int Cabins = 16;
    constexpr Color CabinColors[] = {Palette::Red, Palette::Yellow, Palette::Teal, Palette::Orange};
    const Vec3 hub{0.f, Radius + 6.f, 0.f};
    // rim(0) is the top of the wheel and rim(Cabins) comes round to the same point, so the i + 1
    // in the loop closes the circle.
    const auto rim = [&](int i) { return hub + Euler(0.f, 0.f, 360.f * float(i) / Cabins) * Axis::Up * Radius; };

    MeshBuilder& m = scenery.Near(WheelFoot, Tier::Mass);
    const auto scope = m.At(WheelFoot);
    for (int i = 0; i < Cabins; ++i) {
        m.Tint(Palette::White)
            .Beam(hub, rim(i), Vec2{0.35f})
            .Beam(Lerp(hub, rim(i), 0.7f), Lerp(hub, rim(i + 1), 0.7f), Vec2{0.35f});
        m.Tint(Palette::Red).Beam(rim(i), rim(i + 1), Vec2{0.8f});
        // The drop is straight down, not along the spoke, so cabins hang upright all the way
        // round. The roof tip at 3.4 ends 0.2 below the rim; the lowest rim point is at height 6,
        // which puts that cabin's floor at 2.4.
        const auto hanging = m.At(rim(i) - Axis::Up * 3.6f);
        m.Tint(CabinColors[i % 4])
            .Revolve({{0.f, 0.f}, {1.7f, 0.2f}, {1.9f, 1.3f}}, 6)
            .Revolve({{2.1f, 2.3f}, {0.f, 3.4f}}, 6);
        m.Tint(Palette::Window).Revolve({{1.8f, 1.3f}, {1.8f, 2.4f}}, 6);
    }
    m.Tint(Palette::Yellow).Rod(hub - Axis::Forward * 3.f, hub + Axis::Forward * 3.f, 2.f);
    for (const Vec3& foot : CornersOf({{}, {26.f, 12.f}})) {
        m.Tint(Palette::White).Beam(foot, hub + Axis::Forward * Sign(foot.z) * 2.6f, Vec2{1.1f});
        // The mesh is drawn relative to WheelFoot, but solids take world coordinates, so the foot
        // is shifted here by hand.
        scenery.AddSolid({WheelFoot + foot}, {1.4f, 3.f, 1.4f});
    }
    scenery.Cover(Tier::Patch, Oval(WheelFoot, {30.f, 18.f}), Surface::Tiles, Gravel);
    scenery.reserved.push_back({{WheelFoot}, {62.f, 0.f, 38.f}});
}

void AddPond(Scenery& scenery) {
    scenery.Cover(Tier::Patch, Oval(Pond.centre, Pond.size * 0.5f, 28), Surface::Water, Colors::White);
    Points shore = Oval(Pond.centre, Pond.size * 0.5f, 28);
    // Repeating the first two points closes the band and lets it overlap itself by one segment at
    // the join.
    shore.insert(shore.end(), {shore[0], shore[1]});
    scenery.Band(Tier::Marking, shore, 2.f, Surface::Grass, Gravel);
    scenery.reserved.push_back({{Pond.centre}, {Pond.size.x, 0.f, Pond.size.y}});
}

/// A gravel path with benches, lanterns and beds of flowers beside it.
void AddPath(Scenery& scenery, const Points& through) {
    constexpr Color Flowers[] = {Palette::Pink, Palette::Yellow, Color::Hex(0xB58CF0), Color::Hex(0xF0604A)};
    const Spline path(through);
    // Rounding up keeps steps at most 7 apart: a path of 50 gets 8 steps of 6.25. The path must
    // have some length, as steps is a divisor below.
    const int steps = CeilToInt(path.length() / 7.f);
    Points line;
    for (int step = 0; step <= steps; ++step) {
        const float share = float(step) / float(steps);
        const Place place = Place::Facing(path.Position(share), path.Tangent(share));
        line.push_back(place.position);
        const Vec3 verge = place.ToWorld({4.2f, 0.f, 0.f});
        // Lanterns fall on steps 1, 5, 9 and benches on 3, 7, 11; flower beds take steps 3, 8, 13
        // on the other side.
        if (step % 2 == 1 && scenery.HasRoom(verge, 0.f))
            AddFixture(scenery, step % 4 == 1 ? Fixture::Lantern : Fixture::Bench, {verge, place.yaw + 180.f});
        if (step % 5 == 3)
            scenery.Cover(Tier::Marking, Oval(place.ToWorld({-7.f, 0.f, 0.f}), Vec2{2.6f}, 10), Surface::Tiles,
                          scenery.random.Pick(Flowers));
        scenery.reserved.push_back({place, {2.f, 0.f, 6.f}});
    }
    scenery.Band(Tier::Patch, line, 6.f, Surface::Grass, Gravel);
}

}  // namespace

void BuildPark(Scenery& scenery, const Streets::Block& block) {
    LayOpenGround(scenery, block, Surface::Grass, LawnColor);
    if (block.Contains(WheelFoot)) {
        AddBigWheel(scenery);
        // This path ends at x -279 and the next starts at -221, both 29 from the wheel's centre
        // and so just inside its paving of radius 30.
        AddPath(scenery, {{-408.f, 0.f, 380.f}, {-360.f, 0.f, 352.f}, {-315.f, 0.f, 372.f}, {-279.f, 0.f, 362.f}});
        AddPath(scenery, {{-221.f, 0.f, 362.f}, {-190.f, 0.f, 348.f}, {-152.f, 0.f, 352.f}});
    } else {
        AddPond(scenery);
        AddPath(scenery, {{-408.f, 0.f, 204.f},
                          {-375.f, 0.f, 191.f},
                          {-300.f, 0.f, 190.f},
                          {-240.f, 0.f, 182.f},
                          {-177.f, 0.f, 185.f}});
    }
    const Streets::Block land{.kerb = InnerEdge(block)};
    constexpr Tree Kinds[] = {Tree::Round,   Tree::Round, Tree::Round, Tree::Autumn,
                              Tree::Blossom, Tree::Pine,  Tree::Poplar};
    // The trees are asked for over the whole Park on every call; the test keeps those within this
    // block's inner edge.
    ScatterTrees(scenery, Park, 230, Kinds, [&](Vec3 point) { return land.Contains(point); });
}

}  // namespace Content::City
