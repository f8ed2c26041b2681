/*
 * Draws the small props from primitive shapes and keeps the finished models. Draw picks the
 * function for a prop, which fills a list of builders: one for a prop that stays whole, several
 * for one that breaks up. At the first request Built merges that list into the whole model and, if
 * there are several, also turns each into a model of its own. Both getters read that one cache.
 * Pieces are drawn in the prop's own axes, so together they line up with the whole.
 */
#include "content/models/props/PropModels.h"

#include <map>

#include "content/models/kit/MeshBuilder.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float drawDistance = 170.f;  ///< metres

/// A prop, a builder for each piece that it breaks into.
using Pieces = std::vector<MeshBuilder>;

/// A unit tall, about its centre.
void DollarSign(MeshBuilder& m) {
    Points s;
    // This arc ends at the origin, 0.18 below its centre. The next one starts at 40 degrees and
    // not at the top, so the tube runs on through the middle without a doubled point.
    for (const Vec2& p : Arc({0.f, 0.18f}, 0.18f, 20.f, 270.f, 5)) s.emplace_back(p.x * 1.2f, p.y, 0.f);
    for (const Vec2& p : Arc({0.f, -0.18f}, 0.18f, 40.f, -160.f, 4)) s.emplace_back(p.x * 1.2f, p.y, 0.f);
    m.Tube(s, 0.085f, 4).Box({}, {0.09f, 1.f, 0.11f});
}

/// Runs `shapes` for the face toward -z and again for the one behind.
void BothFaces(MeshBuilder& m, const std::function<void()>& shapes) {
    // The second run is a half turn and not a mirror image, so signs and lettering read correctly
    // from behind. Shapes therefore go at negative z.
    m.Around(Axis::Up, 2, shapes);
}

/// Stripes a turned shape: each span of `profile` takes the next of `colors`.
void Banded(MeshBuilder& m, const Outline& profile, std::initializer_list<Color> colors, int segments) {
    // Needs one colour fewer than the profile has points, since nothing checks the index into
    // `colors`. The vertices go straight into the builder's data, past any placement set with At.
    std::vector<Vertex>& vertices = m.Data(Finish::Glossy).vertices;
    MeshBuilder whole;
    // Smoothed as one surface before it is cut up, so the normals run on across the bands.
    const MeshData& smooth = whole.Smooth(45.f).Revolve(profile, segments).Data();
    // Each triangle gets corners of its own, so that the bands keep sharp edges on a smooth surface.
    for (size_t i = 0; i < smooth.indices.size(); i += 3) {
        float along = 0.f;
        // The mean of the corners falls inside a span, where a single corner would lie on its
        // border. This counts on v rising evenly from point to point: with the cone's 5 points,
        // corners at 0.25, 0.25 and 0.5 average 0.333, times 4 is 1.33, and so colour 1.
        for (size_t corner = i; corner < i + 3; ++corner) along += smooth.vertices[smooth.indices[corner]].uv.y / 3.f;
        for (size_t corner = i; corner < i + 3; ++corner) {
            // Taken before the push, so the index is that of the vertex added next.
            m.Data(Finish::Glossy).indices.push_back(uint32_t(vertices.size()));
            vertices.push_back(smooth.vertices[smooth.indices[corner]]);
            vertices.back().color = colors.begin()[size_t(along * float(profile.size() - 1))];
        }
    }
}

void Cash(MeshBuilder& m) {
    const auto tilted = m.At({}, {0.f, 0.f, 12.f});
    m.Use(Finish::Glow, Color::Hex(0xB4DDA6)).Box({}, {1.04f, 0.52f, 0.22f});
    m.Tint(Yellow.Shaded(0.85f)).Box({}, {0.3f, 0.6f, 0.29f});
    BothFaces(m, [&] {
        // The layers step outward so that none shares a depth with another: the cover ends at
        // 0.135, the print lies at 0.137, the strap's box ends at 0.145, its card lies at 0.147
        // and the sign is centred on 0.15.
        m.Use(Finish::Glow, Color::Hex(0x2FB84E)).Box({0.f, 0.f, -0.12f}, {1.1f, 0.57f, 0.03f});
        m.Tint(Color::Hex(0x7BE67C)).Card({0.f, 0.f, -0.137f}, {0.96f, 0.43f});
        m.Tint(Yellow).Card({0.f, 0.f, -0.147f}, {0.3f, 0.6f});
        const auto sign = m.At({0.f, 0.f, -0.15f}, {}, {0.44f, 0.44f, 0.2f});
        DollarSign(m.Tint(Color::Hex(0x14702E)));
    });
}

void Nitro(MeshBuilder& m) {
    constexpr Color blue = Color::Hex(0x1E8CFF);
    // Built upright in a builder of its own, because Banded ignores placements. The tilt then
    // takes effect when the finished bottle is added.
    MeshBuilder bottle;
    Banded(bottle,
           {{0.f, -0.62f},
            {0.2f, -0.62f},
            {0.26f, -0.55f},
            {0.26f, -0.36f},
            {0.26f, 0.12f},
            {0.26f, 0.24f},
            {0.2f, 0.38f},
            {0.08f, 0.45f},
            {0.08f, 0.56f}},
           {blue, blue, blue, White, blue, blue, blue, Alloy}, 12);
    bottle.Use(Finish::Glossy, Red).Rod({0.f, 0.56f, 0.f}, {0.f, 0.63f, 0.f}, 0.15f, 8);
    bottle.Tint(Gold).Rod({0.f, 0.5f, 0.f}, {0.2f, 0.5f, 0.f}, 0.04f, 6);
    bottle.Around(Axis::Up, 3, [&] {
        const auto label = bottle.At({0.f, -0.12f, -0.25f});
        bottle.Tint(Orange).Extrude(
            {{0.06f, 0.21f}, {-0.11f, -0.03f}, {-0.01f, -0.03f}, {-0.06f, -0.21f}, {0.11f, 0.05f}, {0.01f, 0.05f}},
            0.04f);
    });
    const auto tilted = m.At({}, {0.f, 0.f, -18.f});
    m.Add(bottle);
}

void Barrel(Pieces& pieces, Color body, Color band, bool warning) {
    constexpr float radius = 0.335f;
    // The two lids come first, which lets the line after the loop reach the upper one through
    // back(). A reference from emplace_back must not be used after the next one, as the vector may
    // move its builders.
    for (const float y : {0.f, 0.96f})
        pieces.emplace_back()
            .Use(Finish::Glossy, body.Shaded(0.8f))
            .Rod({0.f, y, 0.f}, {0.f, y + 0.04f, 0.f}, radius + 0.015f, 12);
    pieces.back().Tint(Alloy).Prism(Circle(0.06f, 5), 1.f, 1.015f);
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        MeshBuilder& m = pieces.emplace_back();
        // A stave's middle lies at 45 degrees of its own arc. Taking 45 off the yaw turns the
        // middles, and with them the labels, to 0, 90, 180 and 270 degrees.
        const auto turned = m.At({}, {0.f, yaw - 45.f, 0.f});
        const auto stave = [&](Color color, float bottom, float top, float outer) {
            // Three segments over 90 degrees match the 12 sides of the lids.
            m.Use(Finish::Glossy, color)
                .Revolve({{radius - 0.03f, (bottom + top) / 2.f}, {outer, bottom}, {outer, top}}, 3, 90.f);
        };
        stave(body, 0.03f, 0.33f, radius);
        stave(band, 0.33f, 0.67f, radius + 0.012f);
        stave(body, 0.67f, 0.97f, radius);
        if (!warning) continue;
        // Rests on the middle one of the stave's three flat facets. That facet of the band lies at
        // 0.347 times the cosine of 15 degrees, about 0.335 from the axis, so at 0.343 the label
        // clears it, and its half width of 0.085 stays within the facet's 0.09.
        const auto label = m.At(Euler(0.f, 45.f, 0.f) * Vec3(0.f, 0.5f, radius + 0.008f), {0.f, 45.f, 0.f});
        m.Tint(Ink).Polygon({{0.f, -0.13f, 0.f},
                             {0.085f, -0.07f, 0.f},
                             {0.075f, 0.05f, 0.f},
                             {0.04f, 0.f, 0.f},
                             {0.f, 0.14f, 0.f},
                             {-0.04f, 0.03f, 0.f},
                             {-0.085f, -0.07f, 0.f}},
                            Axis::Forward);
    }
}

/// Six sides, each drawn by `side` as the one toward -z of a cube about the origin.
void Cube(Pieces& pieces, float size, const std::function<void(MeshBuilder&, bool upright)>& side) {
    // Pitch and yaw: four upright sides, then the top and bottom. A pitch of zero is what marks a
    // side as upright.
    for (const Vec2& turn : {Vec2(0.f, 0.f), {0.f, 90.f}, {0.f, 180.f}, {0.f, 270.f}, {90.f, 0.f}, {-90.f, 0.f}}) {
        MeshBuilder& m = pieces.emplace_back();
        // Turns the side about the cube's centre, which is raised by half the size to stand the
        // cube on its origin.
        const auto placed = m.At({0.f, size / 2.f, 0.f}, {turn, 0.f});
        side(m, turn.x == 0.f);
    }
}

void CrateSide(MeshBuilder& m, bool upright) {
    m.Tint(Wood.Shaded(0.8f)).Box({0.f, 0.f, -0.44f}, {0.92f, 0.92f, 0.04f}).Tint(Leather);
    for (const float x : {-0.22f, 0.f, 0.22f}) m.Card({x, 0.f, -0.462f}, {0.015f, 0.9f});
    // The frame belongs to the four upright sides; on the top and bottom it would be drawn a
    // second time along the same edges.
    if (!upright) return;
    // One post for each side is enough, since the four turns bring it to the four corners.
    m.Tint(Wood.Shaded(1.1f)).Box({-0.435f, 0.f, -0.435f}, {0.13f, 1.f, 0.13f});
    // 0.74 is the gap between two posts, whose inner faces lie at 0.37 from the middle.
    for (const float y : {-0.435f, 0.435f}) m.Box({0.f, y, -0.465f}, {0.74f, 0.13f, 0.07f});
    m.Tint(Wood).Beam({-0.38f, -0.38f, -0.47f}, {0.38f, 0.38f, -0.47f}, {0.04f, 0.12f});
}

void CartonSide(MeshBuilder& m, bool upright) {
    // At 0.798 the panel's edges end at 0.399, just behind the neighbouring panel's face at 0.4.
    m.Tint(Color::Hex(0xD2A566)).Box({0.f, 0.f, -0.39f}, {0.798f, 0.798f, 0.02f});
    // The tape runs the full 0.8 across the top and bottom, and on an upright side hangs from the
    // upper edge at 0.4 down to 0.18.
    m.Tint(Cream).Card({0.f, upright ? 0.29f : 0.f, -0.403f}, {0.12f, upright ? 0.22f : 0.8f});
    if (!upright) return;
    m.Tint(White).Card({0.18f, -0.2f, -0.403f}, {0.26f, 0.18f});
    m.Tint(Red)
        .Triangle({-0.3f, -0.16f, -0.403f}, {-0.22f, -0.04f, -0.403f}, {-0.14f, -0.16f, -0.403f})
        .Card({-0.22f, -0.23f, -0.403f}, {0.06f, 0.14f});
}

void Cone(MeshBuilder& m) {
    // Starts at 0.04, inside the base that reaches up to 0.05, so no gap shows between them.
    Banded(m, {{0.19f, 0.04f}, {0.135f, 0.3f}, {0.095f, 0.48f}, {0.035f, 0.75f}, {0.f, 0.75f}},
           {Orange, White, Orange, Ink}, 10);
    m.Use(Finish::Glossy, Orange.Shaded(0.8f)).Box({0.f, 0.025f, 0.f}, {0.5f, 0.05f, 0.5f});
}

/// Slanted stripes on both faces of a board about `centre`.
void HazardStripes(MeshBuilder& m, Vec3 centre, Vec3 size) {
    const auto placed = m.At(centre);
    // The stripes lie 0.004 before the board. The height must be above zero, as it sets the step
    // by which the loop below moves on.
    const float h = size.y / 2.f, z = -size.z / 2.f - 0.004f, step = size.y * 0.9f;
    BothFaces(m, [&] {
        // Stops before a stripe whose far corner would pass the board's end. A board of 2.4 by
        // 0.24 has a step of 0.216, so stripes start at about -1.135 and every 0.432 after that:
        // five fit, and the last ends near 1.025.
        for (float x = -size.x / 2.f + step * 0.3f; x + 2.f * step < size.x / 2.f; x += 2.f * step)
            m.Quad({x, -h, z}, {x + step, h, z}, {x + 2.f * step, h, z}, {x + step, -h, z});
    });
}

void Barrier(Pieces& pieces) {
    for (const float y : {0.48f, 0.86f}) {
        MeshBuilder& m = pieces.emplace_back();
        // The board is drawn and the tint set to red before the call, since HazardStripes paints
        // in whatever colour the builder holds.
        HazardStripes(m.Tint(White).Box({0.f, y, 0.f}, {2.4f, 0.24f, 0.05f}).Tint(Red), {0.f, y, 0.f},
                      {2.4f, 0.24f, 0.05f});
    }
    for (const float x : {-1.f, 1.f}) {
        MeshBuilder& m = pieces.emplace_back();
        // The two beams lean together, from 0.32 either side at the ground to 0.04 at the top, and
        // break off as one leg.
        for (const float z : {-1.f, 1.f}) m.Tint(Steel).Beam({x, 0.f, z * 0.32f}, {x, 1.f, z * 0.04f}, {0.07f, 0.05f});
        m.Tint(AmberLight).Rod({x, 1.04f, -0.04f}, {x, 1.04f, 0.04f}, 0.08f, 8);
    }
}

void ConcreteBlock(MeshBuilder& m) {
    HazardStripes(m.Tint(Ink), {0.f, 0.68f, 0.f}, {3.f, 0.3f, 0.29f});
    // The concrete tapers from 0.14 to 0.12 over this height, so a panel with a half depth of
    // 0.145 stands out of it on both sides. The stripes lie another 0.004 further out.
    m.Tint(Yellow).Box({0.f, 0.68f, 0.f}, {2.9f, 0.3f, 0.29f});
    m.Tint(Concrete).Slab({{1.5f, 0.f, -0.3f},
                           {1.5f, 0.16f, -0.3f},
                           {1.5f, 0.42f, -0.14f},
                           {1.5f, 0.9f, -0.12f},
                           {1.5f, 0.9f, 0.12f},
                           {1.5f, 0.42f, 0.14f},
                           {1.5f, 0.16f, 0.3f},
                           {1.5f, 0.f, 0.3f}});
}

void TyreStack(MeshBuilder& m) {
    float y = 0.f;
    for (const Color color : {Rubber, Red, White, Rubber}) {
        // The profile ends on its first point to close the ring. The top and bottom edges share
        // the radius 0.38, so each tyre rests on the one below.
        m.Tint(color).Revolve({{0.25f, y + 0.24f},
                               {0.38f, y},
                               {0.45f, y + 0.06f},
                               {0.45f, y + 0.19f},
                               {0.38f, y + 0.25f},
                               {0.25f, y + 0.24f}},
                              10);
        y += 0.25f;
    }
}

void BowlingPin(MeshBuilder& m) {
    // The red spans are the sixth and the eighth, from 1.46 to 1.58 and from 1.68 to 1.8: two
    // rings around the neck.
    Banded(m,
           {{0.f, 0.f},
            {0.19f, 0.f},
            {0.33f, 0.38f},
            {0.375f, 0.75f},
            {0.31f, 1.12f},
            {0.185f, 1.46f},
            {0.155f, 1.58f},
            {0.145f, 1.68f},
            {0.15f, 1.8f},
            {0.2f, 2.1f},
            {0.15f, 2.32f},
            {0.f, 2.4f}},
           {White, White, White, White, White, Red, White, Red, White, White, White}, 12);
}

void TurnSign(MeshBuilder& m) {
    m.Tint(Ink).Box({0.f, 1.45f, 0.f}, {4.f, 1.5f, 0.14f}, 0.04f);
    // The legs reach 0.72, a little into the board, whose lower edge is at 0.7.
    m.Mirrored([&] { m.Tint(Steel).Box({1.5f, 0.36f, 0.f}, {0.12f, 0.72f, 0.12f}); });
    for (const float x : {-1.2f, 0.f, 1.2f}) {
        const auto placed = m.At({x, 1.45f, 0.f});
        // A single shape of 0.17 goes right through the board of 0.14 and shows on both sides.
        // BothFaces would turn the rear chevrons round to point at -x.
        m.Use(Finish::Glow, Yellow)
            .Extrude({{-0.5f, 0.58f}, {-0.02f, 0.58f}, {0.55f, 0.f}, {-0.02f, -0.58f}, {-0.5f, -0.58f}, {0.07f, 0.f}},
                     0.17f);
    }
}

void SpeedTrap(MeshBuilder& m) {
    m.Use(Finish::Glossy, Steel).Box({0.f, 0.2f, 0.f}, {0.5f, 0.4f, 0.5f}, 0.06f);
    m.Tube(Rounded({{0.f, 0.f, 0.f}, {0.f, 4.9f, 0.f}, {-3.f, 4.9f, 0.f}}, 0.6f), 0.11f, 8);
    m.Tint(Yellow).Box({-2.5f, 4.3f, 0.f}, {1.1f, 1.f, 0.9f}, 0.1f);
    {
        // The braces end this placement before the sign on the mast is drawn, which is measured
        // from the prop's origin.
        const auto camera = m.At({-2.5f, 4.3f, 0.f});
        BothFaces(m, [&] {
            m.Use(Finish::Glossy, Ink).Rod({-0.18f, -0.05f, -0.4f}, {-0.18f, -0.05f, -0.58f}, 0.26f, 10);
            // Ends 0.01 beyond the dark barrel around it, so the lit lens isn't hidden inside.
            m.Use(Finish::Glow, CyanLight).Rod({-0.18f, -0.05f, -0.5f}, {-0.18f, -0.05f, -0.59f}, 0.12f, 8);
            m.Tint(RedLight).Card({0.28f, 0.22f, -0.46f}, {0.24f, 0.2f});
        });
    }
    // From here on the inner parts are deeper than those around them, with half depths of 0.13,
    // 0.14, 0.15 and 0.16. One set of shapes thus shows on both faces of the sign.
    m.Use(Finish::Glossy, Red).Rod({0.f, 2.7f, -0.13f}, {0.f, 2.7f, 0.13f}, 0.6f, 16);
    m.Tint(White).Rod({0.f, 2.7f, -0.14f}, {0.f, 2.7f, 0.14f}, 0.45f, 16);
    m.Tint(Ink).Box({0.f, 2.68f, 0.f}, {0.54f, 0.34f, 0.3f}).Box({0.f, 2.88f, 0.f}, {0.2f, 0.1f, 0.3f});
    m.Tint(White).Rod({0.f, 2.68f, -0.16f}, {0.f, 2.68f, 0.16f}, 0.11f, 8);
}

Pieces Draw(Prop prop) {
    // Stays empty for a value outside the enum, which Built would then keep as an empty model.
    Pieces pieces;
    switch (prop) {
        case Prop::Cash: Cash(pieces.emplace_back()); break;
        case Prop::Nitro: Nitro(pieces.emplace_back()); break;
        case Prop::Barrel: Barrel(pieces, Blue, White, false); break;
        case Prop::ExplosiveBarrel: Barrel(pieces, Red, Yellow, true); break;
        case Prop::Crate: Cube(pieces, 1.f, CrateSide); break;
        case Prop::Carton: Cube(pieces, 0.8f, CartonSide); break;
        case Prop::Cone: Cone(pieces.emplace_back()); break;
        case Prop::Barrier: Barrier(pieces); break;
        case Prop::ConcreteBlock: ConcreteBlock(pieces.emplace_back()); break;
        case Prop::TyreStack: TyreStack(pieces.emplace_back()); break;
        case Prop::BowlingPin: BowlingPin(pieces.emplace_back()); break;
        case Prop::TurnSign: TurnSign(pieces.emplace_back()); break;
        case Prop::SpeedTrap: SpeedTrap(pieces.emplace_back()); break;
    }
    return pieces;
}

struct BuiltProp {
    Model whole;
    std::vector<Model> pieces;
};

const BuiltProp& Built(Prop prop) {
    static std::map<Prop, BuiltProp> built;
    // Map entries keep their place, so references returned for one prop outlast the building of
    // others.
    const auto [entry, isNew] = built.try_emplace(prop);
    if (isNew) {
        const Pieces pieces = Draw(prop);
        MeshBuilder whole;
        for (const MeshBuilder& piece : pieces) {
            whole.Add(piece);
            // A lone piece would just repeat the whole, so the list stays empty and tells callers
            // that the prop doesn't break.
            if (pieces.size() > 1) entry->second.pieces.emplace_back(piece);
        }
        // The draw distance is set on the whole model and not on the pieces.
        entry->second.whole = Model(whole).DrawWithin(drawDistance);
    }
    return entry->second;
}

}  // namespace

const Model& GetPropModel(Prop prop) {
    return Built(prop).whole;
}

const std::vector<Model>& GetPropPieces(Prop prop) {
    return Built(prop).pieces;
}

}  // namespace Content
