#pragma once

#include <string_view>

#include "engine/base/Bitmap.h"
#include "engine/ui/Text.h"

namespace Engine {

/// A text as a white picture with its coverage in the alpha, for painted signs. The picture is as wide as the text and
/// has its capitals in the middle. For `Font::Icons` the text is an icon's name.
Bitmap RasterizeText(std::string_view text, Font font, float pixelsPerEm);

}  // namespace Engine
