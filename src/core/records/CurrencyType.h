#pragma once

#include "core/Prelude.h"

namespace Base {

/// How an item is unlocked or paid for. The values are stored in saves.
enum class CurrencyType { Level = 0, Ad = 1, Soft = 2, Hard = 3, VIP = 4, Other = 5 };
NAME_ENUM(CurrencyType, Level, Ad, Soft, Hard, VIP, Other)

}  // namespace Base
