#pragma once

// Text is UTF-8, and nothing here depends on the locale.

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"

namespace Engine {

/// "True" or "False".
std::string ToText(bool value);
/// The shortest form, of at most 7 digits (15 for a double): "2.5", "5".
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(const char*) = delete;
template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}
template <NamedEnum E>
std::string ToText(E value) {
    return EnumName(value);
}

/// Formats by a pattern: "F2" (two decimals), "D3" (three digits at least), "N0" (thousands apart), or a picture such
/// as "#00.0" or "#,##0", in which each 0 is a digit that always shows. Halves round away from zero.
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(long long value, std::string_view pattern);
template <std::integral T>
std::string FormatNumber(T value, std::string_view pattern) {
    return FormatNumber(static_cast<long long>(value), pattern);
}

/// The whole text, give or take blanks around it, must be the number.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Case mapping covers all of Unicode.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Length in UTF-16 units, which is how outside services count.
size_t Utf16Length(std::string_view text);
/// The longest start of the text that has at most `length` UTF-16 units.
std::string Utf16Prefix(std::string_view text, size_t length);

}  // namespace Engine
