/*
 * Sizes and places rectangles by the rules on their objects. MarkDirty queues the topmost
 * rectangle that a change can reach through groups, and RebuildDirty runs the queue. A rebuild
 * walks down the tree twice, widths first, because a height can depend on a width. Groups place
 * their active children, and fitters size their own rectangle. A child's rules run after its
 * parent's, so a group asks the child's fitter for the coming size instead of reading the old one.
 */
#include "engine/ui/Layout.h"

#include <utility>

#include "engine/ui/Text.h"

namespace Engine {
namespace {

// While this is true MarkDirty returns at once, so the rules cannot add to the queue that
// RebuildDirty is walking.
bool rebuilding = false;

std::vector<Ref<RectTransform>>& DirtyRects() {
    static auto& rects = *new std::vector<Ref<RectTransform>>;
    return rects;
}

void ApplyRules(const SceneObject& object, int axis) {
    // An object takes its own size before it shares that out.
    const auto apply = [axis](Ref<LayoutRule> rule) {
        if (rule && rule->enabled()) rule->Apply(axis);
    };
    apply(object.GetComponent<ContentSizeFitter>());
    apply(object.GetComponent<AspectRatioFitter>());
    apply(object.GetComponent<LayoutGroup>());
    // Goes on through children without rules too, so that a group deeper down is still reached.
    for (const Transform* child : object.transform().children())
        if (child->object().activeSelf()) ApplyRules(child->object(), axis);
}

void SetLength(RectTransform& rect, int axis, float length) {
    Vec2 size = rect.size();
    size[axis] = length;
    rect.setSize(size);
}

Ref<ContentSizeFitter> FitterOf(const RectTransform& rect, int axis) {
    const Ref<ContentSizeFitter> fitter = rect.GetComponent<ContentSizeFitter>();
    return fitter && fitter->Fits(axis) ? fitter : nullptr;
}

float LengthOf(const RectTransform& rect, int axis) {
    const Ref<ContentSizeFitter> fitter = FitterOf(rect, axis);
    return fitter ? fitter->FittedSize(axis) : rect.size()[axis];
}

float FlexOf(const RectTransform& rect) {
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    return element ? element->flexible : 0.f;
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
    if (rebuilding || !rect.object().activeInHierarchy()) return;
    Ref<RectTransform> root = rect;
    // Climbs while the parent has a group: a label in a row in a column queues the column, and
    // just once however many labels change.
    for (Ref<RectTransform> above; (above = root->parentRect()) && above->GetComponent<LayoutGroup>();) root = above;
    if (root->GetComponent<LayoutRule>() && std::ranges::find(DirtyRects(), root) == DirtyRects().end())
        DirtyRects().push_back(root);
}

void Layout::Rebuild(RectTransform& rect) {
    // Putting back the old value, not false, keeps the flag set until the outermost rebuild ends.
    const bool wasRebuilding = std::exchange(rebuilding, true);
    for (const int axis : {0, 1}) ApplyRules(rect.object(), axis);
    rebuilding = wasRebuilding;
}

void Layout::RebuildDirty() {
    // A rectangle may have been destroyed since it was queued, which leaves its Ref empty.
    for (const Ref<RectTransform>& rect : DirtyRects())
        if (rect) Rebuild(*rect);
    DirtyRects().clear();
}

void LayoutRule::OnEnable() {
    Layout::MarkDirty(rectTransform());
}

// Groups

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Transform* child : transform().children()) {
        const SceneObject& member = child->object();
        const Ref<RectTransform> rect = member.GetComponent<RectTransform>();
        if (rect && member.activeSelf()) members.push_back(rect.get());
    }
    return members;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float offset, float length) const {
    Place place = child.currentPlace();
    // Both anchors sit at the left or the top, so sizeDelta is the length itself. Heights run down
    // from the top: padding 10, offset 30, length 20 and pivot 0.5 give y = -50.
    place.anchorMin[axis] = place.anchorMax[axis] = float(axis);
    place.sizeDelta[axis] = length;
    place.position[axis] = axis == 0 ? padding.left + offset + length * place.pivot.x
                                     : -padding.top - offset - length * (1.f - place.pivot.y);
    child.setPlace(place);
}

float LayoutGroup::AlignedOffset(int axis, float length) const {
    // The vertical fraction is turned round because offsets count from the top. Content longer
    // than the inner size gets a negative offset: 140 centred in 100 starts at -20.
    return (InnerSize(axis) - length) * (axis == 0 ? Fraction(align).x : 1.f - Fraction(align).y);
}

float LayoutGroup::InnerSize(int axis) const {
    return rectTransform().size()[axis] - padding.total()[axis];
}

void StackLayout::Apply(int axis) {
    axis == int(vertical) ? LineUp(axis) : AlignAcross(axis);
}

float StackLayout::PreferredSize(int axis) const {
    const std::vector<RectTransform*> members = Members();
    const bool along = axis == int(vertical);
    // Along the stack a flexible member adds its spacing alone: a fixed 100 and two flexible
    // members with spacing 10 need 120.
    float size = along && !members.empty() ? spacing * float(members.size() - 1) : 0.f;
    for (const RectTransform* member : members) {
        if (!along) size = std::max(size, LengthOf(*member, axis));
        if (along && FlexOf(*member) <= 0.f) size += LengthOf(*member, axis);
    }
    return size + padding.total()[axis];
}

void StackLayout::LineUp(int axis) {
    const std::vector<RectTransform*> members = Members();
    const float needed = PreferredSize(axis) - padding.total()[axis];
    // With an inner size of 300 and 120 needed, 180 is spare, which flex 1 and 2 share as 60 and
    // 120. Without room, flexible members get length 0.
    const float spare = std::max(InnerSize(axis) - needed, 0.f);
    float totalFlex = 0.f;
    for (const RectTransform* member : members) totalFlex += FlexOf(*member);

    // Flexible members use up the spare room, which leaves nothing to align.
    float offset = totalFlex > 0.f ? 0.f : AlignedOffset(axis, needed);
    for (RectTransform* member : members) {
        const float flex = FlexOf(*member);
        const float length = flex > 0.f ? spare * flex / totalFlex : LengthOf(*member, axis);
        PlaceChild(*member, axis, offset, length);
        offset += length + spacing;
    }
}

void StackLayout::AlignAcross(int axis) {
    for (RectTransform* member : Members()) {
        // A member's own fitter wins over stretching, as it sets the fitted size afterwards.
        const float length = stretchAcross && !FitterOf(*member, axis) ? InnerSize(axis) : LengthOf(*member, axis);
        PlaceChild(*member, axis, AlignedOffset(axis, length), length);
    }
}

int GridLayout::ColumnCount(int cells) const {
    if (columns > 0) return columns;
    // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
    if (rows > 0) return std::max((cells + rows - 1) / rows, 1);
    // One spacing is added because the last cell has no gap after it: 320 holds three cells of 100
    // with spacing 10, as 330 / 110 = 3. The 0.01 absorbs rounding, and the floor of 1 keeps later
    // divisions by the count valid.
    return std::max(FloorToInt((InnerSize(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x)), 1);
}

float GridLayout::Extent(int axis, int cells) const {
    const int perRow = ColumnCount(cells);
    const int count = axis == 0 ? std::min(cells, perRow) : (cells + perRow - 1) / perRow;
    // Leaves out the gap after the last cell; without cells that would give a negative extent,
    // hence the 0.
    return count == 0 ? 0.f : float(count) * (cellSize[axis] + spacing[axis]) - spacing[axis];
}

float GridLayout::PreferredSize(int axis) const {
    return Extent(axis, int(Members().size())) + padding.total()[axis];
}

void GridLayout::Apply(int axis) {
    const std::vector<RectTransform*> members = Members();
    const int cells = int(members.size());
    const int perRow = ColumnCount(cells);
    const float start = AlignedOffset(axis, Extent(axis, cells));
    for (int i = 0; i < cells; ++i) {
        // Cells fill row by row: with 3 to a row, cell 5 lands in column 2 of row 1, counted from
        // 0.
        const int step = axis == 0 ? i % perRow : i / perRow;
        PlaceChild(*members[i], axis, start + float(step) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

// Fitters

float ContentSizeFitter::FittedSize(int axis) const {
    // A group wins over a text on the same object; with neither, the size stays as it is.
    if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>()) return group->PreferredSize(axis);
    if (const Ref<Text> text = GetComponent<Text>())
        return axis == 0 ? text->preferredWidth() : text->preferredHeight();
    return rectTransform().size()[axis];
}

void ContentSizeFitter::Apply(int axis) {
    if (Fits(axis)) SetLength(rectTransform(), axis, FittedSize(axis));
}

// Runs in both passes whatever the axis, so a height that follows the width is set in the width
// pass, in time for a group above to read it in the height pass.
void AspectRatioFitter::Apply(int) {
    if (aspectRatio <= 0.f) return;
    RectTransform& rect = rectTransform();
    if (mode == Mode::WidthSetsHeight) return SetLength(rect, 1, rect.size().x / aspectRatio);

    const Ref<RectTransform> parent = rect.parentRect();
    if (!parent) return;
    const Vec2 room = parent->size();
    // The larger width covers the parent: ratio 2 in a room of 100 by 100 gives 200 by 100, and
    // the pivot decides how the overhang is shared.
    const float width = std::max(room.x, room.y * aspectRatio);
    rect.setPlace({rect.pivot(), rect.pivot(), rect.pivot(), {}, {width, width / aspectRatio}});
}

}  // namespace Engine
