#pragma once

#include "core/Prelude.h"

namespace Base::DateTimeConverter {

/// Reads "2024-03-09", "2024/03/09" or "3/9/2024", each with an optional "17:05" or "17:05:42". Anything else gives
/// 1 January 1999.
WallClock::DateTime ToDateTime(std::string_view time);
/// The time left as "mm:ss" or "HH:mm:ss", without whole days; empty once the moment has come.
std::string ToCountDown(WallClock::DateTime pointTime);

}  // namespace Base::DateTimeConverter
