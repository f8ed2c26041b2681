#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace Engine {

struct Glyph;

/// A character with the tags around it applied.
struct Letter {
    char32_t character = 0;  ///< 0 for an icon
    Font font = Font::Regular;
    float size = 0.f;
    std::optional<Color> color;
    const Glyph* icon = nullptr;
};

/// Anything between angle brackets that is no known tag stays in the text.
std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style);

}  // namespace Engine
