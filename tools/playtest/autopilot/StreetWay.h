#pragma once

#include <vector>

#include "content/Prelude.h"

namespace Playtest {
using namespace Content;

/// The shortest way by the city's streets between two places beside or on them, as points on the inner lane. It turns
/// about only where that saves a good deal.
std::vector<Vec3> StreetWay(Vec3 from, Vec3 heading, Vec3 to);

}  // namespace Playtest
