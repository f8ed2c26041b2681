#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/text/KerningTable.h"

struct FT_FaceRec_;

namespace Engine {

class Typeface;

/// A character of a typeface. It lasts as long as the process. Lengths are ems, from the pen on the baseline.
struct Glyph {
    Typeface* face = nullptr;
    unsigned index = 0;
    float advance = 0.f;
};

/// A straight piece of a glyph's outline.
struct OutlineEdge {
    Vec2 from;
    Vec2 to;
};

/// A font file, read through FreeType.
class Typeface {
public:
    static constexpr float CapHeight = 0.727f;  ///< ems, of the text faces

    /// Throws when the font's package is not installed.
    static Typeface& Get(Font font);

    const Glyph& GlyphOf(char32_t character);
    /// Ems to add between two neighbours.
    float Kerning(const Glyph& left, const Glyph& right);
    std::vector<OutlineEdge> Outline(const Glyph& glyph) const;

private:
    explicit Typeface(const char* file);

    FT_FaceRec_* face = nullptr;
    float emsPerUnit = 0.f;
    std::unordered_map<char32_t, Glyph> glyphs;
    KerningTable kerning;
};

/// A glyph of the icon font, which fills the em square above its origin. Null for an unknown name.
const Glyph* FindIcon(std::string_view name);

}  // namespace Engine
