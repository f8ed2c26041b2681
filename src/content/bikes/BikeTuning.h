#pragma once

#include "bike/physics/BikePhysics.h"
#include "content/Prelude.h"

namespace Content {

struct BikeLayout;

/// Gives a bike its geometry, and its handling from assets/bike_tuning.json.
void TuneBike(BikePhysics& bike, std::string_view id, const BikeLayout& layout);

}  // namespace Content
