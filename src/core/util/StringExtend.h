#pragma once

#include "core/Prelude.h"

namespace Base::StringExtend {

/// An id from a display name: "Ad-Free Bonus" gives "ad_free_bonus". Ids are stored, so the rule must never change.
std::string RegexToId(std::string_view value);

}  // namespace Base::StringExtend
