/*
 * Lists the rectangles to show from back to front, and finds the graphic under a pixel. Collect
 * walks down from each active root canvas with a state passed by value, so that tint, clip, zoom
 * and order reach what is below an object but not its siblings. DrawOrder sorts the result by
 * canvas order, then by place in the walk, and GraphicAt reads it from the end.
 */
#include "engine/ui/DrawOrder.h"

#include <ranges>

#include "engine/host/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

constexpr float FadedOut = 0.004f;

Rect Intersection(Rect a, Rect b) {
    const Vec2 low = glm::max(a.min, b.min);
    return {low, glm::max(glm::min(a.max(), b.max()) - low, Vec2{})};
}

template <class T>
T* Enabled(const SceneObject& object) {
    T* component = object.GetComponent<T>().get();
    return component && component->enabled() ? component : nullptr;
}

void ApplyControl(const Control& control, ShownRect& state) {
    if (!control.tintTarget) state.tint = state.tint * control.stateColor();
    const float scale = control.stateScale();
    if (scale == 1.f) return;
    // A point p ends up at p * zoom + shift, so this needs the zoom from before the next line.
    // With a scale of 0.9 and a zoom of 1, a centre at 100 gets a shift of 10 and stays at 100.
    state.shift += control.rectTransform().screenRect().center() * (1.f - scale) * state.zoom;
    state.zoom *= scale;
}

void ApplyMask(const Mask& mask, ShownRect& state) {
    const Rect pixels = mask.rectTransform().screenRect();
    const float pixelsPerUnit = pixels.size.y / std::max(mask.rectTransform().size().y, 1e-3f);
    state.clip = state.clip ? Intersection(*state.clip, pixels) : pixels;
    // The clip narrows with each mask, but the radius is that of the innermost one alone.
    state.clipRadius = std::min({mask.cornerRadius * pixelsPerUnit, pixels.size.x / 2.f, pixels.size.y / 2.f});
}

/// `control` is the nearest one above the object.
void Collect(const SceneObject& object, ShownRect state, const Control* control, std::vector<ShownRect>& shown) {
    if (!object.activeSelf()) return;
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;
        state.order = canvas->sortingOrder;
        // Masks above a nested canvas do not cut it.
        state.clip.reset();
        state.clipRadius = 0.f;
    }
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        if (group->alpha < FadedOut) return;
        state.tint.a *= Clamp01(group->alpha);
        state.blocksPointers &= group->blocksPointers;
    }
    if (const auto* own = Enabled<Control>(object)) ApplyControl(*(control = own), state);

    state.graphic = Enabled<Graphic>(object);
    state.rect = state.graphic ? &state.graphic->rectTransform() : object.GetComponent<RectTransform>().get();
    if (state.rect) {
        state.sequence = int(shown.size());
        shown.push_back(state);
        // Only this entry takes the colour; the state that goes on to the children keeps its tint.
        if (control && state.graphic && control->tintTarget.get() == state.graphic)
            shown.back().tint = state.tint * control->stateColor();
    }

    if (object.transform().childCount() == 0) return;
    // Comes after the object's own entry, so that a mask cuts its children but not itself.
    if (const auto* mask = Enabled<Mask>(object)) ApplyMask(*mask, state);
    for (const Transform* child : object.transform().children()) Collect(child->object(), state, control, shown);
}

}  // namespace

std::optional<Rect> ShownRect::VisiblePart(Rect pixels) const {
    pixels = Intersection(pixels, {{}, App::screenSize});
    if (clip) pixels = Intersection(pixels, *clip);
    if (pixels.size.x <= 0.f || pixels.size.y <= 0.f) return std::nullopt;
    return pixels;
}

const std::vector<ShownRect>& DrawOrder() {
    // One buffer is reused: the next call overwrites the list that this one returned.
    static auto& shown = *new std::vector<ShownRect>;
    shown.clear();
    for (const Ref<Canvas>& canvas : Canvas::all())
        if (canvas->isRoot()) Collect(canvas->object(), {}, nullptr, shown);
    // The sequence runs on across canvases, so no two entries tie, and of equal orders the older
    // canvas comes first.
    std::ranges::sort(shown, {}, [](const ShownRect& entry) { return std::pair(entry.order, entry.sequence); });
    return shown;
}

Graphic* GraphicAt(Vec2 pixel, const std::vector<ShownRect>& order) {
    for (const ShownRect& shown : order | std::views::reverse) {
        if (!shown.graphic || !shown.graphic->takesPointers || !shown.blocksPointers) continue;
        if (shown.clip && !shown.clip->Contains(pixel)) continue;
        // The zoom of a pressed control is left out, so a button that shrinks under the finger
        // keeps its full area.
        if (shown.rect->screenRect().Contains(pixel) && shown.rect->rect().Contains(shown.rect->ScreenToLocal(pixel)))
            return shown.graphic;
    }
    return nullptr;
}

}  // namespace Engine
