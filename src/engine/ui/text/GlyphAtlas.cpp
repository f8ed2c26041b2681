/*
 * Turns glyph outlines into distance fields and packs them into texture pages. On the first
 * request for a glyph, ImageOf measures its ink, has PaintDistances draw the field, takes a slot
 * from Reserve and copies the field onto the last page; later requests return the stored entry.
 * PaintDistances touches none of the atlas's state.
 */
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

// SolidUv points at texel 2, the middle of this 4 by 4 block, so filtered reads there meet only
// filled texels.
constexpr int SolidSize = 4;
// White though transparent, so that filtering between texels changes alpha alone.
constexpr Color32 Outside{255, 255, 255, 0};

float SqrDistance(const OutlineEdge& edge, Vec2 point) {
    const Vec2 along = edge.to - edge.from;
    // The floor keeps an edge of no length from dividing by zero; its distance is then that to its
    // start.
    const float t = Clamp01(Dot(point - edge.from, along) / std::max(SqrLength(along), 1e-12f));
    return SqrLength(point - edge.from - along * t);
}

/// 1 or -1 when the edge crosses the ray from `point` to the right.
int Winding(const OutlineEdge& edge, Vec2 point) {
    // Counting only one end as above gives a vertex level with the ray to one side, not both, and
    // rejects level edges, whose height would be a zero divisor below.
    if ((edge.from.y > point.y) == (edge.to.y > point.y)) return 0;
    const float x = LerpUnclamped(edge.from.x, edge.to.x, (point.y - edge.from.y) / (edge.to.y - edge.from.y));
    return x <= point.x ? 0 : (edge.to.y > edge.from.y ? 1 : -1);
}

}  // namespace

Bitmap PaintDistances(const Glyph& glyph, glm::ivec2 corner, glm::ivec2 size, float pixelsPerEm, float range) {
    const std::vector<OutlineEdge> outline = glyph.face->Outline(glyph);
    const float reach = range * 0.5f / pixelsPerEm;
    Bitmap picture(size.x, size.y, Outside);
    std::vector<OutlineEdge> nearRow;
    for (int y = 0; y < size.y; ++y) {
        Vec2 point{0.f, (float(corner.y + y) + 0.5f) / pixelsPerEm};
        nearRow.clear();
        // Edges left out are farther away than `reach` and cannot cross this row's ray, so neither
        // distance nor winding misses them.
        for (const OutlineEdge& edge : outline)
            if (std::min(edge.from.y, edge.to.y) - reach <= point.y &&
                point.y <= std::max(edge.from.y, edge.to.y) + reach)
                nearRow.push_back(edge);

        for (int x = 0; x < size.x; ++x) {
            point.x = (float(corner.x + x) + 0.5f) / pixelsPerEm;
            // Starting at the limit caps the distance, which keeps alpha within 0 to 1.
            float nearest = Square(reach);
            int winding = 0;
            for (const OutlineEdge& edge : nearRow) {
                nearest = std::min(nearest, SqrDistance(edge, point));
                winding += Winding(edge, point);
            }
            // With a range of 16 pixels, a point 4 pixels inside gets 0.5 + 0.5 * 4 / 8 = 0.75,
            // and one 4 pixels outside gets 0.25.
            picture.at(x, y) = Colors::White.WithAlpha(0.5f + (winding ? 0.5f : -0.5f) * std::sqrt(nearest) / reach);
        }
    }
    return picture;
}

GlyphAtlas& GlyphAtlas::Get() {
    static auto& atlas = *new GlyphAtlas;
    return atlas;
}

void GlyphAtlas::AddPage() {
    Bitmap page(PageSize, PageSize, Outside);
    for (int y = 0; y < SolidSize; ++y)
        for (int x = 0; x < SolidSize; ++x) page.at(x, y) = Colors::White;
    pages.push_back(Texture::Create(std::move(page), {.mipmaps = false}));
    cursor = {SolidSize + 1, 0};
    shelfHeight = SolidSize;
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // Starts a new shelf one texel above the tallest field of the old one; the gaps keep
    // neighbours from bleeding into each other.
    if (cursor.x + size.x > PageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0) + 1};
    if (cursor.y + size.y > PageSize) AddPage();
    const glm::ivec2 corner = cursor;
    cursor.x += size.x + 1;
    shelfHeight = std::max(shelfHeight, size.y);
    return corner;
}

const GlyphImage& GlyphAtlas::ImageOf(const Glyph& glyph) {
    const auto [entry, isNew] = images.try_emplace(&glyph);
    GlyphImage& image = entry->second;
    if (!isNew) return image;

    Bounds ink;
    // Contours are closed, so each point is the end of some edge and `to` alone covers them all.
    for (const OutlineEdge& edge : glyph.face->Outline(glyph)) ink.Add(Vec3{edge.to * PixelsPerEm, 0.f});
    if (ink.empty()) return image;
    // Ink from 3.2 to 40.7 gives a corner of 3 - 8 = -5 and a size of 41 + 8 + 5 = 54.
    const glm::ivec2 corner = glm::ivec2(glm::floor(ink.min)) - Spread;
    const glm::ivec2 size = glm::ivec2(glm::ceil(ink.max)) + Spread - corner;
    const Bitmap field = PaintDistances(glyph, corner, size, PixelsPerEm, 2.f * Spread);

    const glm::ivec2 slot = Reserve(size);
    // Must follow Reserve, which may have added the page that the slot lies on.
    Bitmap& page = pages.back()->Edit();
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) page.at(slot.x + x, slot.y + y) = field.at(x, y);
    return image = {pages.back(),
                    {Vec2(slot) / float(PageSize), Vec2(size) / float(PageSize)},
                    {Vec2(corner) / PixelsPerEm, Vec2(size) / PixelsPerEm}};
}

}  // namespace Engine
