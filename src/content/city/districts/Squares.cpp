/*
 * Builds the city's paved squares and the places where players meet. Plaza, market and showground
 * each lay open ground first and then set landmarks, stalls and furniture on it at fixed
 * positions; the first two also put houses along some of their sides through BuildSides.
 * BuildMeetingPoints takes no block: it reserves courts around the garage and the crash point and
 * then paves everything in scenery.reserved, so it has to run before other builders reserve ground
 * that must stay unpaved.
 */
#include "content/city/districts/Districts.h"
#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Furniture.h"
#include "content/city/scenery/Roads.h"

namespace Content::City {
namespace {

constexpr Color Sandstone = Color::Hex(0xF0DDBB);
constexpr Color Terracotta = Color::Hex(0xD9A07E);

/// A basin with a gilded wheel standing over it.
void AddFountain(Scenery& scenery, Vec3 centre) {
    MeshBuilder& m = scenery.Near(centre, Tier::Mass);
    // The water's edge is hidden inside the rim, which spans radii 10 to 11. With 16 sides a
    // circle of 10.4 comes in to 10.2 at the middle of a side, and the outer wall to 10.8, so this
    // holds although the basin is turned by 40 degrees and the water is not.
    scenery.Cover(Tier::Mass, Oval(centre + Axis::Up * 0.6f, Vec2{10.4f}, 16), Surface::Water, Colors::White);
    const auto scope = m.At(centre, {0.f, 40.f, 0.f});
    m.Tint(Sandstone).Revolve({{11.f, 0.f}, {11.f, 0.9f}, {10.f, 0.9f}, {10.f, 0.f}}, 16);
    m.Revolve({{3.6f, 0.f}, {3.2f, 1.6f}, {1.8f, 2.2f}, {1.3f, 7.f}, {2.f, 7.6f}, {0.f, 7.6f}}, 8);
    // Tips the frame over so that the ring stands on edge. Its lowest point is 13.4 - 5.2 - 0.7 =
    // 7.5, just sunk into the column's top at 7.6.
    const auto upright = m.At({0.f, 13.4f, 0.f}, {90.f, 0.f, 0.f});
    m.Tint(Palette::Gold).Torus(5.2f, 0.7f, 20, 5).Ball({}, 1.1f, 6);
    m.Around(Axis::Up, 10, [&] { m.Beam({0.5f, 0.f, 0.f}, {0.f, 0.f, 5.f}, Vec2{0.22f}); });
    // Three squares a third of a quarter turn apart stand in for the round basin: their twelve
    // corners lie 11.3 from the centre, close to the rim's 11.
    for (const float yaw : {0.f, 30.f, 60.f}) scenery.AddSolid({centre, yaw}, {16.f, 0.9f, 16.f});
    scenery.AddSolid({centre}, {4.f, 8.f, 4.f});
}

void AddClockTower(Scenery& scenery, Vec3 foot) {
    MeshBuilder& m = scenery.Near(foot, Tier::Mass);
    const auto scope = m.At(foot);
    const Outline plan = Rectangle({}, Vec2{8.4f});
    AddWalls(m.Tint(Sandstone), plan, 0.f, Frontage.y, Surface::Doors, Frontage);
    AddWalls(m.Tint(Terracotta), plan, Frontage.y, 29.4f, Surface::Arches, {16.8f, 12.6f});
    m.Tint(Sandstone).Box({0.f, 33.4f, 0.f}, {9.6f, 8.f, 9.6f});
    // The belfry wall is at 4.8 from the axis. Dial ring, lit face and hands each reach a little
    // further out, to 4.95, 5.1 and 5.2 or more, so that no two surfaces coincide and flicker.
    m.Around(Axis::Up, 4, [&] {
        m.Tint(Palette::Navy).Rod({0.f, 33.4f, -4.8f}, {0.f, 33.4f, -4.95f}, 3.4f, 14);
        m.Tint(Glowing(Palette::Cream.Shaded(0.9f))).Rod({0.f, 33.4f, -4.8f}, {0.f, 33.4f, -5.1f}, 2.9f, 14);
        m.Tint(Palette::Ink)
            .Beam({0.f, 33.4f, -5.2f}, {0.f, 35.9f, -5.2f}, Vec2{0.3f})
            .Beam({0.f, 33.4f, -5.2f}, {0.9f, 31.9f, -5.2f}, Vec2{0.35f});
    });
    // A four-sided cone has its corners on the axes until it is turned by 45 degrees. Its half
    // side is then 7.6 / 1.414 = 5.4, which overhangs the belfry's 4.8 evenly.
    const auto turned = m.At({0.f, 37.4f, 0.f}, {0.f, 45.f, 0.f});
    m.Flat().Tint(Color::Hex(0x5FAE9E)).Cone({}, Axis::Up * 12.f, 7.6f, 0.f, 4).Smooth();
    scenery.AddSolid({foot}, {8.4f, 37.f, 8.4f});
}

void AddStall(Scenery& scenery, const Place& place) {
    constexpr Color Produce[] = {Palette::Red, Palette::Orange, Palette::Grass, Palette::Yellow};
    MeshBuilder& m = scenery.Near(place.position, Tier::Furniture);
    const auto scope = m.At(place.position, {0.f, place.yaw, 0.f});
    // A vertical scale of zero holds the whole cloth on one line of the texture, the middle of the
    // chosen awning's strip. With four kinds, number 2 would give 2.5 / 4 = 0.625.
    const UvRect cloth = Tiled(Surface::Awnings, {0.82f, 0.f},
                               {0.f, (float(scenery.random.Range(0, AwningKinds)) + 0.5f) / AwningKinds});
    m.Tint(Palette::Wood).Box({0.f, 0.45f, 0.f}, {4.f, 0.9f, 2.f});
    for (const float x : {-1.3f, 0.f, 1.3f})
        m.Tint(scenery.random.Pick(Produce)).Box({x, 1.f, 0.f}, {1.1f, 0.25f, 1.6f});
    m.Around(Axis::Up, 2, [&] {
        const Points roof{{-2.4f, 2.4f, -1.8f}, {-2.4f, 3.4f, 0.f}, {2.4f, 3.4f, 0.f}, {2.4f, 2.4f, -1.8f}};
        // The second quad is the first with its winding reversed, so the cloth also shows from
        // below. The half turn supplies the other slope and the second post.
        m.Tint(Palette::White)
            .Quad(roof[0], roof[1], roof[2], roof[3], cloth)
            .Quad(roof[1], roof[0], roof[3], roof[2], cloth);
        m.Box({2.f, 1.7f, 0.f}, {0.1f, 3.4f, 0.1f});
    });
    scenery.AddSolid(place, {4.f, 1.1f, 2.f});
}

/// Builds only along the sides of a block whose middles pass `wanted`.
void BuildSides(Scenery& scenery, const Streets::Block& block, District district,
                const std::function<bool(Vec3)>& wanted) {
    Streets::Block part = block;
    // Only the list of sides is thinned. The kerb stays whole, so lots are still measured against
    // the full block. BuildStreetFronts lays no ground for Plaza and Market, which leaves the
    // paving already there alone.
    std::erase_if(part.sides,
                  [&](Streets::Way way) { return !wanted(Network().streets()[way.street].centre.Position(0.5f)); });
    BuildStreetFronts(scenery, part, district);
}

}  // namespace

void BuildPlaza(Scenery& scenery, const Streets::Block& block) {
    constexpr Vec3 Centre{66.f, 0.f, 54.f};
    LayOpenGround(scenery, block, Surface::Paving, Sandstone);
    BuildSides(scenery, block, District::Plaza, [&](Vec3 middle) { return middle.z > 100.f; });
    scenery.Cover(Tier::Patch, Oval(Centre, Vec2{24.f}, 24), Surface::Tiles, Terracotta);
    AddFountain(scenery, Centre);
    for (float yaw = 0.f; yaw < 360.f; yaw += 30.f) {
        const Place spoke{Centre, yaw};
        const Vec3 point = spoke.ToWorld({0.f, 0.f, 29.f});
        if (scenery.HasRoom(point, 2.f)) AddTree(scenery, Tree::Blossom, point, 1.15f);
        // Six across and 23 out is about 15 degrees round from the spoke, midway between two
        // trees, and 23.8 from the centre, just inside the disc of 24. The yaw is that direction,
        // yaw + 15, less a quarter turn.
        AddFixture(scenery, Fixture::Bench, {spoke.ToWorld({6.f, 0.f, 23.f}), yaw - 75.f});
    }
    for (float z = 26.f; z < 84.f; z += 9.f)
        for (const float x : {110.f, 118.f})
            AddFixture(scenery, Fixture::Parasol, {{x, 0.f, z}}, x > 115.f ? Palette::Orange : Palette::White);
}

void BuildMarket(Scenery& scenery, const Streets::Block& block) {
    LayOpenGround(scenery, block, Surface::Tiles, Color::Hex(0xE0C4A4));
    BuildSides(scenery, block, District::Market, [](Vec3 middle) { return middle.x < -250.f || middle.z < -110.f; });
    AddClockTower(scenery, {-236.f, 0.f, -34.f});
    for (float x = -226.f; x < -170.f; x += 9.f) AddStall(scenery, {{x, 0.f, -84.f}});
    for (float z = -76.f; z < -46.f; z += 9.f) AddStall(scenery, {{-230.f, 0.f, z}, 90.f});
    // This row ends at x -193 while the opposite one runs to -172, which leaves a way into the
    // ring of stalls.
    for (float x = -220.f; x < -190.f; x += 9.f) AddStall(scenery, {{x, 0.f, -38.f}});
    for (float z = -76.f; z < -46.f; z += 9.f) AddStall(scenery, {{-172.f, 0.f, z}, 90.f});
    for (const Vec3& corner : CornersOf({MarketSquare.centre, MarketSquare.size + 4.f})) {
        AddFixture(scenery, Fixture::Lantern, {corner});
        AddBunting(scenery, corner + Axis::Up * 4.8f, {-236.f, 17.f, -34.f});
    }
    for (float z = -96.f; z < -50.f; z += 15.f) AddTree(scenery, Tree::Round, {-243.f, 0.f, z}, 1.3f);
    for (float z = -100.f; z < -44.f; z += 17.f) {
        AddTree(scenery, Tree::Blossom, {-162.f, 0.f, z});
        AddFixture(scenery, Fixture::Parasol, {{-166.f, 0.f, z + 8.f}}, Palette::Red);
    }
}

void BuildShowground(Scenery& scenery, const Streets::Block& block) {
    LayOpenGround(scenery, block, Surface::Asphalt, AsphaltColor.Shaded(1.15f));
    const Vec3 low = Showground.min();
    const Vec3 high = Showground.max();
    for (const float z : {low.z + 6.f, Showground.centre.z, high.z - 6.f}) {
        scenery.Band(Tier::Marking, {{low.x + 6.f, 0.f, z}, {high.x - 5.f, 0.f, z}}, 0.2f, Surface::Asphalt, RoadPaint);
        for (float x = low.x + 6.f; x < high.x - 4.f; x += 3.f)
            scenery.Band(Tier::Marking, {{x, 0.f, z - 5.f}, {x, 0.f, z + 5.f}}, 0.15f, Surface::Asphalt, RoadPaint);
    }
    int poster = 0;
    for (float x = low.x + 20.f; x < high.x; x += 65.f, ++poster) {
        AddFixture(scenery, Fixture::Floodlight, {{x, 0.f, low.z - 5.f}, 90.f});
        // The stand reaches from x + 10 to x + 54, clear of the floodlights at x and x + 65. The
        // test drops it where the ground ends too soon.
        if (x + 60.f < high.x) AddGrandstand(scenery, {{x + 32.f, 0.f, low.z - 0.5f}, 180.f}, 44.f);
        for (const float along : {14.f, 24.f, 34.f})
            if (x + along < high.x) AddStall(scenery, {{x + along, 0.f, high.z + 4.f}});
        AddBillboard(scenery, Nth(Surface::FirstPoster, poster % PosterKinds), {{x, 0.f, high.z + 5.f}}, 13.f, 4.5f);
    }
}

void BuildMeetingPoints(Scenery& scenery) {
    constexpr float GarageWidth = 25.2f;
    BuildGarage(scenery,
                {{GaragePoint.ToWorld({0.f, 0.f, -PlaceClearance}), GaragePoint.yaw + 180.f}, GarageWidth, 16.8f});
    // The forecourt: neighbours are kept from building in front of the doors.
    scenery.reserved.push_back(
        {{GaragePoint.position, GaragePoint.yaw}, {GarageWidth + 30.f, 0.f, PlaceClearance * 2.f}});
    scenery.reserved.push_back({JumpCrashPoint, {PlaceClearance * 2.6f, 0.f, PlaceClearance * 2.f}});
    AddBillboard(scenery, Surface::GarageSign, {GaragePoint.ToWorld({-22.f, 0.f, 4.f})}, 8.f, 4.5f);
    for (const float side : {-1.f, 1.f}) {
        AddContainers(scenery, {GaragePoint.ToWorld({side * 21.f, 0.f, -PlaceClearance - 1.5f})}, 1);
        AddContainers(scenery, {JumpCrashPoint.ToWorld({side * 6.5f, 0.f, -PlaceClearance - 1.5f})}, 2);
    }
    // Height 5.4 is the top of the two-high container stacks on either side, 2 x 2.7, so it must
    // follow if their count changes.
    AddBillboard(scenery, Nth(Surface::FirstPoster, PosterKinds - 1),
                 {JumpCrashPoint.ToWorld({0.f, 5.4f, -PlaceClearance - 1.5f}), JumpCrashPoint.yaw}, 11.f, 0.6f);
    // This walks the whole list, not just the courts added above, so whatever was reserved before
    // the call is paved and made rideable too.
    for (const Solid& court : scenery.reserved) {
        scenery.Cover(Tier::Patch, court.Footprint(), Surface::Concrete, Palette::Concrete.Shaded(1.1f));
        scenery.rideable.Polygon(court.Footprint());
    }
    scenery.Cover(Tier::Patch, Oval(MegarampPoint.position, Vec2{PlaceClearance + 2.f}), Surface::Tiles, Sandstone);
}

}  // namespace Content::City
