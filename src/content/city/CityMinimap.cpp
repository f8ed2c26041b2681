/*
 * Paints a top-down picture of the city into a square bitmap and pairs it with the stretch of
 * world it covers, once, at the first call. Every shape goes through the same conversion from
 * metres to pixels, so the picture and the profile's bounds agree. The layers are painted in turn
 * and later ones cover earlier ones: land and water, buildings, ramps, side streets, avenues.
 */
#include "content/city/City.h"
#include "content/city/CityScenery.h"
#include "content/city/districts/Districts.h"
#include "content/models/kit/Painter.h"
#include "engine/host/WorkAhead.h"
#include "engine/render/Texture.h"

namespace Content {
namespace {

using namespace City;

constexpr int Pixels = 1536;
// Centred on (55, 50), so x runs from -795 to 905 and z from -800 to 900. It has to stay square,
// because one scale, about 0.9 pixels per metre, serves both axes.
constexpr Plot Shown{Grounds.centre, {1700.f, 1700.f}};
constexpr float PixelsPerMetre = Pixels / Shown.size.x;
constexpr float SmallestShown = 5.f;  ///< metres; lesser solids would only be specks

constexpr Color Land = Color::Hex(0x2B3442);
constexpr Color Green = Color::Hex(0x35604A);
constexpr Color Sea = Color::Hex(0x24577E);
constexpr Color Yard = Color::Hex(0x4A5160);
constexpr Color Sand = Color::Hex(0x8A7D5E);
constexpr Color Building = Color::Hex(0x414C5E);
constexpr Color SideStreetColor = Color::Hex(0xA9B3C2);
constexpr Color AvenueColor = Color::Hex(0xE4E8EE);

// The lowest x and z land on pixel (0, 0), so y in the bitmap grows toward the north; the world's
// origin comes out near (718, 723).
Vec2 ToPixels(Vec3 point) {
    return Vec2{point.x - Shown.min().x, point.z - Shown.min().z} * PixelsPerMetre;
}

void FillPlot(Painter& painter, const Plot& plot, Color color, float cornerRadius = 0.f) {
    painter.Box(ToPixels(plot.min()), plot.size * PixelsPerMetre, color, cornerRadius * PixelsPerMetre);
}

void FillSolid(Painter& painter, const Solid& solid, Color color) {
    std::vector<Vec2> corners;
    for (const Vec3& corner : solid.Footprint()) corners.push_back(ToPixels(corner));
    painter.Polygon(corners, color);
}

void PaintLand(Painter& painter) {
    const float shore = Grounds.min().z;
    FillPlot(painter, TownGround, Land, 140.f);
    FillPlot(painter, {{Shown.centre.x, 0.f, shore - 200.f}, {Shown.size.x + 10.f, 400.f}}, Sea);
    FillPlot(painter, Park, Green);
    FillPlot(painter, Pond, Sea, Pond.size.y * 0.5f);
    for (const Plot& plot : {StuntYard, Showground, Quay, Promenade, Runway}) FillPlot(painter, plot, Yard);
    FillPlot(painter, Beach, Sand);
}

void PaintStreets(Painter& painter, int lanesEachWay, Color color) {
    for (const Streets::Street& street : Network().streets()) {
        if (street.profile.lanesEachWay != lanesEachWay) continue;
        // A street with more than two points may bend, so it is drawn as 16 short lines; a
        // straight one needs a single line.
        const int steps = street.centre.points().size() > 2 ? 16 : 1;
        const auto point = [&](int step) { return ToPixels(street.centre.Position(float(step) / float(steps))); };
        for (int step = 0; step < steps; ++step)
            painter.Line(point(step), point(step + 1), street.profile.width * PixelsPerMetre, color);
    }
}

Bitmap PaintMap() {
    Painter painter(Pixels, Pixels, Green);
    PaintLand(painter);
    for (const Solid& solid : CityScenery().solids)
        if (std::max(solid.size.x, solid.size.z) > SmallestShown)
            FillSolid(painter, {solid.place, solid.size - 1.f}, Building);
    for (const Ramp& ramp : Ramps())
        FillSolid(painter,
                  {{Lerp(ramp.foot.position, ramp.lip(), 0.5f), ramp.foot.yaw}, {ramp.width, 0.f, ramp.length}},
                  Palette::Orange.Shaded(0.8f));
    // The avenues come second, so that they run unbroken across the junctions with side streets.
    PaintStreets(painter, SideStreet.lanesEachWay, SideStreetColor);
    PaintStreets(painter, Avenue.lanesEachWay, AvenueColor);
    return std::move(painter.bitmap);
}

}  // namespace

/// Painted, with its mipmaps, on the host's second thread where there is one, from scenery that this thread has
/// finished.
const MinimapProfile& CityMinimap() {
    // The comma operator completes CityScenery() on this thread before the painting is planned, so
    // PaintMap finds it built and only reads it.
    static const MinimapProfile profile{
        (CityScenery(), Texture::Lazy(Pixels, Pixels, WorkAhead::Plan([] { return WithMipmaps(PaintMap()); }), {})),
        {Shown.min(), Shown.max()}};
    return profile;
}

}  // namespace Content
