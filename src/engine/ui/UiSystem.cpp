/*
 * Ties the interface to the frame loop through three callbacks that Start registers. The input
 * step advances the clock and the pointer, the layout step fits the canvases before it rebuilds
 * dirty layouts, and the painter sends the shown graphics one by one through a single shared mesh.
 */
#include "engine/ui/UiSystem.h"

#include <utility>

#include "engine/render/Overlay.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiMesh.h"

namespace Engine::UiSystem {
namespace {

double elapsed = 0.0;

void ReadInput() {
    elapsed += Time::hostDelta();
    PointerRouter::Get().Update();
}

void LayOut() {
    for (const Ref<Canvas>& canvas : Canvas::all()) canvas->Fit();
    Layout::RebuildDirty();
}

void Paint(Overlay& overlay) {
    static auto& mesh = *new UiMesh;
    // Runs again here so that changes made since the layout step are settled before the draw order
    // is read.
    LayOut();
    for (const ShownRect& shown : DrawOrder()) {
        if (!shown.graphic || !mesh.Begin(overlay, shown)) continue;
        shown.graphic->Build(mesh);
        mesh.Flush();
    }
}

}  // namespace

void Start() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    Frame::AddSystem(Frame::Stage::Input, ReadInput);
    Frame::AddSystem(Frame::Stage::Layout, LayOut);
    Overlay::AddPainter(Paint);
}

double now() {
    return elapsed;
}

}  // namespace Engine::UiSystem
