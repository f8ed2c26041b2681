#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace Engine {

/// Smooth noise in 0..1 with one feature a unit; repeats every `period` units.
float ValueNoise(Vec2 point, glm::ivec2 period, uint32_t seed = 1);

}  // namespace Engine
