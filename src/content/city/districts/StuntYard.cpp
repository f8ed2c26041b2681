/*
 * Builds the ramps and dresses the yard around them. ProfileOf gives a ramp's side view, and both
 * the drawn and the ridden shape as well as the footprint come from it, so they cannot drift
 * apart. BuildRamps handles every ramp in Ramps(), wherever it stands, and reserves its run;
 * BuildStuntYard adds ground, lanes, hoops, flags and stands at fixed places without asking for
 * room, so moving a ramp or a lane means checking these by eye.
 */
#include "content/city/districts/Districts.h"
#include "content/city/scenery/Furniture.h"
#include "content/city/scenery/Roads.h"

namespace Content::City {
namespace {

constexpr int CurveSteps = 8;
constexpr float ClearRun = 45.f;  ///< metres kept free before and behind a ramp

/// The ramp seen from its side: x along it and y up. It starts nearly level, so that a wheel meets no step.
Outline ProfileOf(const Ramp& ramp) {
    Outline profile;
    for (int step = 0; step <= CurveSteps; ++step) {
        // The height follows t * (0.3 + 0.7t): halfway along it is 0.325 of the full height. The
        // slope grows from 0.3 times the average at the foot to 1.7 times at the lip.
        const float t = float(step) / CurveSteps;
        profile.emplace_back(ramp.length * t, ramp.height * t * (0.3f + 0.7f * t));
    }
    if (ramp.table == 0.f) return profile;
    // With a table, the same curve is mirrored behind it. For length 10 and table 4 the climb ends
    // at 10, the flat top at 14 and the descent at 24, back at height zero.
    for (int step = CurveSteps; step >= 0; --step)
        profile.emplace_back(ramp.length * 2.f + ramp.table - profile[step].x, profile[step].y);
    return profile;
}

void ShapeRamp(MeshBuilder& m, const Ramp& ramp) {
    const auto scope = m.At(ramp.foot.position, {0.f, ramp.foot.yaw, 0.f});
    const Outline profile = ProfileOf(ramp);
    const float half = ramp.width * 0.5f;
    const float chevronLength = ramp.length / 3.f;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 a = profile[i - 1];
        const Vec2 b = profile[i];
        // The texture is offset by the distance already covered, so the chevrons run on across the
        // joints between segments. Three of them fit on the climb, whatever its length.
        m.Tint(Colors::White)
            .Quad({-half, a.y, a.x}, {-half, b.y, b.x}, {half, b.y, b.x}, {half, a.y, a.x},
                  Tiled(Surface::Chevrons, {1.f, (b.x - a.x) / chevronLength}, {0.f, a.x / chevronLength}));
        m.Tint(i % 2 ? Palette::Navy : Palette::Navy.Shaded(1.3f)).Mirrored([&] {
            m.Quad({half, 0.f, a.x}, {half, a.y, a.x}, {half, b.y, b.x}, {half, 0.f, b.x});
        });
    }
    const Vec2 end = profile.back();
    // A ramp with a table comes back down to the ground and has no back to close; one without ends
    // at full height and needs this wall.
    if (end.y > 0.f)
        m.Quad({half, 0.f, end.x}, {half, end.y, end.x}, {-half, end.y, end.x}, {-half, 0.f, end.x},
               Tiled(Surface::Corrugated));
}

/// A striped ring on two legs to fly through, some way past the lip of a ramp.
void AddHoop(Scenery& scenery, const Ramp& ramp) {
    constexpr float Radius = 7.f;
    constexpr int Stripes = 16;
    const Place place{ramp.foot.ToWorld({0.f, 0.f, ramp.length + 12.f}), ramp.foot.yaw};
    // The ring's lowest point lies 1 below the lip. A ramp 4 high gets its middle at 10 and a ring
    // from 3 to 17.
    const Vec3 middle = Axis::Up * (ramp.height + Radius - 1.f);
    const auto rim = [&](int i) { return middle + Euler(0.f, 0.f, 360.f * float(i) / Stripes) * Axis::Up * Radius; };
    MeshBuilder& m = scenery.Near(place.position, Tier::Mass);
    const auto scope = m.At(place.position, {0.f, place.yaw, 0.f});
    for (int i = 0; i < Stripes; ++i) m.Tint(i % 2 ? Palette::White : Palette::Red).Rod(rim(i), rim(i + 1), 0.45f, 5);
    for (const float x : {-Radius, Radius}) {
        m.Tint(Palette::Gunmetal).Beam({x, 0.f, 0.f}, middle + Axis::Right * x, Vec2{0.4f});
        // Only the legs are solid; the ring itself stops nobody.
        scenery.AddSolid({place.ToWorld(Axis::Right * x)}, {0.4f, middle.y, 0.4f});
    }
}

/// A row of masts between two lanes of the yard, with flags from one to the next.
void AddFlagLine(Scenery& scenery, float z) {
    constexpr float Spacing = 36.f;
    constexpr float Height = 10.f;
    for (int i = 0; i <= 5; ++i) {
        const Vec3 foot{StuntYard.centre.x + (float(i) - 2.5f) * Spacing, 0.f, z};
        const Vec3 top = foot + Axis::Up * Height;
        MeshBuilder& m = scenery.Near(foot, Tier::Furniture);
        m.Tint(Palette::White).Cone(foot, top, 0.2f, 0.1f, 4).Tint(Palette::Rubber).Rod(foot, foot + Axis::Up, 0.8f, 7);
        m.Tint(i % 2 ? Palette::Yellow : Palette::Orange).Box(foot + Vec3{0.f, 6.f, 0.8f}, {0.05f, 5.f, 1.3f});
        scenery.AddSolid({foot}, {0.9f, Height, 0.9f});
        // Each mast hangs the bunting back to the one before it, so the first has none and six
        // masts carry five spans.
        if (i > 0) AddBunting(scenery, top - Axis::Right * Spacing, top);
    }
}

void PaintRing(Scenery& scenery, Vec3 centre, float radius, Color color) {
    Points ring = Oval(centre, Vec2{radius}, 32);
    ring.insert(ring.end(), {ring[0], ring[1]});
    scenery.Band(Tier::Marking, ring, 1.f, Surface::Concrete, color);
}

}  // namespace

void AddGrandstand(Scenery& scenery, const Place& front, float length) {
    constexpr Color Seats[] = {Palette::Orange, Palette::White, Palette::Blue};
    constexpr int Rows = 6;
    constexpr int Posters = 4;
    MeshBuilder& m = scenery.Near(front.position, Tier::Mass);
    const auto scope = m.At(front.position, {0.f, front.yaw, 0.f});
    for (int row = 0; row < Rows; ++row) {
        const float height = 1.f + float(row) * 0.9f;
        // Each row is a box from the ground up to its seat, so no gaps show between them. The last
        // is 5.5 high and ends at 7.2, the size of the single solid below.
        m.Tint(Seats[row % 3]).Box({0.f, height * 0.5f, 0.6f + float(row) * 1.2f}, {length, height, 1.2f});
    }
    for (const float x : {-0.48f, 0.f, 0.48f}) m.Tint(Palette::Steel).Box({length * x, 5.f, 7.f}, {0.4f, 10.f, 0.4f});
    m.Tint(Palette::White).Beam({0.f, 10.8f, -0.5f}, {0.f, 9.9f, 7.6f}, {length + 1.f, 0.3f});
    // Turns to face backwards, 0.1 behind the last row, so that the posters do not sink into it.
    const auto behind = m.At({0.f, 0.f, 7.3f}, {0.f, 180.f, 0.f});
    for (int i = 0; i < Posters; ++i)
        m.Tint(Colors::White)
            .Card({length * ((float(i) + 0.5f) / Posters - 0.5f), 2.9f, 0.f}, {9.f, 4.5f},
                  Tiled(Nth(Surface::FirstPoster, i)));
    scenery.AddSolid({front.ToWorld({0.f, 0.f, 3.6f}), front.yaw}, {length, 5.5f, 7.2f});
}

void BuildRamps(Scenery& scenery) {
    const Points chevron{{-2.f, 0.f, 0.f}, {-2.f, 0.f, 1.3f}, {0.f, 0.f, 3.f},
                         {2.f, 0.f, 1.3f}, {2.f, 0.f, 0.f},   {0.f, 0.f, 1.7f}};
    for (const Ramp& ramp : Ramps()) {
        ShapeRamp(scenery.Near(ramp.foot.position, Tier::Mass), ramp);
        ShapeRamp(scenery.slopes, ramp);
        const float length = ProfileOf(ramp).back().x;
        // The footprint takes in the table and the descent, as length is the end of the profile
        // and not ramp.length.
        scenery.KeepOff({{ramp.foot.ToWorld({0.f, 0.f, length * 0.5f}), ramp.foot.yaw}, {ramp.width, 0.f, length}});
        // Centred on the lip, this reaches ramp.length + ClearRun both ways. For a length of 10
        // that is 55 back, which leaves 45 free before the foot, and 55 ahead.
        scenery.reserved.push_back(
            {{Flat(ramp.lip()), ramp.foot.yaw}, {ramp.width, 0.f, (ramp.length + ClearRun) * 2.f}});
        for (float z = -22.f; z < -2.f; z += 5.f)
            scenery.Cover(Tier::Marking, Place{ramp.foot.ToWorld(Axis::Forward * z), ramp.foot.yaw}.ToWorld(chevron),
                          Surface::Asphalt, Palette::Yellow);
    }
}

void BuildStuntYard(Scenery& scenery, const Streets::Block& block) {
    LayOpenGround(scenery, block, Surface::Grass, Color::Hex(0xD8B484));
    const Vec3 low = StuntYard.min();
    const Vec3 high = StuntYard.max();
    for (const auto& [z, color] :
         {std::pair{-60.f, 0x4F8C9C}, {-100.f, 0x62668F}, {-140.f, 0xA8624E}, {-175.f, 0x5F8C6C}})
        scenery.Cover(Tier::Patch, CornersOf({{StuntYard.centre.x, 0.f, z}, {228.f, 16.f}}), Surface::Asphalt,
                      Color::Hex(color));
    scenery.Cover(Tier::Patch, CornersOf(MachineYard), Surface::Concrete, Palette::Concrete);
    // A hoop stands 12 past the lip, where a ramp with a table may still have its top or descent,
    // so only ramps without one get it.
    for (const Ramp& ramp : Ramps())
        if (StuntYard.Contains(ramp.foot.position) && ramp.table == 0.f && ramp.height > 2.5f) AddHoop(scenery, ramp);
    // The masts stand in the strips between the lanes: those at -60 and -100 are 16 wide and leave
    // -68 to -92 free, with -80 in the middle.
    for (const float z : {-80.f, -120.f, -158.f}) AddFlagLine(scenery, z);
    PaintRing(scenery, {500.f, 0.f, -34.f}, 13.f, Palette::Orange);
    PaintRing(scenery, {500.f, 0.f, -34.f}, 6.f, RoadPaint);

    AddBillboard(scenery, Surface::StuntSign, {{345.f, 0.f, high.z - 2.f}}, 16.f, 6.f);
    AddBillboard(scenery, Surface::StuntSign, {{low.x + 2.f, 0.f, -120.f}, 90.f}, 16.f, 6.f);
    AddGrandstand(scenery, {{420.f, 0.f, high.z - 12.f}}, 60.f);
    for (float z = high.z - 22.f; z > low.z; z -= 41.f) {
        AddFixture(scenery, Fixture::Floodlight, {{high.x - 2.f, 0.f, z}});
        AddFixture(scenery, Fixture::Floodlight, {{low.x + 2.f, 0.f, z - 10.f}, 180.f});
    }
    // A count of zero is allowed and builds nothing, which leaves gaps in the wall.
    for (float x = low.x + 14.f; x < high.x - 8.f; x += 17.f)
        AddContainers(scenery, {{x, 0.f, low.z + 2.f}, 90.f}, scenery.random.Range(0, 3));
    int poster = 0;
    for (float z = -80.f; z > -180.f; z -= 41.f)
        AddBillboard(scenery, Nth(Surface::FirstPoster, poster++), {{high.x - 2.f, 0.f, z - 20.f}, 90.f}, 14.f, 4.f);
}

}  // namespace Content::City
