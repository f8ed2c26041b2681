#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {

/// Where a glyph's distance field is kept.
struct GlyphImage {
    std::shared_ptr<Texture> page;  ///< null for a blank
    Rect uv;
    Rect area;  ///< ems, from the glyph's origin
};

/// A white picture whose alpha is a half on the glyph's outline and rises inward by 1 over `range` pixels. `corner` is
/// where its lower left corner lies from the glyph's origin, in pixels.
Bitmap PaintDistances(const Glyph& glyph, glm::ivec2 corner, glm::ivec2 size, float pixelsPerEm, float range);

/// The distance fields of the glyphs that have been drawn so far. One field serves every size.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    static constexpr float PixelsPerEm = 64.f;
    static constexpr int Spread = 8;  ///< pixels that a field reaches beyond its outline
    static constexpr float ValuePerEm = PixelsPerEm / (2.f * Spread);
    /// Every page is filled here.
    static constexpr Vec2 SolidUv{2.f / PageSize};

    static GlyphAtlas& Get();

    const std::shared_ptr<Texture>& firstPage() const { return pages.front(); }
    const GlyphImage& ImageOf(const Glyph& glyph);

private:
    GlyphAtlas() { AddPage(); }

    void AddPage();
    glm::ivec2 Reserve(glm::ivec2 size);

    std::vector<std::shared_ptr<Texture>> pages;
    std::unordered_map<const Glyph*, GlyphImage> images;
    glm::ivec2 cursor;  ///< on the last page, which fills shelf by shelf
    int shelfHeight = 0;
};

}  // namespace Engine
