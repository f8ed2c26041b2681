#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// One of the nine natural points of a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// That point as fractions of the rectangle, from its lower left corner.
inline Vec2 Fraction(Align align) {
    return {float(int(align) % 3) * 0.5f, float(int(align) / 3) * 0.5f};
}

/// Where a rectangle sits in its parent's. Anchors and pivot are fractions, the rest is canvas units, y up.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position;          ///< of the pivot, from the anchors
    Vec2 sizeDelta{100.f};  ///< what the size adds to the span between the anchors
};

/// Gives an object a rectangle that follows its parent's. The pivot is the transform's position: writing the anchored
/// position moves the transform, and moving the transform changes the anchored position.
class RectTransform : public Component {
public:
    Place currentPlace() const;
    void setPlace(const Place& value);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 value);
    Vec2 sizeDelta() const { return place.sizeDelta; }
    void setSizeDelta(Vec2 value);
    Vec2 anchorMin() const { return place.anchorMin; }
    void setAnchorMin(Vec2 value);
    Vec2 anchorMax() const { return place.anchorMax; }
    void setAnchorMax(Vec2 value);
    Vec2 pivot() const { return place.pivot; }
    void setPivot(Vec2 value);

    /// The lower left corner from the lower anchor, and the upper right corner from the upper one.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 lower, Vec2 upper);

    /// The resolved size, whatever the anchors.
    Vec2 size() const { return resolvedSize; }
    void setSize(Vec2 value);
    /// In the object's own space.
    Rect rect() const { return {-place.pivot * resolvedSize, resolvedSize}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> worldCorners() const;
    /// The pixels it spans, from the window's lower left corner.
    Rect screenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;

    /// The nearest rectangle above.
    Ref<RectTransform> parentRect() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHierarchyChanged() override;

    Vec2 AnchorPoint(const Place& where) const;
    void Resolve();
    static void ResolveChildren(const Transform& parent);

    Place place;
    Vec2 resolvedSize{100.f};
    Vec2 anchorPoint;  ///< in the parent's space, as of the last resolve
    Vec2 placedAt;     ///< the local position written then; a different one means that somebody moved the transform
    Ref<Transform> placedIn;
};

/// A component of an object that has a rectangle.
class UiComponent : public Component {
public:
    /// Added if the object has none.
    RectTransform& rectTransform() const;

private:
    mutable Ref<RectTransform> ownRect;
};

}  // namespace Engine
