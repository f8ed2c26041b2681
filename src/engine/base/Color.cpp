/*
 * Converts colours from and to hexadecimal text, and blends the keys of a gradient.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t width = text.size() > 4 ? 2 : 1;
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i * width < text.size(); ++i) {
        const char* first = text.data() + i * width;
        unsigned value = 0;
        // Each digit must be consumed, so "1G" fails instead of passing as 1.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // A single digit counts as doubled: 8 becomes 8 * 17 = 136, the same as 88 in hexadecimal.
        channels[i] = float(width == 1 ? value * 17 : value) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const {
    const Color32 bytes = *this;
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a).substr(0, withAlpha ? 8 : 6);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::White;
    // Finds the first key later than `time`, so the two blended keys never share a time; of
    // several keys at exactly `time`, the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->color;
    if (next == keys.end()) return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

}  // namespace Engine
