/*
 * Keeps an unordered list of the enabled renderers, in which each remembers its own slot, and
 * tells those that asked when they enter or leave the main camera's view. The watch polls
 * `isVisible` in the Effects stage and raises the event only on a change.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/pipeline/View.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Renderers() {
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

/// Tells the renderers that asked when they come into view and leave it.
class VisibilityWatch {
public:
    VisibilityWatch() {
        Frame::AddSystem(Frame::Stage::Effects, [this] { Update(); });
    }

    void Add(Renderer& renderer) {
        if (std::ranges::find(watched, Ref(renderer), &Entry::renderer) == watched.end()) watched.push_back({renderer});
    }

private:
    struct Entry {
        Ref<Renderer> renderer;
        // Starts as out of view, so a renderer that is already visible when added gets a call with
        // true.
        bool visible = false;
    };

    void Update() {
        std::erase_if(watched, [](const Entry& entry) { return !entry.renderer; });
        // Handlers may add watches, which can move the vector, or destroy renderers further on;
        // hence the index and the second test.
        for (size_t i = 0; i < watched.size(); ++i) {
            const Renderer* renderer = watched[i].renderer.get();
            if (!renderer) continue;
            const bool visible = renderer->isVisible();
            if (std::exchange(watched[i].visible, visible) != visible)
                CallSafely([&] { renderer->onVisibilityChanged.Raise(visible); });
        }
    }

    std::vector<Entry> watched;
};

}  // namespace

bool Renderer::isVisible() const {
    const Ref<Camera> camera = Camera::main();
    return camera && activeAndEnabled() &&
           View::Of(*camera, camera->pixelWidth(), camera->pixelHeight()).frustum.Touches(bounds());
}

void Renderer::WatchVisibility() {
    static auto& watch = *new VisibilityWatch;
    watch.Add(*this);
}

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Renderers();
}

void Renderer::OnEnable() {
    listSlot = int(Renderers().size());
    Renderers().push_back(this);
}

void Renderer::OnDisable() {
    if (listSlot < 0) return;
    // The last renderer fills the gap: taking A from [A, B, C] leaves [C, B], with C now in slot
    // 0.
    Renderer* last = Renderers().back();
    Renderers()[listSlot] = last;
    last->listSlot = listSlot;
    Renderers().pop_back();
    listSlot = -1;
}

}  // namespace Engine
