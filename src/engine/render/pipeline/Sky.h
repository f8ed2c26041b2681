#pragma once

#include "engine/render/Texture.h"
#include "engine/render/pipeline/View.h"

namespace Engine::Sky {

/// Fills what the opaque surfaces have left free.
void Draw(const View& view, DrawStatistics& statistics);

/// Tiling noise: the clouds in red and green, and rust in blue and alpha.
const Texture& Noise();

}  // namespace Engine::Sky
