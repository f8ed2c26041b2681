/*
 * Moves the content by writing its anchored position, from drags, wheel steps and a tick in the
 * frame's layout stage. During a drag the tick just measures the content's speed; after it, the
 * tick lets the content glide at that speed or springs it back from an end. Drags, wheel and tick
 * all ask Overshoot where the ends are, and axes() masks out an axis that is off.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/ComponentList.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float RubberBand = 0.35f;     ///< share of a pull beyond an end that the content follows
constexpr float RestSpeed = 4.f;        ///< canvas units a second
constexpr float SpeedBlendRate = 20.f;  ///< how fast the fling's speed follows the pointer's, per second

ComponentList<ScrollView>& LiveViews() {
    // Never freed, so a view that goes away while the program exits still finds the list.
    static auto& views = *new ComponentList<ScrollView>;
    return views;
}

}  // namespace

void ScrollView::OnEnable() {
    static bool ticking = false;
    if (!std::exchange(ticking, true))
        Frame::AddSystem(Frame::Stage::Layout,
                         [] { LiveViews().ForEach([](ScrollView& view) { view.Tick(Time::hostDelta()); }); });
    LiveViews().Add(*this);
}

void ScrollView::OnDisable() {
    LiveViews().Remove(*this);
    dragging = false;
    StopMovement();
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    if (!content) return;
    dragging = true;
    lastPosition = content->anchoredPosition();
    // Measured from where the press began, so the first OnDrag also makes up what the pointer
    // moved before the drag started.
    grip = lastPosition - rectTransform().ScreenToLocal(pointer.pressPosition);
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!dragging || !content) return;
    const Vec2 wanted = grip + rectTransform().ScreenToLocal(pointer.position);
    // Content pulled 100 units past an end shows 100 - 100 * 0.65 = 35 of them. The mix weights
    // are 0 or 1, so an axis that is off keeps its position.
    content->setAnchoredPosition(
        glm::mix(content->anchoredPosition(), wanted - Overshoot(wanted) * (1.f - RubberBand), axes()));
}

void ScrollView::OnDragEnd(const Pointer&) {
    dragging = false;
}

void ScrollView::OnWheel(float notches) {
    if (!content) return;
    const Vec2 step = (vertical ? Vec2{0.f, -notches} : Vec2{notches, 0.f}) * axes() * wheelStep;
    const Vec2 wanted = content->anchoredPosition() + step;
    content->setAnchoredPosition(wanted - Overshoot(wanted));
    StopMovement();
}

/// How far content at `position` would be past its ends.
Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = content->parentRect()->rect();
    // Content shorter than the view counts as view-sized, grown about its pivot, which leaves it a
    // single resting place.
    const Vec2 size = glm::max(content->size(), view.size);
    const Vec2 pivotAt = Vec2(content->transform().localPosition()) + position - content->anchoredPosition();
    const Vec2 low = pivotAt - size * content->pivot();
    // At most one term is nonzero on an axis. In a view from 0 to 100, content 300 long whose low
    // edge is at 20 overshoots by 20; subtracting that closes the gap.
    Vec2 overshoot = glm::max(low - view.min, Vec2{}) + glm::min(low + size - view.max(), Vec2{});
    if (centresShortContent) {
        const Vec2 ownLow = pivotAt - content->size() * content->pivot();
        const Vec2 middle = view.min + (view.size - content->size()) * 0.5f;
        for (const int axis : {0, 1})
            if (content->size()[axis] < view.size[axis]) overshoot[axis] = ownLow[axis] - middle[axis];
    }
    return overshoot * axes();
}

void ScrollView::Tick(float delta) {
    if (!content || delta <= 0.f) return;
    const Vec2 position = content->anchoredPosition();
    if (dragging) {
        // Blending over several ticks lets the speed fade when the pointer is held still before
        // release.
        velocity = Lerp(velocity, (position - std::exchange(lastPosition, position)) / delta, SpeedBlendRate * delta);
        return;
    }

    const Vec2 overshoot = Overshoot(position);
    Vec2 next = position;
    velocity *= axes();
    for (const int axis : {0, 1}) {
        if (std::abs(overshoot[axis]) > 0.01f) {
            next[axis] =
                SmoothDamp(position[axis], position[axis] - overshoot[axis], velocity[axis], springTime, delta);
        } else {
            // The power makes the slowing independent of frame rate: at 0.05, half a second leaves
            // about 22% of the speed. Below RestSpeed the glide stops instead of tailing off.
            velocity[axis] *= std::abs(velocity[axis]) < RestSpeed ? 0.f : std::pow(deceleration, delta);
            next[axis] += velocity[axis] * delta;
        }
    }
    if (next != position) content->setAnchoredPosition(next);
}

}  // namespace Engine
