#include "engine/ui/ScreenCover.h"

#include <map>

#include "engine/host/App.h"
#include "engine/scene/ComponentList.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float LeastShownAlpha = 0.5f;
constexpr float ClusterGap = 0.06f;  ///< share of the screen's height between buttons that count as one cover

ComponentList<ScreenCover>& Covers() {
    static auto& covers = *new ComponentList<ScreenCover>;
    return covers;
}

/// The left or bottom edges, and the right or top ones, of the screen and of the covers within it, along one axis.
std::vector<float> Edges(Rect screen, std::span<const Rect> covers, int axis) {
    std::vector<float> edges{screen.min[axis], screen.max()[axis]};
    for (const Rect& cover : covers)
        for (const float edge : {cover.min[axis], cover.max()[axis]})
            edges.push_back(Clamp(edge, screen.min[axis], screen.max()[axis]));
    std::ranges::sort(edges);
    edges.erase(std::ranges::unique(edges).begin(), edges.end());
    return edges;
}

/// Buttons that nearly touch become one cover, the box round both: a thumb's worth of them hides the world as a
/// whole, and few covers keep the search for free parts short.
std::vector<Rect> Clustered(std::vector<Rect> covers, float gap) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < covers.size() && !merged; ++i)
            for (size_t j = i + 1; j < covers.size() && !merged; ++j) {
                const Rect grown{covers[i].min - gap, covers[i].size + gap * 2.f};
                if (!grown.Overlaps(covers[j], ScreenCover::SameEdge)) continue;
                const Vec2 low = glm::min(covers[i].min, covers[j].min);
                covers[i] = {low, glm::max(covers[i].max(), covers[j].max()) - low};
                covers.erase(covers.begin() + ptrdiff_t(j));
                merged = true;
            }
    }
    return covers;
}

}  // namespace

void ScreenCover::OnEnable() {
    Covers().Add(*this);
}

void ScreenCover::OnDisable() {
    Covers().Remove(*this);
}

/// What the draw order would give it: an object disabled above it, or a faded group, hides it.
float ScreenCover::ShownAlpha() const {
    // Asked for each cover, all the way up, in every frame that a camera frames: each lookup below stays a comparison
    // per component only while both classes are final.
    static_assert(std::is_final_v<Canvas> && std::is_final_v<CanvasGroup>);
    float alpha = 1.f;
    for (Ref<SceneObject> above = object(); above; above = above->parent()) {
        if (!above->activeSelf()) return 0.f;
        if (const auto canvas = above->GetComponent<Canvas>(); canvas && !canvas->enabled()) return 0.f;
        if (const auto group = above->GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    }
    return alpha;
}

std::vector<Rect> ScreenCover::Shown(unsigned kinds) {
    std::vector<Rect> shown, buttons;
    Covers().ForEach([&](const ScreenCover& cover) {
        if (!(cover.kind & kinds) || cover.ShownAlpha() < LeastShownAlpha) return;
        const auto rect = cover.GetComponent<RectTransform>();
        if (!rect) return;
        Rect kept = rect->screenRect();
        if (cover.keepsSubjectBelow) kept = {{0.f, kept.min.y}, {App::screenSize.x, kept.size.y}};
        (cover.kind == Controls ? buttons : shown).push_back(kept);
    });
    std::ranges::copy(Clustered(std::move(buttons), App::screenSize.y * ClusterGap), std::back_inserter(shown));
    return shown;
}

const std::vector<Rect>& ScreenCover::FreeRects(unsigned kinds) {
    // Asked by every camera that frames, in every frame; the covers and the screen seldom change.
    struct Known {
        int frame = -1;
        Rect screen;
        std::vector<Rect> covers;
        std::vector<Rect> free;
    };
    static auto& known = *new std::map<unsigned, Known>;
    Known& entry = known[kinds];
    if (entry.frame == Time::frameCount()) return entry.free;
    entry.frame = Time::frameCount();
    std::vector<Rect> covers = Shown(kinds);
    const Rect screen{{}, App::screenSize};
    if (entry.free.empty() || screen != entry.screen || covers != entry.covers) {
        entry.free = FreeRects(screen, covers);
        entry.screen = screen;
        entry.covers = std::move(covers);
    }
    return entry.free;
}

/// Each side of such a rectangle lies on an edge of the screen or of a cover, and the covers are few: for every pair
/// of columns and every bottom, the rectangle grows up as far as it can, and is kept if it cannot grow sideways or
/// down either.
std::vector<Rect> ScreenCover::FreeRects(Rect screen, std::span<const Rect> covers) {
    const std::vector<float> xs = Edges(screen, covers, 0);
    const std::vector<float> ys = Edges(screen, covers, 1);
    const auto isFree = [&](size_t left, size_t right, size_t bottom, size_t top) {
        const Rect box{{xs[left], ys[bottom]}, {xs[right] - xs[left], ys[top] - ys[bottom]}};
        return std::ranges::none_of(covers, [&](const Rect& cover) { return box.Overlaps(cover, SameEdge); });
    };
    std::vector<Rect> free;
    for (size_t left = 0; left + 1 < xs.size(); ++left)
        for (size_t right = left + 1; right < xs.size(); ++right)
            for (size_t bottom = 0; bottom + 1 < ys.size(); ++bottom) {
                size_t top = bottom;
                while (top + 1 < ys.size() && isFree(left, right, bottom, top + 1)) ++top;
                if (top == bottom) continue;
                const bool grows = (left > 0 && isFree(left - 1, right, bottom, top)) ||
                                   (right + 1 < xs.size() && isFree(left, right + 1, bottom, top)) ||
                                   (bottom > 0 && isFree(left, right, bottom - 1, top));
                const Rect box{{xs[left], ys[bottom]}, {xs[right] - xs[left], ys[top] - ys[bottom]}};
                if (!grows && box.size.x > SameEdge && box.size.y > SameEdge) free.push_back(box);
            }
    return free;
}

}  // namespace Engine
