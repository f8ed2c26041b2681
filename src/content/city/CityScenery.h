#pragma once

#include "content/city/scenery/Scenery.h"

namespace Content::City {

/// All the districts, built at the first call and then kept.
const Scenery& CityScenery();
/// Builds that share of the city's blocks now, if they are not built yet, so that the work of the first call can be
/// spread over frames. The outcome is the same.
void BuildSceneryAhead(float share);

}  // namespace Content::City
