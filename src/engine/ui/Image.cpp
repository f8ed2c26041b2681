/*
 * Turns an image into triangles: its sprite, else its icon, else a rounded box. Build picks the
 * kind and turns a partial fill into cuts on the mesh, except that a straight fill of a box
 * shrinks the box. A box is made of nested outlines with equal point counts, whose alpha changes
 * from one to the next to give smooth or blurred edges. A sprite with a border is split into nine
 * cells.
 */
#include "engine/ui/Image.h"

#include <map>

#include "engine/render/Sprite.h"
#include "engine/ui/RasterText.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/text/Typeface.h"

namespace Engine {
namespace {

constexpr float LargeBoxPixels = 40'000.f;

/// The outline of a leaning rounded box, and the outlines that run at an even distance inside and outside it.
class BoxOutline {
public:
    // The steps grow with the square root of the radius in pixels, blur included: 64 pixels give 8
    // * 1.2 = 9.6, so 10 steps.
    BoxOutline(Rect box, float cornerRadius, float lean, float pixel, float blur)
        : area(box), radius(std::min(cornerRadius, depth())), skew(lean) {
        const float radiusInPixels = (radius + blur) / pixel;
        steps = radiusInPixels < 1.f ? 1 : Clamp(CeilToInt(std::sqrt(radiusInPixels) * 1.2f), 2, MostSteps);
        for (int i = 0; i <= steps; ++i) {
            const float angle = Pi * 0.5f * float(i) / float(steps);
            quarter[i] = {std::cos(angle), std::sin(angle)};
        }
    }

    int pointCount() const { return 4 * (steps + 1); }
    /// The largest inset.
    float depth() const { return std::min(area.size.x, area.size.y) * 0.5f; }

    /// Counter-clockwise from the right edge.
    Vec2 Point(int index, float inset) const {
        // Odd corners walk the quarter circle backwards, so that the points keep running
        // counter-clockwise from one corner to the next.
        const int corner = index / (steps + 1) % 4;
        const int step = index % (steps + 1);
        const Vec2 side{corner == 0 || corner == 3 ? 1.f : -1.f, corner < 2 ? 1.f : -1.f};
        inset = std::min(inset, depth());
        // The arc shrinks as the inset grows, which keeps the outlines parallel: in a box 100 wide
        // with radius 10, inset 4 leaves an arc of 6 around x = 40, so the edge lies at 46. At arc
        // 0 the points of a corner coincide, but their count stays the same.
        const float arc = std::max(radius - inset, 0.f);
        const Vec2 point = side * (area.size * 0.5f - inset - arc + arc * quarter[corner % 2 ? steps - step : step]);
        return area.center() + Vec2{point.x + skew * point.y, point.y};
    }

private:
    static constexpr int MostSteps = 24;  ///< round one corner

    // Must stay declared before the radius, whose initializer calls depth(), which reads this.
    Rect area;
    float radius;
    float skew;
    int steps = 1;
    std::array<Vec2, MostSteps + 1> quarter;  ///< of the unit circle
};

/// One of the nested outlines of a box, and how opaque the box is there.
struct Contour {
    float inset = 0.f;
    float alpha = 1.f;
};

/// An edge at `inset` that fades in (or out, for a negative width) over `width`.
void AddEdge(std::vector<Contour>& contours, float inset, float width, int steps) {
    // The fade is centred on the inset: width 2 at inset 0 runs from -1, with alpha 0, to 1, with
    // alpha 1.
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        contours.push_back({inset + std::abs(width) * (t - 0.5f), SmoothStep(0.f, 1.f, width > 0.f ? t : 1.f - t)});
    }
}

/// Fills the box, or only a ring `thickness` wide. `paint` gives the colour at a point.
template <class Paint>
void FillOutline(UiMesh& mesh, const BoxOutline& outline, float thickness, float softness, Paint paint) {
    // Both buffers are kept between calls, so `paint` must not call back into this function.
    static auto& contours = *new std::vector<Contour>;
    static auto& rings = *new std::vector<UiMesh::Vertex>;
    const bool hollow = thickness > 0.f;
    const float blur = std::max(hollow ? std::min(softness, thickness) : softness, mesh.pixel());
    const int steps = softness > 0.f ? 4 : 1;
    contours.clear();
    AddEdge(contours, 0.f, blur, steps);
    // The inner edge lies at least one blur width in, so that the two fades cannot cross: a ring
    // 0.5 thick with a blur of 1 gets outlines at -0.5, 0.5, 0.5 and 1.5.
    if (hollow) AddEdge(contours, std::max(thickness, blur), -blur, steps);

    rings.clear();
    for (const Contour& contour : contours) {
        for (int i = 0; i < outline.pointCount(); ++i) {
            const Vec2 point = outline.Point(i, contour.inset);
            const Color color = paint(point);
            rings.push_back({point, color.WithAlpha(color.a * contour.alpha)});
        }
    }
    mesh.AddBands(rings, outline.pointCount());
    // The innermost outline has full alpha, so filling it closes the box.
    if (!hollow) mesh.AddPolygon(std::span(rings).last(outline.pointCount()));
}

Rect FilledPart(Rect area, FillMode mode, float amount) {
    // The comparison serves as the axis, 0 for x and 1 for y. A clockwise fill keeps the whole
    // area, as cuts do its work.
    if (mode != FillMode::Clockwise) area.size[mode == FillMode::BottomToTop] *= amount;
    return area;
}

/// Square to a ray at `degrees` clockwise from the top, pointing on clockwise.
Vec2 ClockwiseNormal(float degrees) {
    return {std::cos(degrees * DegToRad), -std::sin(degrees * DegToRad)};
}

}  // namespace

void Image::Build(UiMesh& mesh) const {
    const Rect area = rectTransform().rect();
    if (fill <= 0.f || area.size.x <= 0.f || area.size.y <= 0.f) return;
    const auto draw = [&] {
        if (sprite) return BuildSprite(mesh, area);
        if (!icon.empty()) return mesh.AddIcon(icon, area.center(), std::min(area.size.x, area.size.y), color);
        if (drawsBox) BuildBox(mesh, area);
    };
    if (fill >= 1.f) return draw();

    if (fillMode == FillMode::Clockwise) {
        // Two wedges, as each must be convex.
        const float sweep = 360.f * fill;
        // At fill 0.75 the sweep is 270 degrees, and each half spans 135. The flag is true at the
        // two ends of the sweep and false at the seam between the halves.
        for (const int half : {0, 1}) {
            mesh.ClearCuts();
            mesh.AddCut(area.center(), ClockwiseNormal(fillOrigin + sweep * 0.5f * float(half)), half == 0);
            mesh.AddCut(area.center(), -ClockwiseNormal(fillOrigin + sweep * 0.5f * float(half + 1)), half == 1);
            draw();
        }
        return;
    }
    // A box shrinks instead, and so keeps the shape of its end.
    if (sprite || !icon.empty()) {
        // The fill line is measured on the whole rectangle, even when the picture keeps its aspect
        // and covers less of it.
        const Rect part = FilledPart(area, fillMode, fill);
        const Vec2 along = fillMode == FillMode::BottomToTop ? Vec2{0.f, 1.f} : Vec2{1.f, 0.f};
        mesh.AddCut(part.max(), -along, true);
    }
    draw();
}

void Image::BuildSprite(UiMesh& mesh, Rect area) const {
    const Vec2 pixels = sprite->rect.size;
    // A sprite with an icon name beside it keeps its aspect, as an icon would.
    if (preserveAspect || !icon.empty()) {
        const Vec2 size = pixels * std::min(area.size.x / pixels.x, area.size.y / pixels.y);
        area = {area.center() - size * 0.5f, size};
    }
    mesh.UseTexture(sprite->texture);
    const Rect uv = sprite->uv();
    if (sprite->border == Vec4{}) return mesh.AddRect(area, color, uv);

    const Vec2 low{sprite->border.x, sprite->border.y};
    const Vec2 high{sprite->border.z, sprite->border.w};
    // Borders shrink when the area is too small for them: 20 + 20 in a width of 30 gives 0.75, so
    // 15 each and an empty middle. The floor of 1 avoids a division by zero where there is no
    // border.
    const Vec2 squeeze = glm::min(area.size / glm::max(low + high, Vec2{1.f}), Vec2{1.f});
    const std::array edges{area.min, area.min + low * squeeze, area.max() - high * squeeze, area.max()};
    const std::array uvs{uv.min, uv.min + uv.size * low / pixels, uv.max() - uv.size * high / pixels, uv.max()};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x - lines[x].x, lines[y + 1].y - lines[y].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) mesh.AddRect(cell(edges, x, y), color, cell(uvs, x, y));
}

void Image::BuildBox(UiMesh& mesh, Rect area) const {
    const bool hasBorder = borderWidth > 0.f && borderColor.a > 0.f;
    if (color.a <= 0.f && !hasBorder) return;
    const Rect part = FilledPart(area, fillMode, fill);
    const BoxOutline outline(part, cornerRadius, skew, mesh.pixel(), softness * 0.5f);
    const int axis = horizontalGradient ? 0 : 1;
    const auto paint = [&](Vec2 point) {
        // Measured on the whole area, not on the filled part, so that the colours stay in place as
        // the fill grows.
        return color * gradient.Evaluate((point - area.min)[axis] / area.size[axis]);
    };

    mesh.UseColor(thickness <= 0.f && part.size.x * part.size.y > LargeBoxPixels * Square(mesh.pixel()));
    if (color.a > 0.f) FillOutline(mesh, outline, thickness, softness, paint);
    // Drawn last, so that the border lies over the fill.
    if (hasBorder) FillOutline(mesh, outline, borderWidth, 0.f, [this](Vec2) { return borderColor; });
}

bool IconExists(std::string_view name) {
    return FindIcon(name) != nullptr;
}

std::shared_ptr<Sprite> IconSprite(std::string_view name) {
    constexpr int Size = 128;
    static auto& made = *new std::map<std::string, std::shared_ptr<Sprite>>;
    const std::string icon(name);
    // Checked before the lookup below, which would leave an empty entry for an unknown name.
    if (!IconExists(icon)) throw std::invalid_argument("No such icon: " + icon);
    std::shared_ptr<Sprite>& sprite = made[icon];
    // The lambda holds its own copy of the name, as the texture may call it after this function
    // has returned.
    if (!sprite)
        sprite = Sprite::Create(Texture::Lazy(Size, Size, [icon] { return RasterizeText(icon, Font::Icons, Size); }));
    return sprite;
}

}  // namespace Engine
