/*
 * Builds everything along the southern shore: the sea, the quay with cranes, a ship and container
 * stacks, and the beach with its promenade, boats and lighthouse. Positions are mostly measured
 * from Shore, with land at larger z and water at smaller. AddContainers is the shared piece, used
 * for loads on the crane, the ship and the quay, and by other districts. The three plots are
 * reserved only at the end, because the quay still asks for room while it is being filled.
 */
#include "content/city/districts/Districts.h"
#include "content/city/scenery/Buildings.h"
#include "content/city/scenery/Furniture.h"
#include "content/city/scenery/Roads.h"

namespace Content::City {
namespace {

constexpr float SeaLevel = -1.6f;  ///< metres
constexpr float Shore = Grounds.centre.z - Grounds.size.y * 0.5f;
constexpr Vec3 ContainerSize{2.6f, 2.7f, 12.f};
constexpr Color SandColor = Color::Hex(0xF7E0AC);
constexpr Color Liveries[] = {Color::Hex(0xD9483B), Color::Hex(0x2F7FD1), Color::Hex(0xF09A2E), Color::Hex(0x2FA58C),
                              Color::Hex(0xE8E4DA), Color::Hex(0x8C4A3A), Color::Hex(0xF2C93C)};

void LaySea(Scenery& scenery) {
    constexpr float Cell = 210.f;
    // The tiles start exactly at Shore and go outward in whole cells, so they overshoot the
    // limits: eight rows reach 1680 out, not 1600.
    for (float x = -2100.f; x < 2300.f; x += Cell)
        for (float z = Shore; z > Shore - 1600.f; z -= Cell)
            scenery.Cover(Tier::Ground, CornersOf({{x + Cell * 0.5f, SeaLevel, z - Cell * 0.5f}, Vec2{Cell}}),
                          Surface::Water, Colors::White);
}

/// A gantry over the edge of the quay, with its boom out over the water.
void AddCrane(Scenery& scenery, float x, Color color) {
    // The legs stand 9 either side of this point, at Shore + 4 and Shore + 22, on the two yellow
    // lines that BuildQuay paints. Move one and the other must follow.
    const Vec3 foot{x, 0.f, Shore + 13.f};
    MeshBuilder& m = scenery.Near(foot, Tier::Mass);
    const auto scope = m.At(foot);
    const Vec3 peak{0.f, 56.f, -7.f};
    m.Tint(color).Mirrored([&] {
        for (const float z : {-9.f, 9.f}) m.Box({9.f, 17.f, z}, {1.5f, 34.f, 1.5f});
        m.Box({9.f, 14.f, 0.f}, {1.2f, 1.4f, 18.f}).Beam({9.f, 14.f, 9.f}, {9.f, 33.f, -9.f}, Vec2{0.9f});
        // The boom runs from z -58 to 26 in the crane's frame, so it reaches 45 out beyond the
        // shore.
        m.Box({2.f, 35.5f, -16.f}, {1.1f, 2.2f, 84.f}).Beam({9.f, 34.f, -9.f}, peak, Vec2{1.f});
        m.Tint(Palette::White);
        for (const float z : {-52.f, -30.f, 24.f}) m.Beam(peak, {2.f, 36.f, z}, Vec2{0.4f});
        m.Tint(Palette::Charcoal).Beam({1.f, 34.f, -30.f}, {3.f, 22.f, -30.f}, Vec2{0.18f});
        for (const float z : {-9.f, 9.f}) m.Box({9.f, 0.8f, z}, {4.5f, 1.6f, 1.8f});
    });
    for (const float z : {-9.f, 9.f}) m.Tint(color).Box({0.f, 33.6f, z}, {19.5f, 1.8f, 1.7f});
    m.Tint(Palette::White).Box({0.f, 39.f, 14.f}, {8.f, 5.f, 12.f}).Box({0.f, 32.6f, -24.f}, {3.f, 3.f, 3.5f});
    // The hanging box is 2.7 high, so its top is at 22, where the cables end. Being above the
    // ground it gets an underside and no solid.
    AddContainers(scenery, {foot + Vec3{0.f, 19.3f, -30.f}, 90.f}, 1);
    for (const Vec3& leg : CornersOf({foot, Vec2{18.f}})) scenery.AddSolid({leg}, {4.5f, 34.f, 1.8f});
}

void AddShip(Scenery& scenery, Vec3 middle) {
    const Outline deck{{-85.f, -9.f}, {-85.f, 9.f}, {-72.f, 13.f}, {55.f, 13.f},  {76.f, 8.f},
                       {90.f, 0.f},   {76.f, -8.f}, {55.f, -13.f}, {-72.f, -13.f}};
    {
        // The braces end the shift to the ship's middle before the containers are added, which
        // take world positions.
        MeshBuilder& m = scenery.Near(middle, Tier::Mass);
        const auto scope = m.At(middle);
        m.Tint(Palette::Red).Prism(deck, SeaLevel, 1.f).Tint(Palette::Navy).Prism(deck, 1.f, 7.f);
        const Outline house = Rectangle({-64.f, 0.f}, {13.f, 21.f});
        m.Tint(Palette::White).Prism(Inset(deck, -0.15f), 6.2f, 7.3f);
        AddWalls(m, house, 7.f, 20.2f, Surface::Plain, Frontage);
        for (float height = 10.f; height < 21.f; height += 3.3f) {
            m.Tint(Palette::White).Prism(Inset(house, -1.f), height, height + 0.3f).Tint(Palette::Window);
            // Each bar runs right through the house and sticks out by 0.1 at both ends, so one box
            // makes a window on two opposite walls.
            for (float z = -8.f; z < 9.f; z += 4.f) m.Box({-64.f, height - 1.3f, z}, {13.2f, 0.8f, 1.f});
            for (float x = -68.f; x < -59.f; x += 4.f) m.Box({x, height - 1.3f, 0.f}, {1.f, 0.8f, 21.2f});
        }
        AddWalls(m.Tint(Palette::White), house, 20.2f, 23.5f, Surface::Ribbon, {13.f, 6.6f});
        AddFlatRoof(m, house, 23.5f);
        m.Tint(Palette::Ink)
            .Rod({-66.f, 29.f, 0.f}, {-66.2f, 30.5f, 0.f}, 2.3f)
            .Tint(Palette::White)
            .Box({-59.f, 21.f, 0.f}, {4.f, 1.2f, 28.f});
        m.Tint(Palette::Orange)
            .Rod({-65.f, 23.f, 0.f}, {-66.f, 29.f, 0.f}, 2.2f)
            .Tint(Palette::White)
            .Rod({78.f, 7.f, 0.f}, {78.f, 20.f, 0.f}, 0.4f, 4);
    }
    // Containers are 12 long and lie along the ship, so a step of 13 leaves 1 between them. Height
    // 7 is the deck.
    for (float x = -46.f; x < 60.f; x += 13.f)
        for (const float z : {-8.f, 0.f, 5.4f, 8.1f})
            AddContainers(scenery, {middle + Vec3{x, 7.f, z}, 90.f}, scenery.random.Range(1, 4));
}

void BuildQuay(Scenery& scenery) {
    scenery.Cover(Tier::Patch, CornersOf(Quay), Surface::Concrete, Color::Hex(0xBDB8B0));
    for (const float z : {Shore + 4.f, Shore + 22.f})
        scenery.Band(Tier::Marking, {{Quay.min().x, 0.f, z}, {Quay.max().x, 0.f, z}}, 0.5f, Surface::Concrete,
                     Palette::Yellow);
    AddCrane(scenery, 110.f, Palette::Red);
    AddCrane(scenery, 175.f, Palette::Red);
    AddCrane(scenery, 330.f, Palette::Blue);
    // The hull is 13 wide to each side, which leaves 4 of water between it and the quay.
    AddShip(scenery, {150.f, 0.f, Shore - 17.f});
    for (float x = 0.f; x < Quay.max().x - 10.f; x += 14.f) {
        for (const float z : {-443.f, -446.f, -465.f, -468.f, -471.f, -487.f, -490.f, -493.f}) {
            const Vec3 point{x, 0.f, z};
            // Every fourth column stays empty as a lane: x = 42, 98, 154 and so on. The cast is
            // exact because x only takes whole values.
            const bool isAisle = int(x) % 56 == 42;
            // Six to each side are the two ends of a container lying along x, so both ends must
            // have room.
            if (!isAisle && scenery.HasRoom(point + Axis::Right * 6.f, 0.5f) &&
                scenery.HasRoom(point - Axis::Right * 6.f, 0.5f))
                AddContainers(scenery, {point, 90.f}, scenery.random.Range(1, z > -450.f ? 3 : 5));
        }
    }
    for (float x = 20.f; x < Quay.max().x; x += 90.f)
        AddFixture(scenery, Fixture::Floodlight, {{x, 0.f, Shore + 26.f}, 90.f});
}

void AddLighthouse(Scenery& scenery, Vec3 foot) {
    MeshBuilder& m = scenery.Near(foot, Tier::Mass);
    const auto scope = m.At(foot);
    m.Flat().Tint(Palette::Slate).Revolve({{20.f, SeaLevel}, {14.f, 2.f}, {8.f, 4.f}, {0.f, 4.f}}, 7).Smooth();
    for (int band = 0; band < 5; ++band) {
        // Neighbouring bands share a ring, so the tower has no gaps: it rises from 4 to 29 and
        // narrows from 4.4 to 2.65.
        const auto ring = [](int i) { return Vec2{4.4f - float(i) * 0.35f, 4.f + float(i) * 5.f}; };
        m.Tint(band % 2 ? Palette::Red : Palette::White).Revolve({ring(band), ring(band + 1)}, 10);
    }
    m.Tint(Palette::Charcoal)
        .Rod({0.f, 29.f, 0.f}, {0.f, 29.8f, 0.f}, 3.8f)
        .Tint(Glowing(Palette::WarmLight))
        .Rod({0.f, 29.8f, 0.f}, {0.f, 32.6f, 0.f}, 2.f);
    m.Tint(Palette::Red).Cone({0.f, 32.6f, 0.f}, {0.f, 35.5f, 0.f}, 2.8f, 0.f);
}

void AddSailingBoat(Scenery& scenery, const Place& place) {
    MeshBuilder& m = scenery.Near(place.position, Tier::Mass);
    const auto scope = m.At(place.position, {0.f, place.yaw, 5.f});
    m.Tint(scenery.random.Pick(Liveries))
        .Prism({{-1.4f, -4.5f}, {-1.7f, 1.f}, {0.f, 5.5f}, {1.7f, 1.f}, {1.4f, -4.5f}}, -0.5f, 1.f);
    // The sails lie in the plane x = 0, so mirroring puts them in the same place but facing the
    // other way, and they show from both sides.
    m.Tint(Palette::White).Mirrored([&] {
        m.Triangle({0.f, 2.f, -4.2f}, {0.f, 13.f, 0.6f}, {0.f, 2.f, 0.6f})
            .Triangle({0.f, 1.6f, 1.f}, {0.f, 11.f, 1.f}, {0.f, 1.3f, 5.3f});
    });
}

void AddBeachHut(Scenery& scenery, Vec3 foot) {
    MeshBuilder& m = scenery.Near(foot, Tier::Furniture);
    const auto scope = m.At(foot);
    m.Tint(scenery.random.Pick(Liveries))
        .Extrude({{-1.6f, 0.f}, {-1.6f, 2.5f}, {0.f, 3.6f}, {1.6f, 2.5f}, {1.6f, 0.f}}, 3.f);
    // The white box is 3.1 deep in a hut of 3, so it stands out by 0.05 at front and back as a
    // door.
    m.Tint(Palette::White).Box({0.f, 1.05f, 0.f}, {1.1f, 2.1f, 3.1f}).Mirrored([&] {
        m.Beam({0.f, 3.7f, 0.f}, {1.9f, 2.4f, 0.f}, {3.5f, 0.12f});
    });
    scenery.AddSolid({foot}, {3.2f, 3.f, 3.f});
}

void BuildBeach(Scenery& scenery) {
    RandomStream& random = scenery.random;
    scenery.Cover(Tier::Patch, CornersOf(Promenade), Surface::Tiles, Color::Hex(0xF0CDAA));
    scenery.Cover(Tier::Patch, CornersOf(Beach), Surface::Grass, SandColor);
    // Palms stand 22 apart with a bench halfway, and each interval gets two parasols with a towel
    // at random spots on the sand.
    for (float x = Promenade.min().x + 8.f; x < Promenade.max().x; x += 22.f) {
        AddTree(scenery, Tree::Palm, {x, 0.f, Promenade.min().z + 1.5f}, 1.25f, Tier::Woods);
        AddFixture(scenery, Fixture::Bench, {{x + 11.f, 0.f, Promenade.min().z + 1.5f}, 90.f});
        for (int i = 0; i < 2; ++i) {
            const Vec3 point{x + random.Range(0.f, 22.f), 0.f, Shore + random.Range(6.f, 36.f)};
            AddFixture(scenery, Fixture::Parasol, {point}, random.Pick(Liveries));
            scenery.Cover(Tier::Marking, CornersOf({point + Axis::Right * 2.f, {1.f, 2.2f}}), Surface::Plain,
                          random.Pick(Liveries));
        }
    }
    for (const float first : {-330.f, -150.f})
        for (int i = 0; i < 8; ++i) AddBeachHut(scenery, {first + float(i) * 4.6f, 0.f, Promenade.min().z - 12.f});
    AddLighthouse(scenery, {-540.f, 0.f, Shore - 45.f});
    // Close in, as the bay is where the stunt courses stand.
    for (const float x : {-470.f, -380.f, -290.f, -180.f, -110.f, -30.f, 290.f, 470.f, 590.f})
        AddSailingBoat(scenery, {{x, SeaLevel, Shore - random.Range(18.f, 45.f)}, random.Range(40.f, 140.f)});
}

}  // namespace

void AddContainers(Scenery& scenery, const Place& place, int count) {
    // The stack is built around its own origin and moved to its place as a whole by Put. Each
    // container draws one colour from the shared random stream, so changing a count also changes
    // what is drawn after it.
    MeshBuilder stack;
    const Vec2 size{ContainerSize.x, ContainerSize.z};
    for (int i = 0; i < count; ++i) {
        const float bottom = float(i) * ContainerSize.y;
        AddWalls(stack.Tint(scenery.random.Pick(Liveries)), Rectangle({}, size), bottom, bottom + ContainerSize.y,
                 Surface::Corrugated, {12.f, ContainerSize.y});
    }
    // Callers may pass a random count that comes out as zero; without this an empty stack would
    // still get a lid and a solid. The count must not be negative.
    if (count == 0) return;
    const float top = float(count) * ContainerSize.y;
    stack.Floor(Axis::Up * top, size);
    // Only a raised stack can be seen from below. One placed at a height of exactly zero gets a
    // solid instead, so stacks on the ship or the crane block nothing.
    if (place.position.y > 0.f) stack.Polygon(CornersOf({{}, size}), Axis::Down);
    scenery.Put(Tier::Mass, Mesh::Create(std::move(stack.Data())), place);
    if (place.position.y == 0.f) scenery.AddSolid(place, {size.x, top, size.y});
}

void BuildWaterfront(Scenery& scenery) {
    LaySea(scenery);
    BuildQuay(scenery);
    BuildBeach(scenery);
    // Reserving these plots before BuildQuay would mark the ground as taken while it is still
    // placing its own stacks.
    for (const Plot& plot : {Quay, Promenade, Beach})
        scenery.reserved.push_back({{plot.centre}, {plot.size.x, 0.f, plot.size.y}});
}

}  // namespace Content::City
