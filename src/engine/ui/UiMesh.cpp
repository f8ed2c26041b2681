/*
 * Gathers triangles and hands them to the overlay in batches of one style. Begin sets up the map
 * from a rectangle's local space to the screen. Shapes then choose a style through Use, which
 * flushes the batch when the style changes, and go through AddPolygon, which applies the cuts, to
 * AddVertices, which applies the map and the tint. The last batch stays undrawn until Flush.
 */
#include "engine/ui/UiMesh.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

using Vertex = UiMesh::Vertex;

/// The part of a convex polygon that lies at least `distance` along `normal` from `point`.
std::vector<Vertex> Trimmed(const std::vector<Vertex>& corners, Vec2 point, Vec2 normal, float distance) {
    // Walks the edges, keeps corners on the inner side and adds a point where an edge crosses the
    // line. With depths 3 and -1 the crossing is at t = 3 / 4, and colour and uv are blended to
    // match.
    std::vector<Vertex> kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vertex& a = corners[i];
        const Vertex& b = corners[(i + 1) % corners.size()];
        const float depthA = Dot(a.position - point, normal) - distance;
        const float depthB = Dot(b.position - point, normal) - distance;
        if (depthA >= 0.f) kept.push_back(a);
        // Past this test the depths lie on different sides, so the division below never meets a
        // zero.
        if ((depthA >= 0.f) == (depthB >= 0.f)) continue;
        const float t = depthA / (depthA - depthB);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
    }
    return kept;
}

// Points outward for corners in counter-clockwise order: an edge running right yields a normal
// pointing down.
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return Normalized(Vec2{to.y - from.y, from.x - to.x});
}

}  // namespace

bool UiMesh::Begin(Overlay& target, const ShownRect& shown) {
    const auto toScreen = [&](Vec3 local) {
        return Canvas::WorldToScreen(shown.rect->transform().TransformPoint(local)) * shown.zoom + shown.shift;
    };
    constexpr float Probe = 1000.f;  // long, for precision
    origin = toScreen({});
    xAxis = (toScreen(Axis::Right * Probe) - origin) / Probe;
    yAxis = (toScreen(Axis::Up * Probe) - origin) / Probe;
    const float pixelsPerUnit = std::min(Length(xAxis), Length(yAxis));
    // Written as a negation so that a NaN scale is refused along with one near zero.
    if (!(pixelsPerUnit > 1e-3f)) return false;

    overlay = &target;
    pixelLength = 1.f / pixelsPerUnit;
    tint = shown.tint;
    // Set without a flush, so triangles of an earlier rectangle with another clip must have been
    // flushed before Begin.
    style.clip = shown.clip;
    style.clipRadius = shown.clipRadius;
    ClearCuts();
    return true;
}

void UiMesh::Flush() {
    if (!indices.empty()) overlay->Draw(style, vertices, indices);
    vertices.clear();
    indices.clear();
}

void UiMesh::Use(OverlayStyle next) {
    solid = false;
    // The clip belongs to the rectangle, not to the style asked for, so it is carried over before
    // the comparison.
    next.clip = style.clip;
    next.clipRadius = style.clipRadius;
    if (next == style) return;
    Flush();
    style = std::move(next);
}

void UiMesh::UseColor(bool large) {
    if (large) return Use({});
    // Staying on the current glyph page avoids a change of texture. This relies on SolidUv being a
    // filled spot on whichever page is in use.
    Use({.texture = style.distanceField ? style.texture : GlyphAtlas::Get().firstPage(), .distanceField = true});
    // Use resets `solid`, so it has to be set afterwards.
    solid = true;
}

void UiMesh::UseTexture(std::shared_ptr<Texture> texture) {
    Use({.texture = std::move(texture)});
}

void UiMesh::AddCut(Vec2 point, Vec2 normal, bool soft) {
    cuts.push_back({point, normal, soft});
}

// A polygon wholly outside one cut is dropped, and one well inside all of them skips the trimming.
// The margin of a pixel is wider than the half pixel of a soft edge, so a polygon taken as whole
// has no part that should fade.
void UiMesh::AddPolygon(std::span<const Vertex> corners) {
    bool isWhole = true;
    for (const Cut& cut : cuts) {
        const auto depthOf = [&](const Vertex& corner) { return Dot(corner.position - cut.point, cut.normal); };
        const auto [least, most] = std::ranges::minmax(corners | std::views::transform(depthOf));
        if (most < -pixelLength) return;
        isWhole &= least > pixelLength;
    }
    isWhole ? Emit(corners) : AddCutPolygon({corners.begin(), corners.end()}, 0);
}

// Applies one cut per level of recursion. A soft cut splits the polygon into a full part and a
// strip one pixel wide that fades out, and both go on to the remaining cuts.
void UiMesh::AddCutPolygon(std::vector<Vertex> corners, size_t firstCut) {
    if (corners.size() < 3) return;
    if (firstCut == cuts.size()) return Emit(corners);
    const Cut cut = cuts[firstCut];
    const float half = cut.soft ? pixelLength * 0.5f : 0.f;
    AddCutPolygon(Trimmed(corners, cut.point, cut.normal, half), firstCut + 1);
    if (!cut.soft) return;

    // The negated normal keeps depths up to `half`, which leaves just the strip. A corner at depth
    // 0 gets half its alpha.
    corners = Trimmed(Trimmed(corners, cut.point, cut.normal, -half), cut.point, -cut.normal, -half);
    for (Vertex& corner : corners)
        corner.color.a *= InverseLerp(-half, half, Dot(corner.position - cut.point, cut.normal));
    AddCutPolygon(std::move(corners), firstCut + 1);
}

uint32_t UiMesh::AddVertices(std::span<const Vertex> corners) {
    const auto first = uint32_t(vertices.size());
    for (const Vertex& corner : corners)
        vertices.push_back({origin + xAxis * corner.position.x + yAxis * corner.position.y,
                            solid ? GlyphAtlas::SolidUv : corner.uv, corner.color * tint});
    return first;
}

void UiMesh::Emit(std::span<const Vertex> corners) {
    const uint32_t first = AddVertices(corners);
    // A fan around the first corner, so the polygon must be convex: four corners give 0, 1, 2 and
    // 0, 2, 3.
    for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

// `rings` holds one ring after another, each of `ringSize` vertices, and neighbouring rings are
// joined by quads.
void UiMesh::AddBands(std::span<const Vertex> rings, uint32_t ringSize) {
    // Uncut, neighbouring quads share their vertices.
    const uint32_t first = cuts.empty() ? AddVertices(rings) : 0;
    for (uint32_t a = 0; a + ringSize < rings.size(); ++a) {
        // The last vertex of a ring joins its first: with rings of 4, a = 3 gives b = 0, c = 4 and
        // d = 7.
        const uint32_t b = (a + 1) % ringSize == 0 ? a + 1 - ringSize : a + 1;
        const uint32_t c = b + ringSize;
        const uint32_t d = a + ringSize;
        if (cuts.empty()) {
            indices.insert(indices.end(), {first + a, first + b, first + c, first + a, first + c, first + d});
        } else {
            AddPolygon(std::array{rings[a], rings[b], rings[c], rings[d]});
        }
    }
}

void UiMesh::AddRect(Rect area, Color color, Rect uv) {
    const auto corner = [&](Vec2 at) { return Vertex{area.min + area.size * at, color, uv.min + uv.size * at}; };
    AddPolygon(std::array{corner({0.f, 0.f}), corner({1.f, 0.f}), corner({1.f, 1.f}), corner({0.f, 1.f})});
}

// Needs at least three corners, convex and counter-clockwise. Each edge gets a strip one pixel
// wide, centred on it, that fades from full colour to clear.
void UiMesh::AddShape(std::span<const Vec2> corners, Color color) {
    const size_t count = corners.size();
    const auto fringe = [&](size_t i) {
        const Vec2 before = OutwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = OutwardNormal(corners[i], corners[(i + 1) % count]);
        // At a right angle this moves the corner half a pixel away from both edges. The floor of
        // 0.25 keeps a sharp corner from shooting far out, and avoids dividing by zero where the
        // edges double back.
        return (before + after) / std::max(1.f + Dot(before, after), 0.25f) * pixelLength * 0.5f;
    };
    UseColor();
    const Color clear = color.WithAlpha(0.f);
    const Vertex hub{corners[0] - fringe(0), color};
    for (size_t i = 0; i < count; ++i) {
        const size_t next = (i + 1) % count;
        const Vec2 fringeA = fringe(i);
        const Vec2 fringeB = fringe(next);
        const Vertex a{corners[i] - fringeA, color};
        const Vertex b{corners[next] - fringeB, color};
        // Edges that touch corner 0 would give empty triangles with the hub.
        if (i > 0 && next > 0) AddPolygon(std::array{hub, a, b});
        AddPolygon(std::array{a, Vertex{corners[i] + fringeA, clear}, Vertex{corners[next] + fringeB, clear}, b});
    }
}

void UiMesh::AddDisc(Vec2 centre, float radius, Color color) {
    std::array<Vec2, 20> rim;
    for (size_t i = 0; i < rim.size(); ++i) {
        // Rising angles give the counter-clockwise order that AddShape needs.
        const float angle = 2.f * Pi * float(i) / float(rim.size());
        rim[i] = centre + radius * Vec2{std::cos(angle), std::sin(angle)};
    }
    AddShape(rim, color);
}

void UiMesh::AddGlyph(const Glyph& glyph, Vec2 at, float size, Color color, float bolder, float blur) {
    const GlyphImage& image = GlyphAtlas::Get().ImageOf(glyph);
    if (!image.page) return;
    // A lower edge value lets the letter spread outward by `bolder` ems. Changing it or the blur
    // starts a new batch, so glyphs that share them are best added together.
    Use({.texture = image.page,
         .distanceField = true,
         .edge = 0.5f - bolder * GlyphAtlas::ValuePerEm,
         .softness = blur * GlyphAtlas::ValuePerEm});
    AddRect({at + image.area.min * size, image.area.size * size}, color, image.uv);
}

void UiMesh::AddIcon(std::string_view name, Vec2 centre, float size, Color color) {
    // The centre becomes the lower left corner of the em square: size 40 around (100, 100) starts
    // at (80, 80). An unknown name draws nothing.
    if (const Glyph* glyph = FindIcon(name)) AddGlyph(*glyph, centre - Vec2{size * 0.5f}, size, color);
}

}  // namespace Engine
