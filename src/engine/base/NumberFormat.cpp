/*
 * Turns numbers into text, either in a short general form or laid out by a pattern. For a pattern,
 * the value first becomes a string of decimal digits with a point position; rounding, padding and
 * grouping then work on characters alone. Integers enter that path directly from their digits and
 * so keep full precision.
 */
#include <cmath>

#include "engine/base/Strings.h"

namespace Engine {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

struct Pattern {
    size_t wholeDigits = 1;  ///< at least
    size_t fewestDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

/// A number without its sign: the first `point` digits come before the decimal point.
struct Decimal {
    std::string digits;
    int point = 0;
};

// Accepts a letter with an optional count, in either case, or a picture of digits. "D5" pads to
// five digits and "F" alone means two decimals. "#,##0.0#" means at least one whole digit, one to
// two decimals, and grouping.
Pattern ReadPattern(std::string_view text) {
    const char kind = text.empty() ? 'D' : char(std::toupper(text.front()));
    if (kind == 'F' || kind == 'N' || kind == 'D') {
        const auto count = size_t(ParseInteger(text.substr(!text.empty())).value_or(kind == 'D' ? 1 : 2));
        return kind == 'D' ? Pattern{count} : Pattern{1, count, count, kind == 'N'};
    }
    const size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point), decimals = text.substr(std::min(point + 1, text.size()));
    return {size_t(std::ranges::count(whole, '0')), size_t(std::ranges::count(decimals, '0')), decimals.size(),
            Contains(whole, ",")};
}

/// Rounds the decimal digits rather than the binary value, so that 2.675 gives 2.68 as a reader expects.
void Round(Decimal& number, size_t decimals) {
    // Leaves at least one digit before the point. 0.0025 arrives as digits 25 with point -2 and
    // becomes 00025 with point 1.
    const int zeros = std::max(1 - number.point, 1);  // one of them is room for a carry
    number.digits.insert(0, zeros, '0');
    number.point += zeros;

    const size_t kept = number.point + decimals;
    bool carry = kept < number.digits.size() && number.digits[kept] >= '5';
    // Cuts the surplus digits, or pads with zeros when there are too few.
    number.digits.resize(kept, '0');
    // The leading zero always stops the carry: 9.99 to one decimal goes from 099 to 100, read as
    // 10.0.
    for (size_t i = kept; carry;) {
        carry = number.digits[--i] == '9';
        number.digits[i] = carry ? '0' : char(number.digits[i] + 1);
    }
}

std::string Print(Decimal number, bool negative, std::string_view patternText) {
    const Pattern pattern = ReadPattern(patternText);
    Round(number, pattern.mostDecimals);
    // Tested after rounding, so -0.004 with two decimals prints as 0.00 without a sign.
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;

    std::string whole = number.digits.substr(0, number.point);
    // A whole part of zeros is erased entirely; the padding below restores as many as the pattern
    // asks for, so "#.##" prints 0.5 as .5.
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < pattern.wholeDigits) whole.insert(0, pattern.wholeDigits - whole.size(), '0');
    // Working from the right keeps the remaining positions valid: 1234567, 1234,567, 1,234,567.
    if (pattern.grouped)
        for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");

    std::string decimals = number.digits.substr(number.point);
    while (decimals.size() > pattern.fewestDecimals && decimals.back() == '0') decimals.pop_back();
    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string NameOfNonNumber(double value) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
}

std::string PrintReal(double value, int significantDigits, std::string_view pattern) {
    if (!std::isfinite(value)) return NameOfNonNumber(value);
    // Scientific notation separates digits from magnitude: 1234.5f gives 1.234500e+03, hence
    // digits 1234500 and point 3 + 1 = 4.
    const std::vector<std::string> parts = Split(fmt::format("{:.{}e}", std::abs(value), significantDigits - 1), 'e');
    return Print({ReplaceAll(parts[0], ".", ""), int(*ParseInteger(parts[1])) + 1}, value < 0, pattern);
}

std::string Shortest(double value, int significantDigits) {
    if (!std::isfinite(value)) return NameOfNonNumber(value);
    // Zero is handled apart because negative zero would print with a sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}
std::string ToText(float value) {
    return Shortest(value, FloatDigits);
}
std::string ToText(double value) {
    return Shortest(value, DoubleDigits);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return PrintReal(value, FloatDigits, pattern);
}
std::string FormatNumber(double value, std::string_view pattern) {
    return PrintReal(value, DoubleDigits, pattern);
}

std::string FormatNumber(long long value, std::string_view pattern) {
    // Drops the minus sign from the text instead of negating, as the lowest value has no positive
    // counterpart.
    const std::string digits = std::to_string(value).substr(value < 0);
    return Print({digits, int(digits.size())}, value < 0, pattern);
}

}  // namespace Engine
