/*
 * Turns a Place into a size and a local position. The setters go through Edit to setPlace, which
 * writes both and, if the rectangle changed, resolves the rectangles below in the same way.
 * currentPlace works backwards from the transform, so edits start from it and keep a move made
 * from outside. A parent has to be resolved before its children, which read its rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

template <class Change>
void Edit(RectTransform& rect, Change change) {
    Place place = rect.currentPlace();
    change(place);
    rect.setPlace(place);
}

}  // namespace

Place RectTransform::currentPlace() const {
    Place current = place;
    const Vec2 standsAt(transform().localPosition());
    // With the anchor point at 50 and placedAt at 60, a transform moved to 75 gets position 25.
    // One that has not moved keeps its stored position, so it follows when the parent's anchors
    // shift.
    if (standsAt != placedAt)
        current.position = standsAt - (placedIn == transform().parent() ? anchorPoint : AnchorPoint(place));
    return current;
}

void RectTransform::setPlace(const Place& value) {
    const Rect before = rect();
    const Ref<RectTransform> parent = parentRect();
    const Rect room = parent ? parent->rect() : Rect{};

    place = value;
    // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -20 give 780; equal anchors give
    // just the sizeDelta.
    resolvedSize = room.size * (place.anchorMax - place.anchorMin) + place.sizeDelta;
    anchorPoint = AnchorPoint(place);
    placedAt = anchorPoint + place.position;
    placedIn = transform().parent();
    transform().setLocalPosition({placedAt, transform().localPosition().z});

    // The rectangle holds pivot and size but not position. After a mere move the children follow
    // through the transform, and the descent ends here.
    if (rect() == before) return;
    Layout::MarkDirty(*this);
    ResolveChildren(transform());
}

Vec2 RectTransform::AnchorPoint(const Place& where) const {
    const Ref<RectTransform> parent = parentRect();
    if (!parent) return {};
    // The pivot picks the point between the anchors: with anchors 0 and 1 and pivot 0.5 it is the
    // parent's middle.
    return parent->rect().min + parent->size() * glm::mix(where.anchorMin, where.anchorMax, where.pivot);
}

void RectTransform::Resolve() {
    // Not a no-op: the same place is worked out against the parent's present rectangle.
    setPlace(currentPlace());
}

void RectTransform::ResolveChildren(const Transform& parent) {
    for (const Transform* child : parent.children()) {
        if (const Ref<RectTransform> childRect = child->object().GetComponent<RectTransform>()) {
            childRect->Resolve();
            // Marked even if its own rectangle came out the same, in which case setPlace has not
            // done so.
            Layout::MarkDirty(*childRect);
        } else {
            // An object without a rectangle is passed through, just as parentRect looks past it on
            // the way up.
            ResolveChildren(*child);
        }
    }
}

Vec2 RectTransform::anchoredPosition() const {
    return currentPlace().position;
}
void RectTransform::setAnchoredPosition(Vec2 value) {
    Edit(*this, [&](Place& edited) { edited.position = value; });
}
void RectTransform::setSizeDelta(Vec2 value) {
    Edit(*this, [&](Place& edited) { edited.sizeDelta = value; });
}
void RectTransform::setAnchorMin(Vec2 value) {
    Edit(*this, [&](Place& edited) { edited.anchorMin = value; });
}
void RectTransform::setAnchorMax(Vec2 value) {
    Edit(*this, [&](Place& edited) { edited.anchorMax = value; });
}
void RectTransform::setPivot(Vec2 value) {
    Edit(*this, [&](Place& edited) { edited.pivot = value; });
}
void RectTransform::setSize(Vec2 value) {
    // The bracket is the span between the anchors: 780 - (-20) = 800, so a wanted size of 500 sets
    // sizeDelta to -300.
    setSizeDelta(value - (resolvedSize - place.sizeDelta));
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - place.sizeDelta * place.pivot;
}
Vec2 RectTransform::offsetMax() const {
    return offsetMin() + place.sizeDelta;
}
void RectTransform::SetOffsets(Vec2 lower, Vec2 upper) {
    Edit(*this, [&](Place& edited) {
        edited.sizeDelta = upper - lower;
        // Needs the sizeDelta set just before. Offsets 10 and -10 with pivot 0.5 give sizeDelta
        // -20 and position 0.
        edited.position = lower + edited.sizeDelta * edited.pivot;
    });
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Vec2 low = rect().min;
    const Vec2 high = rect().max();
    const auto corner = [this](float x, float y) { return transform().TransformPoint({x, y, 0.f}); };
    return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
}

Rect RectTransform::screenRect() const {
    Bounds bounds;
    // A rotated rectangle yields the upright box round its corners.
    for (const Vec3& corner : worldCorners()) bounds.Add(corner);
    const Vec2 low = Canvas::WorldToScreen(bounds.min);
    return {low, Canvas::WorldToScreen(bounds.max) - low};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    return Vec2(transform().InverseTransformPoint(Canvas::ScreenToWorld(pixel)));
}

Ref<RectTransform> RectTransform::parentRect() const {
    const Ref<SceneObject> parent = object().parent();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

void RectTransform::OnEnable() {
    Resolve();
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    if (const Ref<RectTransform> parent = parentRect()) Layout::MarkDirty(*parent);
}

void RectTransform::OnHierarchyChanged() {
    // `placedIn` still names the old parent here; OnEnable resolves and overwrites it, so this has
    // to come first.
    if (placedIn)
        if (const auto formerParent = placedIn->object().GetComponent<RectTransform>())
            Layout::MarkDirty(*formerParent);
    OnEnable();
}

RectTransform& UiComponent::rectTransform() const {
    // Looked up or added at first use, then kept.
    if (!ownRect) ownRect = object().GetOrAddComponent<RectTransform>();
    return *ownRect;
}

}  // namespace Engine
