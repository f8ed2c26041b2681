#pragma once

#include "content/Prelude.h"

namespace Content {

/// Everything on screen during a ride, with the guide route and the run's analytics. The city must be built already.
void BuildHud(Scene& scene);
/// The pictures of the prizes on the reward bar. The thumbnails must be registered already.
void RegisterPrizePictures();

}  // namespace Content
