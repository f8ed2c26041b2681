#pragma once

#include "content/city/scenery/Surfaces.h"
#include "content/models/kit/Painter.h"

namespace Content::City {

/// Paints one layer of the city's texture.
class Tile : public Painter {
public:
    static constexpr int Width = 512;
    static constexpr int Height = 256;

    explicit Tile(Color background) : Painter(Width, Height, background) {}

    /// Whole pixels, replacing what is there; far quicker than `Box`.
    Tile& Rect(int x, int y, int columns, int rows, Color color);
    /// A rectangle that mirrors the sky, and darkens toward its foot.
    Tile& Glass(int x, int y, int columns, int rows, Color tint);
    /// Multiplies a rectangle by a factor that runs from `bottom` to `top`.
    Tile& Shade(int x, int y, int columns, int rows, float bottom, float top);
    /// Bricks or slabs with joints, each a little lighter or darker; odd courses are shifted by `stagger` pixels.
    Tile& Courses(int unitWidth, int unitHeight, int stagger, float variation, float joint);
};

constexpr Color Grey(float value) {
    return {value, value, value};
}

Tile PaintGround(Surface surface);
Tile PaintUpperFloors(Surface surface);
Tile PaintGroundFloor(Surface surface);
Tile PaintShop(int kind);
Tile PaintSign(Surface surface);

}  // namespace Content::City
