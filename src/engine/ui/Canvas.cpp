/*
 * Keeps the list of active canvases and fits the roots to the window. A root's rectangle is the
 * window in canvas units, and its transform scales that so the height spans WorldHeight; the
 * conversions between world and pixels rest on the same height. A canvas inside another takes the
 * outer one's scale and is not fitted.
 */
#include "engine/ui/Canvas.h"

#include "engine/host/App.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

constexpr Vec2 ReferenceSize{1920.f, 1080.f};

std::vector<Ref<Canvas>>& ActiveCanvases() {
    static auto& canvases = *new std::vector<Ref<Canvas>>;
    return canvases;
}

Ref<Canvas> CanvasAbove(const Canvas& canvas) {
    const Ref<SceneObject> parent = canvas.object().parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

float PixelsPerWorldUnit() {
    return App::screenSize.y / Canvas::WorldHeight;
}

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::all() {
    return ActiveCanvases();
}

bool Canvas::isRoot() const {
    return !CanvasAbove(*this);
}

float Canvas::scaleFactor() const {
    if (const Ref<Canvas> outer = CanvasAbove(*this)) return outer->scaleFactor();
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Vec2 ratio = App::screenSize / (scaler ? scaler->referenceSize : ReferenceSize);
    // A window of 2560 x 1080 has ratios of 1.33 and 1: without a scaler the factor is 1, with a
    // default one about 1.15.
    if (!scaler) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1.f - scaler->matchWidthOrHeight) * std::pow(ratio.y, scaler->matchWidthOrHeight);
}

void Canvas::Fit() {
    if (!isRoot()) return;
    const Vec2 size = App::screenSize / scaleFactor();
    const Vec3 scale(WorldHeight / size.y);
    // Runs every frame, so nothing is written while the size still fits.
    if (rectTransform().size() == size && transform().localScale() == scale) return;
    rectTransform().setPlace({.sizeDelta = size});
    transform().setLocalScale(scale);
    transform().SetPose({}, {});
}

Vec2 Canvas::WorldToScreen(Vec3 point) {
    return Vec2(point) * PixelsPerWorldUnit() + App::screenSize * 0.5f;
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) {
    return {(pixel - App::screenSize * 0.5f) / PixelsPerWorldUnit(), 0.f};
}

void Canvas::OnEnable() {
    UiSystem::Start();
    ActiveCanvases().push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(ActiveCanvases(), Ref(this));
}

}  // namespace Engine
