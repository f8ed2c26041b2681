/*
 * Turns text into a date and a future date into a countdown text. Parse splits the text at the
 * first space or T, has Numbers read each half, and returns nothing on any doubt, which ToDateTime
 * replaces with its fallback date.
 */
#include "core/util/DateTimeConverter.h"

#include <chrono>

namespace Base::DateTimeConverter {
namespace {

/// The numbers between the separators; empty if any piece is not one.
std::vector<int> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const auto number = ParseInteger(piece);
        // The limit also keeps the narrowing to int below exact.
        if (!number || *number < 0 || *number > 9999) return {};
        numbers.push_back(int(*number));
    }
    return numbers;
}

std::optional<WallClock::DateTime> Parse(std::string_view text) {
    const size_t gap = std::min(text.find_first_of(" T"), text.size());
    std::vector<int> date = Numbers(ReplaceAll(text.substr(0, gap), "/", "-"), '-');
    // A date alone means midnight.
    std::vector<int> time = gap == text.size() ? std::vector{0, 0} : Numbers(text.substr(gap + 1), ':');
    if (date.size() != 3 || time.size() < 2 || time.size() > 3) return std::nullopt;
    // Missing seconds become 0, so "17:05" reads as 17:05:00.
    time.resize(3);
    // A number above 31 cannot be a day, so the order is month, day, year: {3, 9, 2024} becomes
    // {2024, 3, 9}.
    const bool isYearLast = date[2] > 31;
    if (isYearLast) date = {date[2], date[0], date[1]};

    // The upper bounds come before the chrono types, which hold a month or day in a small unsigned
    // value and could wrap a large number into a valid one. The calendar check then rejects 0 and
    // days such as 30 February.
    const bool isDate =
        date[0] > 0 && date[1] <= 12 && date[2] <= 31 && (std::chrono::year(date[0]) / date[1] / date[2]).ok();
    if (!isDate || time[0] > 23 || time[1] > 59 || time[2] > 59) return std::nullopt;
    return WallClock::DateTime{date[0], date[1], date[2], time[0], time[1], time[2]};
}

}  // namespace

WallClock::DateTime ToDateTime(std::string_view time) {
    return Parse(Trim(time)).value_or(WallClock::DateTime{1999, 1, 1});
}

std::string ToCountDown(WallClock::DateTime pointTime) {
    const int64_t ticksLeft = WallClock::ToTicks(pointTime) - WallClock::ticks();
    if (ticksLeft <= 0) return "";
    // Part of a second is cut off, so the last one shows "00:00" before the text turns empty.
    const int64_t seconds = ticksLeft / WallClock::TicksPerSecond;
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and give "02:03:04".
    const int64_t hours = seconds / 3600 % 24;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours == 0 ? rest : fmt::format("{:02}:{}", hours, rest);
}

}  // namespace Base::DateTimeConverter
