#pragma once

namespace Content {

/// The street races, "racing_1" to "racing_3", and what their rivals need.
void RegisterRaceLevels();

}  // namespace Content
