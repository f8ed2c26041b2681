/*
 * Picks the canvas scaler's match value from a table of aspect ratios and finds the canvas a
 * camera. `Update` compares the screen size each frame and adapts again only on a change, while a
 * new active scene triggers just the camera search.
 */
#include "core/layout/ScreenUtils.h"

#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Canvas.h"

namespace Base {

void ScreenUtils::Awake() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!canvasScaler) canvasScaler = GetComponent<CanvasScaler>();
    if (deviceScreenRatioScales.empty()) {
        deviceScreenRatioScales = {{"4:3 (iPad)", 4.f / 3.f, 0.f},
                                   {"16:9 (Standard HD)", 16.f / 9.f, 0.6f},
                                   {"18:9 (Notch)", 2.f, 0.8f},
                                   {"21:9 (Ultrawide)", 7.f / 3.f, 1.f}};
    }
    Adapt();
    SceneEvents::onActiveChanged.Subscribe(this, &ScreenUtils::FindCamera);
}

void ScreenUtils::Update() {
    if (App::screenSize != lastScreenSize) Adapt();
}

void ScreenUtils::Adapt() {
    FindCamera();
    const Vec2 size = lastScreenSize = App::screenSize;
    if (canvasScaler && !deviceScreenRatioScales.empty())
        canvasScaler->matchWidthOrHeight = MatchFor(std::max(size.x, size.y) / std::min(size.x, size.y));
    onResolutionChanged.Raise(size);
}

void ScreenUtils::FindCamera() {
    // A camera that is already set is kept; otherwise the first orthographic one found is taken.
    if (!canvas || canvas->camera) return;
    for (const Ref<Camera>& camera : Scenes::FindComponents<Camera>())
        if (!canvas->camera && camera->orthographic) canvas->camera = camera;
}

float ScreenUtils::MatchFor(float ratio) const {
    // Starts from the lowest threshold, the fallback for squarer screens, so the rows may stand in
    // any order but there must be at least one. With the default rows, 2340 by 1080 gives about
    // 2.17, which selects the 2.0 row and returns 0.8.
    const auto* best = &*std::ranges::min_element(deviceScreenRatioScales, {}, &DeviceScreenRatioScale::ratioThreshold);
    for (const DeviceScreenRatioScale& row : deviceScreenRatioScales)
        if (row.ratioThreshold <= ratio && row.ratioThreshold >= best->ratioThreshold) best = &row;
    return best->matchWidthOrHeight;
}

}  // namespace Base
