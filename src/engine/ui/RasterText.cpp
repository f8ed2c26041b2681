/*
 * Lays the text out, paints each glyph into a small bitmap of its own and merges those into one
 * picture, while an icon skips the layout and fills a square.
 */
#include "engine/ui/RasterText.h"

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

constexpr float Overhang = 0.15f;  ///< ems by which a glyph may reach past its advance

void Stamp(Bitmap& picture, const TextLayout::Placed& placed, Vec2 corner) {
    const glm::ivec2 origin(glm::round(corner + placed.origin));
    // A margin for ink outside the glyph's box: at 30 pixels per em, 5 pixels on the left and
    // right and 9 above and below.
    const glm::ivec2 reach(glm::ceil(Vec2{Overhang, 2.f * Overhang} * placed.size));
    const glm::ivec2 size = glm::ivec2(glm::ceil(Vec2{placed.glyph->advance, 1.f} * placed.size)) + 2 * reach;
    const Bitmap ink = PaintDistances(*placed.glyph, -reach, size, placed.size, 1.f);
    const glm::ivec2 start = origin - reach;
    // Clipped to the picture, since margins may stick out of it. The greater alpha wins, so one
    // glyph's empty margin does not erase its neighbour's ink.
    for (int y = std::max(start.y, 0); y < std::min(start.y + size.y, picture.height); ++y)
        for (int x = std::max(start.x, 0); x < std::min(start.x + size.x, picture.width); ++x)
            picture.at(x, y).a = std::max(picture.at(x, y).a, ink.at(x - start.x, y - start.y).a);
}

}  // namespace

Bitmap RasterizeText(std::string_view text, Font font, float pixelsPerEm) {
    if (font == Font::Icons) {
        const Glyph* icon = FindIcon(text);
        if (!icon) throw std::invalid_argument("No such icon: " + std::string(text));
        return PaintDistances(*icon, {}, glm::ivec2(CeilToInt(pixelsPerEm)), pixelsPerEm, 1.f);
    }

    const TextLayout layout(text, {.font = font, .size = pixelsPerEm, .minScale = 1.f}, {});
    // Only the width gets room for overhang, half of it at each end.
    const Vec2 size = layout.bounds.size + Vec2{2.f * Overhang * pixelsPerEm, 0.f};
    Bitmap picture(CeilToInt(size.x), CeilToInt(size.y), Colors::White.WithAlpha(0.f));
    // Half the size puts the layout's origin at the picture's centre.
    for (const TextLayout::Placed& placed : layout.glyphs) Stamp(picture, placed, size * 0.5f);
    return picture;
}

}  // namespace Engine
