#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "content/Prelude.h"
#include "engine/base/Bitmap.h"
#include "engine/base/Noise.h"

namespace Engine {
class Texture;
}

namespace Content {

/// Paints a picture with smooth edges, in pixels from the bottom left. Each stroke is laid over what is there by its
/// colour's alpha. Calls chain.
class Painter {
public:
    Bitmap bitmap;

    Painter(int width, int height, Color background = Colors::Clear);

    /// A texture that is painted when it is first drawn.
    static std::shared_ptr<Texture> Lazy(int width, int height, std::function<void(Painter&)> paint,
                                         bool repeat = false);

    Vec2 size() const { return {bitmap.width, bitmap.height}; }

    Painter& Fill(Color color);
    Painter& Box(Vec2 min, Vec2 boxSize, Color color, float cornerRadius = 0.f);
    Painter& Disc(Vec2 centre, float radius, Color color);
    Painter& Ring(Vec2 centre, float radius, float width, Color color);
    /// Round at both ends.
    Painter& Line(Vec2 from, Vec2 to, float width, Color color);
    Painter& Polygon(const std::vector<Vec2>& corners, Color color);
    Painter& VerticalGradient(Vec2 min, Vec2 boxSize, Color bottom, Color top);
    /// Full colour at the centre, fading to nothing at `radius`.
    Painter& Glow(Vec2 centre, float radius, Color color);
    /// Lightens and darkens by up to `amount` in blotches about `cell` pixels wide. Tiles.
    Painter& Noise(float amount, float cell = 1.f, uint32_t seed = 1);
    /// Lays a picture on, pixel for pixel, multiplied by `color`.
    Painter& Stamp(const Bitmap& picture, Vec2 centre, Color color);
    /// One line of heavy lettering with capitals `height` pixels tall, made smaller if it would pass `maxWidth`.
    Painter& Text(std::string_view text, Vec2 centre, float height, Color color, float maxWidth = Infinity);
    /// A glyph of the icon font, by its name there.
    Painter& Icon(std::string_view name, Vec2 centre, float height, Color color);
    /// Lays `colorAt` of each pixel's centre over the rectangle.
    Painter& Paint(Vec2 min, Vec2 max, const std::function<Color(Vec2)>& colorAt);
    /// Fills where `distance`, in pixels from the shape's edge, is negative.
    Painter& Shape(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distance);
};

}  // namespace Content
