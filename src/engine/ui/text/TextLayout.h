#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace Engine {

struct Glyph;

/// A text set in a box: broken into lines, shrunk to fit and aligned. Positions count from the box's lower left corner.
struct TextLayout {
    struct Placed {
        const Glyph* glyph = nullptr;
        Vec2 origin;
        float size = 0.f;
        std::optional<Color> color;
    };

    TextLayout(std::string_view text, const TextStyle& textStyle, Vec2 boxSize);

    TextStyle style;
    Vec2 box;

    std::vector<Placed> glyphs;
    Rect bounds;
    Rect caret;
    Vec2 preferredSize;          ///< the width unwrapped and the height in this box, neither shrunk
    bool overflows = false;      ///< even shrunk as far as the style lets it, it sticks out of the box
    float smallestLetter = 0.f;  ///< canvas units to the em of the smallest letter as placed; 0 without letters
};

}  // namespace Engine
