#pragma once

#include "content/city/scenery/Scenery.h"

namespace Content::City {

/// All the districts, built at the first call and then kept.
const Scenery& CityScenery();

}  // namespace Content::City
