/*
 * Models trees and street fixtures from a few simple shapes and places them in the scenery.
 * AddTree and AddFixture fetch their mesh through SharedMesh, which builds it once for each kind,
 * so single pieces differ only in place, scale and tint. Bunting is instead drawn straight into a
 * nearby builder, and each billboard gets a mesh of its own. What stands in the way, such as posts
 * and trunks, is also registered as a solid. Random choices come from the scenery's stream, so the
 * order of calls shapes the result.
 */
#include "content/city/scenery/Furniture.h"

namespace Content::City {
namespace {

constexpr Color Bark = Color::Hex(0x7A5A42);
constexpr Color Ironwork = Color::Hex(0x38414C);

/// A faceted ball of leaves, lighter toward its top.
void AddCrown(MeshBuilder& m, Vec3 centre, Vec3 radii, Color color, float turn) {
    constexpr int Sides = 5;
    // Radius and height of each ring; the first and last have no radius and form the poles.
    constexpr Vec2 Profile[] = {{0.f, -0.85f}, {0.9f, -0.42f}, {0.92f, 0.42f}, {0.f, 1.f}};
    const auto scope = m.At(centre, {8.f, turn, 0.f}, radii);
    // Each ring is turned half a step, 36 degrees, past the one below, so its points fall between
    // theirs: 72 on ring 2 lies between 36 and 108 on ring 1. Side 5 comes round to side 0, which
    // closes the ball.
    const auto point = [&](int ring, int side) {
        return Euler(0.f, (float(side) + float(ring) * 0.5f) * 360.f / Sides, 0.f) *
               Vec3{0.f, Profile[ring].y, Profile[ring].x};
    };
    // One slice has a triangle to the bottom pole, two round the waist and one to the top, which
    // makes 20 for the crown.
    for (int side = 0; side < Sides; ++side) {
        m.Tint(color.Shaded(0.8f)).Triangle(point(0, 0), point(1, side + 1), point(1, side));
        m.Tint(color.Shaded(0.92f)).Triangle(point(1, side), point(1, side + 1), point(2, side));
        m.Tint(color).Triangle(point(1, side + 1), point(2, side + 1), point(2, side));
        m.Tint(color.Shaded(1.08f)).Triangle(point(2, side), point(2, side + 1), point(3, 0));
    }
}

/// A square post without ends: eight triangles.
void AddPost(MeshBuilder& m, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    // Along lays the axis from `from` to `to`, so the rings need only the length. The ends are
    // open, so they must be hidden or taper to a radius of 0.
    const auto scope = m.Along(from, to);
    m.Loft({Oval({}, Vec2{fromRadius}, 4), Oval(Axis::Up * Distance(from, to), Vec2{toRadius}, 4)}, Ends::Open);
}

void AddBroadleaf(MeshBuilder& m, Color leaves) {
    AddPost(m.Tint(Bark), {}, {0.f, 4.f, 0.f}, 0.3f, 0.18f);
    AddCrown(m, {-0.2f, 5.8f, 0.f}, {2.1f, 2.f, 2.1f}, leaves, 0.f);
    AddCrown(m, {1.2f, 4.6f, 0.6f}, {1.6f, 1.5f, 1.6f}, leaves.Shaded(0.92f), 25.f);
    AddCrown(m, {-1.f, 4.3f, -0.8f}, {1.5f, 1.3f, 1.5f}, leaves.Shaded(0.86f), 40.f);
}

void AddPalm(MeshBuilder& m) {
    const Vec3 top{0.9f, 8.f, 0.f};
    AddPost(m.Tint(Color::Hex(0xA5835C)), {}, {0.25f, 4.1f, 0.f}, 0.34f, 0.25f);
    // Begins 0.1 m below the top of the lower post, so the bend in the trunk shows no gap.
    AddPost(m, {0.24f, 4.f, 0.f}, top, 0.25f, 0.19f);
    const auto scope = m.At(top);
    int frond = 0;
    m.Around(Axis::Up, 8, [&] {
        // The counter lives outside the lambda, so the eight turns alternate between high, light
        // fronds and low, dark ones.
        const float lift = ++frond % 2 ? 1.1f : 0.4f;
        const Vec3 spine{0.f, lift, 1.7f};
        m.Tint(Color::Hex(frond % 2 ? 0x63AD45 : 0x478F3E));
        for (const float side : {-0.65f, 0.65f}) {
            // Two blades share the spine and form a fold. The tip hangs 0.14 m below the root on
            // high fronds and 1.26 m on low ones.
            const Points blade{{}, spine, {0.f, lift * 1.6f - 1.9f, 3.7f}, {side, lift - 0.45f, 1.8f}};
            m.Polygon(blade, Axis::Up).Polygon(blade, Axis::Down);
        }
    });
}

MeshData MakeTree(Tree tree) {
    MeshBuilder m;
    switch (tree) {
        case Tree::Round: AddBroadleaf(m, Color::Hex(0x6BAA45)); break;
        case Tree::Blossom: AddBroadleaf(m, Color::Hex(0xF0A3BC)); break;
        case Tree::Autumn: AddBroadleaf(m, Color::Hex(0xE39A3A)); break;
        case Tree::Poplar:
            AddPost(m.Tint(Bark), {}, {0.f, 3.f, 0.f}, 0.26f, 0.18f);
            AddCrown(m, {0.f, 5.4f, 0.f}, {1.7f, 3.3f, 1.7f}, Color::Hex(0x7DB548), 0.f);
            break;
        case Tree::Pine:
            AddPost(m.Tint(Bark), {}, {0.f, 2.f, 0.f}, 0.3f, 0.24f);
            // Flat shading stays on for both cones; the builder is local, so nothing has to be
            // reset.
            m.Flat().Tint(Color::Hex(0x3B7A4A)).Cone({0.f, 1.8f, 0.f}, {0.f, 6.8f, 0.f}, 2.5f, 0.f, 6);
            m.Tint(Color::Hex(0x478C52)).Cone({0.f, 4.6f, 0.f}, {0.f, 9.2f, 0.f}, 1.8f, 0.f, 5);
            break;
        case Tree::Palm: AddPalm(m); break;
    }
    // The builder ends with this function, so its data is moved out instead of copied.
    return std::move(m.Data());
}

void AddSignal(MeshBuilder& m) {
    AddPost(m, {}, {0.f, 6.6f, 0.f}, 0.18f, 0.13f);
    AddPost(m, {0.f, 6.3f, 0.f}, {-7.5f, 6.5f, 0.f}, 0.11f, 0.08f);
    // The front of the housing is at z = -0.3, so the lamps at -0.32 stand clear of it. Only the
    // amber one glows.
    m.Tint(Palette::Ink).Box({-7.f, 6.3f, -0.15f}, {0.55f, 1.45f, 0.3f});
    m.Tint(Color::Hex(0x5A2020)).Card({-7.f, 6.75f, -0.32f}, Vec2{0.3f});
    m.Tint(Glowing(Palette::AmberLight)).Card({-7.f, 6.3f, -0.32f}, Vec2{0.32f});
    m.Tint(Color::Hex(0x1E4A2C)).Card({-7.f, 5.85f, -0.32f}, Vec2{0.3f});
    m.Tint(Color::Hex(0x1F7A55)).Box({-3.4f, 6.35f, -0.14f}, {2.4f, 0.6f, 0.06f});
    m.Tint(Palette::White).Card({-3.4f, 6.35f, -0.19f}, {1.8f, 0.14f});
}

MeshData MakeFixture(Fixture fixture) {
    MeshBuilder m;
    // Holds for the parts that are drawn before a case sets a tint of its own.
    m.Tint(Ironwork);
    switch (fixture) {
        case Fixture::Lamp:
            AddPost(m.Tint(Palette::Steel), {}, {0.f, 7.6f, 0.f}, 0.17f, 0.1f);
            AddPost(m, {0.f, 7.5f, 0.f}, {-2.f, 8.3f, 0.f}, 0.09f, 0.07f);
            m.Box({-2.4f, 8.3f, 0.f}, {1.1f, 0.16f, 0.42f});
            // Faces down from 0.02 m below the lamp head, whose underside is at 8.22 m.
            m.Tint(Glowing(Palette::WarmLight)).Polygon(CornersOf({{-2.45f, 8.2f, 0.f}, {0.85f, 0.32f}}), Axis::Down);
            break;
        case Fixture::Lantern:
            AddPost(m, {}, {0.f, 4.f, 0.f}, 0.16f, 0.07f);
            // The cap is drawn before the glass, while the ironwork tint still holds; its upper
            // radius of 0 closes it to a point.
            AddPost(m, {0.f, 4.6f, 0.f}, {0.f, 4.95f, 0.f}, 0.46f, 0.f);
            AddPost(m.Tint(Glowing(Palette::WarmLight)), {0.f, 4.f, 0.f}, {0.f, 4.6f, 0.f}, 0.17f, 0.34f);
            break;
        case Fixture::Signal: AddSignal(m); break;
        case Fixture::Bench:
            for (const float z : {-0.75f, 0.75f}) AddPost(m, {0.05f, 0.f, z}, {0.05f, 0.42f, z}, 0.2f, 0.2f);
            m.Tint(Palette::Wood)
                .Box({0.f, 0.45f, 0.f}, {0.55f, 0.08f, 1.9f})
                .Box({-0.26f, 0.76f, 0.f}, {0.07f, 0.42f, 1.9f});
            break;
        case Fixture::Bin: m.Tint(Color::Hex(0x2F6B52)).Cone({}, {0.f, 0.95f, 0.f}, 0.26f, 0.32f, 6); break;
        case Fixture::Hydrant:
            m.Tint(Palette::Red)
                .Revolve({{0.16f, 0.f}, {0.16f, 0.65f}, {0.f, 0.82f}}, 6)
                .Box({0.f, 0.5f, 0.f}, {0.14f, 0.14f, 0.5f});
            break;
        case Fixture::Planter:
            m.Tint(Palette::Concrete).Box({0.f, 0.22f, 0.f}, {0.9f, 0.44f, 2.f});
            AddCrown(m, {0.f, 0.6f, 0.f}, {0.5f, 0.4f, 1.f}, Color::Hex(0x5C9E44), 0.f);
            break;
        case Fixture::Parasol:
            AddPost(m.Tint(Palette::White), {}, {0.f, 2.5f, 0.f}, 0.05f, 0.05f);
            m.Flat()
                .Cone({0.f, 2.4f, 0.f}, {0.f, 3.1f, 0.f}, 1.8f, 0.f, 8)
                .Tint(Palette::Alloy)
                .Rod({0.f, 0.7f, 0.f}, {0.f, 0.76f, 0.f}, 0.6f, 6);
            break;
        case Fixture::Banner:
            // The half turn adds the backs of both cards. White leaves the colour to the tint
            // given to AddFixture.
            m.Around(Axis::Up, 2, [&] {
                m.Tint(Colors::White).Card({0.62f, 5.4f, 0.f}, {0.8f, 2.2f}).Card({-0.62f, 5.4f, 0.f}, {0.8f, 2.2f});
            });
            break;
        case Fixture::Shelter:
            // The shelter stands to the +x side of its place, with the roof from 1.55 to 3.45 m,
            // and opens back toward it.
            for (const float z : {-2.f, 2.f}) AddPost(m, {3.2f, 0.f, z}, {3.2f, 2.6f, z}, 0.08f, 0.08f);
            m.Tint(Palette::Red).Box({2.5f, 2.65f, 0.f}, {1.9f, 0.16f, 4.4f});
            m.Tint(Color::Hex(0x9CC4D8))
                .Box({3.2f, 1.45f, 0.f}, {0.05f, 1.9f, 4.f})
                .Tint(Palette::Wood)
                .Box({2.95f, 0.5f, 0.f}, {0.45f, 0.08f, 3.f});
            break;
        case Fixture::Floodlight:
            AddPost(m.Tint(Palette::Steel), {}, {0.f, 17.f, 0.f}, 0.4f, 0.2f);
            m.Tint(Ironwork).Box({0.f, 17.6f, 0.f}, {0.4f, 2.f, 4.f}).Tint(Glowing(Palette::CoolLight));
            // The lamps reach 0.1 m out of the housing on one side, so the light shows toward -x.
            for (const float z : {-1.3f, 0.f, 1.3f}) m.Box({-0.2f, 17.6f, z}, {0.2f, 1.5f, 1.f});
            break;
    }
    return std::move(m.Data());
}

template <class Kind>
const std::shared_ptr<Mesh>& SharedMesh(Kind kind, MeshData (*make)(Kind)) {
    // Each Kind type has its own map, which keeps its meshes until the program ends. `make` runs
    // only when a kind is first asked for. Entries of a std::map do not move, so the returned
    // reference stays valid as others are added.
    static std::map<Kind, std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<Mesh>& mesh = meshes[kind];
    if (!mesh) mesh = Mesh::Create(make(kind));
    return mesh;
}

}  // namespace

void AddTree(Scenery& scenery, Tree tree, Vec3 position, float scale, Tier tier) {
    RandomStream& random = scenery.random;
    const Color tint{random.Range(0.85f, 1.f), random.Range(0.92f, 1.f), random.Range(0.85f, 1.f)};
    const Place place{position, random.Range(0.f, 360.f)};
    scenery.Put(tier, SharedMesh(tree, MakeTree), place, scale * random.Range(0.9f, 1.15f), tint);
    // Only trees inside Grounds get a solid. It follows `scale` without the random factor: 1.5
    // gives 0.6 by 6 by 0.6 m.
    if (Grounds.Contains(position)) scenery.AddSolid({position}, Vec3{0.4f, 4.f, 0.4f} * scale);
}

void ScatterTrees(Scenery& scenery, const Plot& plot, int count, std::span<const Tree> kinds,
                  const std::function<bool(Vec3)>& accept) {
    RandomStream& random = scenery.random;
    // `count` is the number of tries, not of trees: a refused point is not replaced, so crowded
    // plots end up with fewer.
    for (int i = 0; i < count; ++i) {
        const Vec3 point = plot.min() + Vec3{random.Value() * plot.size.x, 0.f, random.Value() * plot.size.y};
        if (!accept(point) || !scenery.HasRoom(point, 6.f)) continue;
        const Tree kind = random.Pick(kinds);
        AddTree(scenery, kind, point, random.Range(1.2f, 1.8f), Tier::Woods);
    }
}

void AddFixture(Scenery& scenery, Fixture fixture, const Place& place, Color tint) {
    // Relies on the order of the enum: a new kind placed before Signal counts as a post and gets a
    // solid.
    const bool isPost = fixture <= Fixture::Signal || fixture == Fixture::Floodlight;
    scenery.Put(isPost ? Tier::Furniture : Tier::Detail, SharedMesh(fixture, MakeFixture), place, 1.f, tint);
    if (isPost) scenery.AddSolid(place, {0.25f, 4.f, 0.25f});
}

void AddBunting(Scenery& scenery, Vec3 from, Vec3 to) {
    constexpr Color Flags[] = {Palette::Red,   Palette::Yellow, Palette::Teal,
                               Palette::White, Palette::Orange, Palette::Blue};
    const float span = Distance(from, to);
    // A span under about 0.47 m gives 0, so the loop does not run and the division in `hanging` is
    // never reached.
    const int count = RoundToInt(span / 0.95f);
    const auto hanging = [&](int i) {
        const float share = float(i) / float(count);
        // The sag is a parabola, zero at both ends and deepest in the middle at 0.055 of the span:
        // 19 m carries 20 flags and sags 1.05 m.
        return Lerp(from, to, share) + Axis::Down * span * 0.22f * share * (1.f - share);
    };
    MeshBuilder& m = scenery.Near(Lerp(from, to, 0.5f), Tier::Detail);
    for (int i = 0; i < count; ++i) {
        const Vec3 tip = Lerp(hanging(i), hanging(i + 1), 0.5f) + Axis::Down * 0.8f;
        // Each flag is drawn twice with opposite winding, so it shows from both sides.
        m.Tint(Glowing(Flags[i % std::size(Flags)].Shaded(0.85f)))
            .Triangle(hanging(i), hanging(i + 1), tip)
            .Triangle(hanging(i + 1), hanging(i), tip);
    }
}

void AddBillboard(Scenery& scenery, Surface picture, const Place& place, float width, float legs) {
    MeshBuilder m;
    const Vec2 size{width, width * 0.5f};
    // One leg and one picture are enough here: the half turn adds the other leg and a second
    // picture, 0.1 m behind the first and facing the other way.
    m.Around(Axis::Up, 2, [&] {
        AddPost(m.Tint(Ironwork), {width * 0.5f, 0.f, 0.f}, {width * 0.5f, legs + size.y, 0.f}, 0.35f, 0.3f);
        m.Tint(Glowing(Colors::White.Shaded(0.86f))).Card({0.f, legs + size.y * 0.5f, -0.05f}, size, Tiled(picture));
    });
    scenery.Put(Tier::Mass, Mesh::Create(std::move(m.Data())), place);
    // A board placed higher than this, such as one on a roof, gets no solids for its legs.
    if (place.position.y > 1.f) return;
    // The solids end at the lower edge of the picture, so only the legs block the way.
    for (const float side : {-0.5f, 0.5f})
        scenery.AddSolid({place.ToWorld({width * side, 0.f, 0.f})}, {0.5f, legs, 0.5f});
}

}  // namespace Content::City
