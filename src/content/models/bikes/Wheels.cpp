#include "content/models/bikes/Wheels.h"

#include "content/models/bikes/BikeModels.h"

// A wheel is drawn lying flat, with its axle along y and its right side up.

namespace Content {
namespace {

using namespace Palette;

constexpr int roundSegments = 28;
constexpr int roughSegments = 12;
constexpr float knobHeight = 0.014f;

// Knobby tyres get a smaller carcass so that the tips of the knobs, not the rubber beneath them,
// reach the wheel radius all styles share.
float CarcassRadius(const WheelStyle& style) {
    return BikeLayout::wheelRadius - (style.knobs ? knobHeight : 0.f);
}

/// Eight bands, on which the tyre textures rely: two of wall, four of tread, two of wall.
void DrawTyre(MeshBuilder& m, const WheelStyle& style) {
    const float half = style.width / 2.f;
    // `height` runs from 0 at the rim to 1 at the crown, and `side` from -1 to 1 across the tyre.
    // Nine such points make the eight bands, and the walls end at height 0.58, where the tyre is
    // widest.
    const auto at = [&](float height, float side) {
        return Vec2(Lerp(style.rimRadius, CarcassRadius(style), height), side * half);
    };
    m.Use(Finish::Tyre).Smooth(70.f);
    m.Revolve({at(0.f, -0.74f), at(0.28f, -0.96f), at(0.58f, -1.f), at(0.88f, -0.62f), at(1.f, 0.f), at(0.88f, 0.62f),
               at(0.58f, 1.f), at(0.28f, 0.96f), at(0.f, 0.74f)},
              roundSegments);
    m.Smooth();
}

/// What is left of the wheel at a distance. Up close it hides inside the tyre and the rim.
void DrawRoughWheel(MeshBuilder& m, const WheelStyle& style) {
    // It is 0.34 of the width to each side against the tyre's 0.5, and 4 mm short of both rim and
    // crown, which keeps it beneath the detailed tyre.
    const float half = style.width * 0.34f, inner = style.rimRadius + 0.004f;
    const float crown = CarcassRadius(style) - 0.004f, shoulder = Lerp(inner, crown, 0.75f);
    m.Use(Finish::Matte, Rubber);
    m.Revolve({{inner, 0.f}, {shoulder, -half}, {crown, 0.f}, {shoulder, half}, {inner, 0.f}}, roughSegments);
    m.Tint(Gunmetal).Rod({0.f, -0.03f, 0.f}, {0.f, 0.03f, 0.f}, style.discRadius * 0.45f, 6);
}

void DrawKnobs(MeshBuilder& m, const WheelStyle& style) {
    const float half = style.width / 2.f, radius = CarcassRadius(style);
    const float shoulder = Lerp(style.rimRadius, radius, 0.78f);
    m.Use(Finish::Matte, Rubber.Shaded(1.15f)).Around(Axis::Up, 20, [&] {
        // The box is centred on the carcass and twice knobHeight tall, so half is sunk and the
        // rest ends exactly at the wheel radius.
        m.Box({0.f, 0.f, radius}, {0.036f, half * 0.8f, knobHeight * 2.f});
        for (const float side : {-1.f, 1.f}) {
            const auto placed =
                m.At({shoulder * 0.156f, side * half * 0.76f, shoulder * 0.988f}, {-side * 45.f, 9.f, 0.f});
            m.Box({}, {0.036f, half * 0.5f, knobHeight * 2.4f});
        }
    });
}

void DrawRim(MeshBuilder& m, const WheelStyle& style) {
    const float r = style.rimRadius, half = style.width * 0.38f;
    m.Use(Finish::Rim)
        .Revolve({{r + 0.005f, -half},
                  {r - 0.012f, -half},
                  {r - 0.03f, 0.f},
                  {r - 0.012f, half},
                  {r + 0.005f, half},
                  {r + 0.005f, -half}},
                 roundSegments);
    // Wire spokes start up to 0.049 from the axle, so they need the wider hub to cover their inner
    // ends.
    m.Rod({0.f, -0.055f, 0.f}, {0.f, 0.055f, 0.f}, style.spokes == Spokes::Wire ? 0.055f : 0.045f, 10);
}

void DrawSpoke(MeshBuilder& m, const WheelStyle& style) {
    // The rim's inner face is 3 cm inside rimRadius at its middle, so spokes that end 2 cm inside
    // it are buried by 1 cm.
    const float r = style.rimRadius - 0.02f;
    switch (style.spokes) {
        case Spokes::Wire:
            // One wire spoke is really a crossing pair, one wire from each end of the hub, so
            // spokeCount counts pairs.
            m.Use(Finish::Metal, Chrome).Rod({0.045f, 0.045f, 0.01f}, {0.f, 0.f, r}, 0.0036f, 3);
            m.Rod({-0.045f, -0.045f, 0.02f}, {0.035f, 0.f, r - 0.003f}, 0.0036f, 3);
            break;
        case Spokes::Straight:
            m.Use(Finish::Rim).Prism({{-0.018f, 0.03f}, {0.018f, 0.03f}, {0.009f, r}, {-0.009f, r}}, -0.014f, 0.014f);
            break;
        case Spokes::Forked:
            m.Use(Finish::Rim)
                .Prism({{-0.016f, 0.03f},
                        {0.016f, 0.03f},
                        {0.011f, r * 0.45f},
                        {0.05f, r - 0.004f},
                        {0.036f, r},
                        {0.f, r * 0.56f},
                        {-0.036f, r},
                        {-0.05f, r - 0.004f},
                        {-0.011f, r * 0.45f}},
                       -0.012f, 0.012f);
            break;
        case Spokes::Swept:
            m.Use(Finish::Rim)
                .Prism({{-0.02f, 0.03f},
                        {0.02f, 0.03f},
                        {0.04f, r * 0.55f},
                        {0.085f, r * 0.93f},
                        {0.04f, r},
                        {0.f, r * 0.6f}},
                       -0.016f, 0.016f);
            break;
    }
}

/// A flat ring on a spider, `offset` along the axle.
void DrawDisc(MeshBuilder& m, float radius, float offset, Color ring, Color spider) {
    // The ring is 6 mm thick at its inner edge and tapers to nothing at the outer one.
    const float inner = radius * 0.72f, low = offset - 0.003f, high = offset + 0.003f;
    m.Use(Finish::Metal, ring).Revolve({{inner, low}, {radius, offset}, {inner, high}, {inner, low}}, 16);
    m.Tint(spider).Around(Axis::Up, 5, [&] { m.Rod({0.f, offset, 0.02f}, {0.025f, offset, inner}, 0.009f, 3); });
}

}  // namespace

Sketch DrawWheel(const WheelStyle& style) {
    Sketch flat;
    MeshBuilder& m = flat.fine;
    DrawRoughWheel(flat.main, style);
    DrawTyre(m, style);
    if (style.knobs) DrawKnobs(m, style);
    DrawRim(m, style);
    m.Around(Axis::Up, style.spokeCount, [&] { DrawSpoke(m, style); });
    DrawDisc(m, style.discRadius, 0.058f, Alloy, Charcoal);
    if (style.twinDiscs) DrawDisc(m, style.discRadius, -0.058f, Alloy, Charcoal);
    // The sprocket has a fixed radius whatever the brake disc's size, and lies further left than
    // the left disc.
    if (style.driven) DrawDisc(m, 0.11f, -0.1f, Steel, Gunmetal);
    // Expressing the sketch in a turned frame takes what pointed up, the wheel's right side, to
    // positive x.
    return flat.RelativeTo({}, Euler(0.f, 0.f, 90.f));
}

}  // namespace Content
