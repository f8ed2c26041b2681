#pragma once

// Layout runs late in a frame, and only where an object came or went, or a size or a text changed. After changing one
// of these components' fields on a live object, call `Layout::MarkDirty`.

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace Layout {
/// Lays the rectangle out again before the next picture.
void MarkDirty(RectTransform& rect);
/// Lays out the rectangle and everything below it now.
void Rebuild(RectTransform& rect);
/// For the frame loop.
void RebuildDirty();
}  // namespace Layout

/// Room kept free inside a rectangle, in canvas units.
struct Padding {
    float left = 0.f;
    float bottom = 0.f;
    float right = 0.f;
    float top = 0.f;

    static Padding All(float amount) { return {amount, amount, amount, amount}; }
    Vec2 total() const { return {left + right, bottom + top}; }
};

/// A component that sizes or places rectangles. Widths are settled (axis 0) before heights (axis 1).
class LayoutRule : public UiComponent {
public:
    virtual void Apply(int axis) = 0;

private:
    void OnEnable() override;
};

/// Places its object's active children.
class LayoutGroup : public LayoutRule {
public:
    Padding padding;
    Align align = Align::Center;  ///< where the children go when there is room to spare

    /// The size that just holds the children.
    virtual float PreferredSize(int axis) const = 0;

protected:
    std::vector<RectTransform*> Members() const;
    /// Puts a child `offset` past the padding at the left or the top.
    void PlaceChild(RectTransform& child, int axis, float offset, float length) const;
    /// The offset at which something of that length is aligned.
    float AlignedOffset(int axis, float length) const;
    float InnerSize(int axis) const;
};

/// A row from left to right, or a column from the top down. Children keep their own sizes.
class StackLayout : public LayoutGroup {
public:
    bool vertical = false;
    float spacing = 0.f;
    bool stretchAcross = false;  ///< children of a row take its height, those of a column its width

    void Apply(int axis) override;
    float PreferredSize(int axis) const override;

private:
    void LineUp(int axis);
    void AlignAcross(int axis);
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100.f};
    Vec2 spacing;
    int columns = 0;  ///< 0: follows from `rows`, or else as many as fit
    int rows = 0;

    void Apply(int axis) override;
    float PreferredSize(int axis) const override;

private:
    int ColumnCount(int cells) const;
    float Extent(int axis, int cells) const;
};

/// Tells the layout group above how to treat its object.
class LayoutElement : public Component {
public:
    float flexible = 0.f;  ///< above 0, the object's length is this share of what a row or column has to spare
};

/// Sizes its object to the text or the layout group beside it.
class ContentSizeFitter : public LayoutRule {
public:
    bool fitWidth = true;
    bool fitHeight = false;

    bool Fits(int axis) const { return enabled() && (axis == 0 ? fitWidth : fitHeight); }
    float FittedSize(int axis) const;
    void Apply(int axis) override;
};

/// Keeps its object's width and height in proportion.
class AspectRatioFitter : public LayoutRule {
public:
    enum class Mode { WidthSetsHeight, CoverParent };

    Mode mode = Mode::WidthSetsHeight;
    float aspectRatio = 1.f;  ///< width over height

    void Apply(int axis) override;
};

}  // namespace Engine
