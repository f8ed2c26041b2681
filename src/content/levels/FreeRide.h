#pragma once

#include "content/Prelude.h"

namespace Content {

/// The level "city": what there is to do and to collect on the streets that `BuildCity` lays.
void RegisterFreeRide();

/// The play run with its player and its race manager.
void BuildGameplay(Scene& scene);

}  // namespace Content
