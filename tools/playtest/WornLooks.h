#pragma once

#include <string>

#include "core/Prelude.h"

namespace Playtest {

/// What a bike's model really shows, by the ids of its paint, decal, rims, tyres, underglow, smoke, rider and
/// passenger.
std::string WornLooks(const Engine::SceneObject& bike);

}  // namespace Playtest
