/*
 * Paints into a bitmap in memory, with most shapes given as signed distances in pixels, negative
 * inside and positive outside. Shape turns such a distance into a soft-edged alpha, and Paint
 * walks the pixels of a rectangle and blends each colour over what is there, so later strokes
 * cover earlier ones. Noise instead changes pixels in place, so it affects just what was painted
 * before it.
 */
#include "content/models/kit/Painter.h"

#include "engine/render/Texture.h"
#include "engine/ui/RasterText.h"

namespace Content {

namespace {

// Blends colours that are not premultiplied by alpha. Half-clear over half-clear gives alpha 0.5 +
// 0.5 * 0.5 = 0.75, with the top colour weighing 0.5 / 0.75, about 0.67. The top alpha must be
// above zero, which Paint checks, or two clear colours would divide zero by zero.
Color Over(Color top, Color under) {
    const float alpha = top.a + under.a * (1.f - top.a);
    return Lerp(under, top, top.a / alpha).WithAlpha(alpha);
}

float DistanceToSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 along = to - from;
    // Clamping holds the nearest point between the ends, which is what rounds a Line. The floor
    // under the squared length lets a segment of no length act as a single point.
    return Distance(point, from + along * Clamp01(Dot(point - from, along) / std::max(SqrLength(along), 1e-6f)));
}

float DistanceToPolygon(const std::vector<Vec2>& corners, Vec2 point) {
    float nearest = Infinity;
    bool inside = false;
    Vec2 a = corners.back();
    for (const Vec2& b : corners) {
        nearest = std::min(nearest, DistanceToSegment(a, b, point));
        // Counts the edges crossed on the way to the right; an odd count is inside. A level edge
        // fails the first test, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
        a = b;
    }
    return inside ? -nearest : nearest;
}

}  // namespace

Painter::Painter(int width, int height, Color background) : bitmap(width, height, background) {}

std::shared_ptr<Texture> Painter::Lazy(int width, int height, std::function<void(Painter&)> paint, bool repeat) {
    const auto make = [=] {
        Painter painter(width, height);
        paint(painter);
        return std::move(painter.bitmap);
    };
    return Texture::Lazy(width, height, make, {.repeat = repeat});
}

Painter& Painter::Paint(Vec2 min, Vec2 max, const std::function<Color(Vec2)>& colorAt) {
    // Widens to whole pixels and cuts to the bitmap, so strokes may hang over its edge: 2.3 to 5.1
    // covers pixels 2 to 5.
    const glm::ivec2 first(glm::max(glm::floor(min), 0.f)), end(glm::min(glm::ceil(max), size()));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color color = colorAt(Vec2(x, y) + 0.5f);
            Color32& pixel = bitmap.at(x, y);
            // A clear pixel takes the stroke's colour too, so that filtering leaves no dark fringe round the stroke.
            if (color.a > 0.f)
                pixel = Over(color, pixel.ToColor());
            else if (pixel.a == 0)
                pixel = color;
        }
    }
    return *this;
}

Painter& Painter::Shape(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distance) {
    // Alpha falls from full at half a pixel inside the edge to none at half a pixel outside. The
    // margin of 2 leaves room for that band.
    return Paint(min - 2.f, max + 2.f, [&](Vec2 p) { return color.WithAlpha(color.a * Clamp01(0.5f - distance(p))); });
}

Painter& Painter::Fill(Color color) {
    return Paint({}, size(), [&](Vec2) { return color; });
}

Painter& Painter::Box(Vec2 min, Vec2 boxSize, Color color, float cornerRadius) {
    const Vec2 half = boxSize / 2.f;
    return Shape(min, min + boxSize, color, [&](Vec2 p) {
        // Measures from a box shrunk by the corner radius, then takes the radius off again. With a
        // half size of 10 and a radius of 4, the centre gives -6 - 4 = -10.
        const Vec2 out = glm::abs(p - min - half) - half + cornerRadius;
        return Length(glm::max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - cornerRadius;
    });
}

Painter& Painter::Disc(Vec2 centre, float radius, Color color) {
    return Shape(centre - radius, centre + radius, color, [&](Vec2 p) { return Distance(p, centre) - radius; });
}

Painter& Painter::Ring(Vec2 centre, float radius, float width, Color color) {
    return Shape(centre - radius - width, centre + radius + width, color,
                 [&](Vec2 p) { return std::abs(Distance(p, centre) - radius) - width / 2.f; });
}

Painter& Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    return Shape(glm::min(from, to) - width, glm::max(from, to) + width, color,
                 [&](Vec2 p) { return DistanceToSegment(from, to, p) - width / 2.f; });
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners, Color color) {
    if (corners.size() < 3) return *this;
    Vec2 min(Infinity), max(-Infinity);
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Shape(min, max, color, [&](Vec2 p) { return DistanceToPolygon(corners, p); });
}

Painter& Painter::VerticalGradient(Vec2 min, Vec2 boxSize, Color bottom, Color top) {
    return Paint(min, min + boxSize, [&](Vec2 p) { return Lerp(bottom, top, (p.y - min.y) / boxSize.y); });
}

Painter& Painter::Glow(Vec2 centre, float radius, Color color) {
    return Paint(centre - radius, centre + radius, [&](Vec2 p) {
        return color.WithAlpha(color.a * Square(Clamp01(1.f - Distance(p, centre) / radius)));
    });
}

Painter& Painter::Noise(float amount, float cell, uint32_t seed) {
    // A whole number of cells lets the pattern meet itself at the edges: 100 pixels with cells of
    // 30 gives 3 cells of 33.3.
    const glm::ivec2 cells(glm::max(glm::round(size() / cell), 1.f));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float noise = ValueNoise(Vec2(x, y) * Vec2(cells) / size(), cells, seed);
            bitmap.at(x, y) = bitmap.at(x, y).ToColor().Shaded(1.f + amount * (2.f * noise - 1.f));
        }
    }
    return *this;
}

Painter& Painter::Stamp(const Bitmap& picture, Vec2 centre, Color color) {
    // Rounding to whole pixels puts each pixel's centre in the middle of one picture pixel, so
    // nothing is resampled.
    const Vec2 extent(picture.width, picture.height), min = glm::round(centre - extent / 2.f);
    return Paint(min, min + extent,
                 [&](Vec2 p) { return color * picture.at(int(p.x - min.x), int(p.y - min.y)).ToColor(); });
}

Painter& Painter::Text(std::string_view text, Vec2 centre, float height, Color color, float maxWidth) {
    constexpr float capitalHeight = 0.73f;  // ems
    const float em = height / capitalHeight;
    Bitmap line = RasterizeText(text, Font::Heavy, em);
    // Drawn again at a smaller size instead of shrinking the bitmap: 400 wide with a limit of 300
    // takes 0.75 of the em.
    if (float(line.width) > maxWidth) line = RasterizeText(text, Font::Heavy, em * maxWidth / float(line.width));
    return Stamp(line, centre, color);
}

Painter& Painter::Icon(std::string_view name, Vec2 centre, float height, Color color) {
    return Stamp(RasterizeText(name, Font::Icons, height), centre, color);
}

}  // namespace Content
