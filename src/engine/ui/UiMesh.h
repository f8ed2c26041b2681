#pragma once

#include <span>
#include <vector>

#include "engine/render/Overlay.h"

namespace Engine {

struct Glyph;
struct ShownRect;

/// Where a graphic puts its shapes. They are given in its object's space, and come out placed, tinted and clipped.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    /// The length of a pixel of the screen, for soft edges.
    float pixel() const { return pixelLength; }

    // What the polygons that follow are filled with.
    /// Plain colour. Small shapes share their draw call with text; large ones are cheaper to fill by themselves.
    void UseColor(bool large = false);
    void UseTexture(std::shared_ptr<Texture> texture);

    /// Convex.
    void AddPolygon(std::span<const Vertex> corners);
    /// Joins each closed ring of `ringSize` vertices to the next.
    void AddBands(std::span<const Vertex> rings, uint32_t ringSize);
    void AddRect(Rect area, Color color, Rect uv = {});
    /// Convex and counter-clockwise, in plain colour with a smooth edge.
    void AddShape(std::span<const Vec2> corners, Color color);
    void AddDisc(Vec2 centre, float radius, Color color);
    /// `origin` is on the baseline and `size` is the em; `bolder` and `blur` are ems.
    void AddGlyph(const Glyph& glyph, Vec2 origin, float size, Color color, float bolder = 0.f, float blur = 0.f);
    /// An icon of the icon font. An unknown name draws nothing.
    void AddIcon(std::string_view name, Vec2 centre, float size, Color color);

    /// From here on, draws only on the side of a line that `normal` points to. A soft cut has a smooth edge.
    void AddCut(Vec2 point, Vec2 normal, bool soft);
    void ClearCuts() { cuts.clear(); }

    // For the canvas.
    /// False when the rectangle has been scaled to nothing.
    bool Begin(Overlay& target, const ShownRect& shown);
    void Flush();

private:
    struct Cut {
        Vec2 point;
        Vec2 normal;
        bool soft = false;
    };

    void Use(OverlayStyle next);
    void AddCutPolygon(std::vector<Vertex> corners, size_t firstCut);
    void Emit(std::span<const Vertex> corners);
    /// Returns the index of the first.
    uint32_t AddVertices(std::span<const Vertex> corners);

    Overlay* overlay = nullptr;
    OverlayStyle style;
    bool solid = false;  ///< every vertex reads the glyph atlas's filled corner
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Cut> cuts;

    Color tint;
    Vec2 origin, xAxis, yAxis;  ///< pixels
    float pixelLength = 1.f;
};

}  // namespace Engine
