#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace Engine {

/// Pixels in main memory. Row 0 is the bottom row, as v = 0 is the bottom of a texture.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color32 fill = Colors::Clear)
        : width(columns), height(rows), pixels(size_t(columns) * rows, fill) {}

    Color32& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    Color32 at(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

}  // namespace Engine
