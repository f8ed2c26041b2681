#pragma once

#include "content/Prelude.h"

namespace Content {

/// The traffic system on the city's streets, and the cars parked along its side streets.
void BuildTraffic(Scene& scene);

}  // namespace Content
