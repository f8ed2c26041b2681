/*
 * Trims, splits, searches, parses and recodes UTF-8 text. Searching and splitting work on bytes,
 * while decoding, UTF-16 counting and prefix cutting all go through TakeCharacter, so they agree
 * on where a character ends and on what is malformed. Case mapping decodes, maps letter by letter
 * and encodes again.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <clocale>
#include <cwctype>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so one plus is dropped: "+5" gives 5, while "+-5"
    // keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text and a value out of range set the error; "12a" parses but stops short of the end.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string MapCase(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    // Made once and kept for the life of the process. newlocale gives null where the system lacks
    // C.UTF-8, and the plain C locale then stands in.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    static const locale_t fallback = newlocale(LC_CTYPE_MASK, "C", nullptr);
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) letter = map(letter, unicode ? unicode : fallback);
    return EncodeUtf8(letters);
}

/// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    // The text must not be empty. At least this byte is consumed, which is what ends the callers'
    // loops.
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only start overlong forms, and
    // 0xF5 upward would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    const int trailing = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
    // Keeps the lead's payload: masks 0x1F, 0x0F and 0x07 for one, two and three trailing bytes.
    // E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    char32_t value = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence stays in the text, since it may start the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        value = value << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Indexed by the number of trailing bytes; a smaller value was written in more bytes than it
    // needs.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < Smallest[trailing] || value > 0x10FFFF || surrogate ? Replacement : value;
}

size_t Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}  // namespace

std::vector<std::string> SplitEnumNames(std::string_view list) {
    std::vector<std::string> names = Split(list, ',');
    for (std::string& name : names) name = std::string(Trim(name));
    return names;
}

std::optional<long long> ParseInteger(std::string_view text) {
    return ParseWhole<long long>(text);
}
std::optional<double> ParseNumber(std::string_view text) {
    return ParseWhole<double>(text);
}

std::string ToUpper(std::string_view text) {
    return MapCase(text, towupper_l);
}
std::string ToLower(std::string_view text) {
    return MapCase(text, towlower_l);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever without advancing, so it replaces nothing. What was
    // put in is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // What follows the last separator is a piece too, so empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // U+20AC passes two of the three bounds, so it gets lead 0xE0 | 0x2 and then 0x82 and
        // 0xAC.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr uint8_t Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
        bytes += char(Leads[trailing] | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += char(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += Utf16Units(TakeCharacter(text));
    return length;
}

std::string Utf16Prefix(std::string_view text, size_t length) {
    std::string_view rest = text;
    for (size_t used = 0; !rest.empty();) {
        // The offset at which the next character starts. One that would pass the limit is left out
        // whole, so a surrogate pair is never halved.
        const size_t taken = text.size() - rest.size();
        used += Utf16Units(TakeCharacter(rest));
        if (used > length) return std::string(text.substr(0, taken));
    }
    return std::string(text);
}

}  // namespace Engine
