#pragma once

#include "content/levels/racing/RaceCourse.h"

namespace Content {

/// Marks every street that leaves the course as closed, and points the way at each turn. The lanes are closed by light
/// alone, so that the traffic keeps flowing.
void AddRaceSigns(SceneObject& level, const RaceCourse& course);

}  // namespace Content
