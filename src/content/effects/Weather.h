#pragma once

#include "content/Prelude.h"

namespace Content {

/// What drifts in the air before the main camera: autumn leaves, blossom or nothing, by chance.
void BuildWeather(Scene& scene);

}  // namespace Content
