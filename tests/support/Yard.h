#pragma once

// Bikes in the practice yard.

#include "bike/control/BikeInputConnect.h"
#include "bike/physics/BikePhysics.h"
#include "support/Fixture.h"
#include "support/PracticeYard.h"

namespace Testing {

/// Builds the yard at the first call.
SceneObject& Yard();

/// A bike from its template, at one of the yard's places, with the stats it is sold with and settled on its wheels.
/// Its controller has not been set up, so it obeys what is written to its `inputConnect`.
BikePhysics& SpawnBike(std::string_view id = "sparrow", std::string_view place = "Straight");

/// Sends a bike on its way at `kmh`.
void Launch(BikePhysics& bike, float kmh);
/// Degrees right of +z, in (-180, 180].
float Heading(const BikePhysics& bike);

}  // namespace Testing
