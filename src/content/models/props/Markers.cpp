/*
 * Builds the road gates, the beacons over ride-in zones and the badges. A gate is assembled from a
 * plain builder for its frame and a second one for its sign, which needs the lettering material;
 * the result is kept by gate and width. GateSolids takes its boxes from the same LegOffset and
 * Banner that place the visible parts, so a change there moves both. A beacon joins a ground zone
 * and a shaft of nested tubes in one builder under one shared material. Beacons and badges are
 * built anew at each call.
 */
#include <map>

#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/Painter.h"
#include "content/models/props/PropModels.h"

// What shows a rider where to go: gates, zones, beacons and badges.

namespace Content {
namespace {

using namespace Palette;

constexpr float clearance = 5.5f;          ///< metres below a gate's banner
constexpr float bannerHeight = 1.9f;       ///< metres
constexpr float legThickness = 1.f;        ///< metres, along and across the road
constexpr float gateDrawDistance = 450.f;  ///< metres
// Three rows of these fill the banner's height.
constexpr float square = bannerHeight / 3.f;

struct GateStyle {
    const char* word;
    Color color;
};

GateStyle StyleOf(Gate gate) {
    switch (gate) {
        case Gate::Start: return {"START", Green};
        case Gate::Checkpoint: return {"CHECKPOINT", Blue};
        case Gate::Finish: return {"FINISH", Orange};
    }
    // Reached just for a value outside the three gates, and then the word is null.
    return {};
}

const std::shared_ptr<Material>& Lettering(Gate gate) {
    static std::map<Gate, std::shared_ptr<Material>> materials;
    // A new key yields a null pointer here, which the next line fills in. Map entries don't move,
    // so the reference handed out stays good when other gates are added.
    std::shared_ptr<Material>& material = materials[gate];
    if (!material) {
        material = Material::Unlit({}, Painter::Lazy(512, 128, [style = StyleOf(gate)](Painter& p) {
                                       p.VerticalGradient({}, p.size(), style.color.Shaded(0.75f), style.color);
                                       // A darker copy, 3 to the right and 4 down, serves as the
                                       // shadow and so has to be drawn before the white word.
                                       p.Text(style.word, p.size() / 2.f + Vec2(3.f, -4.f), 78.f,
                                              style.color.Shaded(0.4f), 470.f);
                                       p.Text(style.word, p.size() / 2.f, 78.f, Colors::White, 470.f);
                                       // The chequers beside the word share its draw call by reading this white corner.
                                       p.Box({}, Vec2(1.f), Colors::White);
                                   }));
    }
    return material;
}

/// An upright board of squares about the origin, as near to `width` as whole columns allow.
void Chequers(MeshBuilder& m, float width, int rows, float side, Color dark) {
    // Columns are stretched or squeezed to end exactly at the width: 12 across with a side of 0.9
    // gives 13 columns of about 0.923. At least one is drawn, however narrow the board.
    const int columns = std::max(RoundToInt(width / side), 1);
    const Vec2 cell(width / float(columns), side);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 centre = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.f) * cell;
            // The empty UV rectangle puts the card's corners on the texture's origin, the white
            // corner that Lettering paints, so the tint shows unchanged.
            m.Tint((column + row) % 2 == 0 ? White : dark).Card({centre, 0.f}, cell, {{}, {}});
        }
    }
}

void GateLeg(MeshBuilder& m, float x, Color color) {
    const auto placed = m.At({x, 0.f, 0.f});
    m.Use(Finish::Matte, color).Box({0.f, 0.8f, 0.f}, {legThickness, 1.6f, legThickness}, 0.1f);
    // Slightly wider than the foot, so that the white band stands 0.01 proud of it on each side.
    m.Tint(White).Box({0.f, 1.05f, 0.f}, {1.02f, 0.3f, 1.02f}, 0.1f);
    // One corner post and one zigzag brace, repeated by quarter turns, make the four sides of the
    // lattice.
    m.Tint(Alloy).Around(Axis::Up, 4, [&] {
        m.Rod({0.36f, 1.6f, 0.36f}, {0.36f, clearance, 0.36f}, 0.07f, 4);
        m.Tube({{-0.36f, 1.6f, 0.36f},
                {0.36f, 2.6f, 0.36f},
                {-0.36f, 3.6f, 0.36f},
                {0.36f, 4.6f, 0.36f},
                {-0.36f, clearance, 0.36f}},
               0.05f, 3);
    });
    const float top = clearance + bannerHeight;
    m.Rod({0.f, top, 0.f}, {0.f, top + 2.f, 0.f}, 0.04f, 4);
    const auto flag = m.At({0.f, top + 1.55f, 0.f});
    m.Tint(color).Extrude({{0.f, 0.42f}, {1.5f, 0.f}, {0.f, -0.42f}}, 0.03f);
}

float LegOffset(float width) {
    // Puts the leg's inner face at the edge of the road: for a width of 12 the leg is centred on
    // 6.5 and runs from 6 to 7.
    return width / 2.f + legThickness / 2.f;
}

Bounds Banner(float width) {
    const Vec3 middle(0.f, clearance + bannerHeight / 2.f, 0.f);
    // The 2 covers both legs, and the 0.3 leaves a border of 0.15 around the chequers.
    const Vec3 size{width + 2.f + 0.3f, bannerHeight + 0.3f, 1.f};
    return {middle - size / 2.f, middle + size / 2.f};
}

Model BuildGate(Gate gate, float width) {
    const Color color = StyleOf(gate).color;
    // The sign keeps the 4 to 1 shape of its 512 by 128 texture. It is 7.6 wide at most and
    // shrinks on a narrow road: a width of 4 gives a span of 6 and a sign of 5.6 by 1.4.
    const float span = width + 2.f, signWidth = std::min(bannerHeight * 4.f, span - 0.4f);
    const Vec3 middle = Banner(width).center();
    MeshBuilder m, sign;
    m.Mirrored([&] { GateLeg(m, LegOffset(width), color); });
    m.Use(Finish::Matte, Charcoal).Box(middle, Banner(width).size(), 0.08f);
    sign.Around(Axis::Up, 2, [&] {
        // The panel's face is 0.5 from its middle, so the chequers float 0.03 before it. The sign
        // box reaches 0.12 further out and hides those behind the word.
        const auto face = sign.At(middle - Vec3(0.f, 0.f, 0.53f));
        sign.Box({0.f, 0.f, -0.05f}, {signWidth, signWidth / 4.f, 0.14f});
        Chequers(sign, span, 3, square, gate == Gate::Checkpoint ? color : Ink);
    });
    if (gate != Gate::Checkpoint) {
        // The quarter turn lays the upright board flat, 0.03 above the road so that the two
        // surfaces don't coincide.
        const auto road = m.At({0.f, 0.03f, 0.f}, {90.f, 0.f, 0.f});
        Chequers(m, width, 3, 0.9f, Ink);
    }
    return Model(m).Add({sign, Lettering(gate)}).DrawWithin(gateDrawDistance);
}

/// Coloured air: blended rather than added, so that it shows against a bright sky too.
const std::shared_ptr<Material>& Veil() {
    static const std::shared_ptr<Material> material = [] {
        auto veil = Material::Transparent();
        veil->hazy = false;
        return veil;
    }();
    return material;
}

/// An open tube that fades out toward its top.
MeshBuilder Curtain(Color color, float radius, float bottom, float top, int segments) {
    // A builder of its own confines the fade to this tube; what a caller adds afterwards keeps its
    // full strength.
    MeshBuilder m;
    m.Use(Finish::Beam, color)
        .Revolve({{radius, bottom}, {radius, top}}, segments)
        .FadeUpward(Finish::Beam, bottom, top);
    return m;
}

MeshBuilder Zone(Color color, float radius) {
    constexpr int segments = 32;
    constexpr float lift = 0.13f;  // clears a pavement
    MeshBuilder m = Curtain(color.WithAlpha(0.5f), radius, 0.f, 1.3f, segments);
    m.Use(Finish::Beam, color).Revolve({{radius, lift}, {radius - 0.4f, lift}}, segments);
    m.Tint(color.WithAlpha(0.2f)).Revolve({{radius - 0.4f, lift}, {0.f, lift}}, segments);
    m.Tint(Colors::White.WithAlpha(0.85f)).Around(Axis::Up, 8, [&] {
        // The arrows point inward, as the tip has the smaller z. A radius of 4 puts their base at
        // 3.12 and their tip near 2.5; above a radius of about 5.4 the size stays at 0.7.
        const float z = radius * 0.78f, y = lift + 0.02f, size = std::min(radius * 0.13f, 0.7f);
        m.Triangle({-size, y, z}, {size, y, z}, {0.f, y, z - size * 1.2f});
    });
    return m;
}

}  // namespace

const Model& GetGateModel(Gate gate, float width) {
    static std::map<std::pair<Gate, float>, Model> built;
    // The width is compared exactly, so two that differ by a rounding error are built and kept as
    // two models. An entry without pieces marks a gate not yet built.
    Model& model = built[{gate, width}];
    if (model.pieces.empty()) model = BuildGate(gate, width);
    return model;
}

std::array<Bounds, 3> GateSolids(float width) {
    const auto leg = [](float x) {
        // No height here, so that a leg's box runs from the ground to exactly the clearance.
        const Vec3 half{legThickness / 2.f, 0.f, legThickness / 2.f};
        return Bounds{Vec3{x, 0.f, 0.f} - half, Vec3{x, clearance, 0.f} + half};
    };
    return {leg(-LegOffset(width)), leg(LegOffset(width)), Banner(width)};
}

Model BeaconModel(Color color, float radius) {
    // The shaft starts above the badge that floats over the zone.
    constexpr float foot = 8.f, shoulder = 13.f, top = 170.f;
    MeshBuilder m = Zone(color, radius);
    // Sleeves within sleeves give it a soft edge and a bright core.
    for (const auto& [girth, shade] : {std::pair{2.f, color.WithAlpha(0.16f)},
                                       {1.2f, color.WithAlpha(0.3f)},
                                       {0.4f, Lerp(color, Colors::White, 0.7f).WithAlpha(0.55f)}}) {
        m.Add(Curtain(shade, girth, shoulder, top, 8));
        // A cone from a point at the foot up to the sleeve's girth closes the lower end of the
        // tube.
        m.Use(Finish::Beam, shade).Revolve({{0.f, foot}, {girth, shoulder}}, 8);
    }
    return {m, Veil()};
}

Model BadgeModel(Color color, std::string_view icon) {
    constexpr float radius = 1.5f;
    MeshBuilder m;
    m.Around(Axis::Up, 2, [&] {
        Points face;
        for (const Vec2& p : Circle(radius, 24)) face.emplace_back(p, -0.14f);
        m.Polygon(face, Axis::Back);
    });
    m.Rod({0.f, 0.f, -0.13f}, {0.f, 0.f, 0.13f}, radius, 24);
    // Turning the sign of x with z keeps the icon from reading mirrored on the back. At x 1.5 the
    // front gets u 1 and the back gets u 0.
    m.MapUv(Finish::Matte, [](Vec3 p) { return Vec2(-p.x * Sign(p.z), p.y) / (2.f * radius) + 0.5f; });
    // The icon's name is copied into a string because painting may happen after the caller's view
    // has ended.
    const auto paint = [color, name = std::string(icon)](Painter& p) {
        const Vec2 centre = p.size() / 2.f;
        // The upper disc is smaller and raised by 4, which leaves 12 pixels of the dark one
        // showing below and 4 above. Outside both, white remains as the rim.
        p.Fill(White).Disc(centre, 114.f, color.Shaded(0.72f)).Disc(centre + Vec2(0.f, 4.f), 106.f, color);
        p.Icon(name, centre + Vec2(2.f, -4.f), 160.f, color.Shaded(0.5f)).Icon(name, centre, 160.f, Colors::White);
    };
    return {m, Material::Unlit({}, Painter::Lazy(256, 256, paint))};
}

}  // namespace Content
