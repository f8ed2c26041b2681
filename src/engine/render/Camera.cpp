/*
 * Keeps a list of the enabled cameras, from which main() picks the one that draws, and maps world
 * points to pixels.
 */
#include "engine/render/Camera.h"

#include "engine/host/App.h"

namespace Engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static auto& cameras = *new std::vector<Camera*>;
    return cameras;
}

}  // namespace

Ref<Camera> Camera::main() {
    Camera* best = nullptr;
    // The list is in order of enabling, so `>=` lets the later of two equals win.
    for (Camera* camera : EnabledCameras())
        if (camera->layerMask != 0 && (!best || camera->priority >= best->priority)) best = camera;
    return best;
}

int Camera::pixelWidth() const {
    return std::max(int(App::screenSize.x), 1);
}

int Camera::pixelHeight() const {
    return std::max(int(App::screenSize.y), 1);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = transform().InverseTransformDirection(world - transform().position());
    // At 60 degrees and 10 m ahead, half the view is 5.77 m; on a screen 1080 high that makes
    // about 94 pixels per metre.
    const float half = HalfHeight(local.z);
    const float pixelsPerMetre = half != 0.f ? App::screenSize.y * 0.5f / half : 0.f;
    return {App::screenSize * 0.5f + Vec2{local} * pixelsPerMetre, local.z};
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::HalfHeight(float depth) const {
    return orthographic ? orthographicSize : depth * std::tan(fieldOfView * 0.5f * DegToRad);
}

}  // namespace Engine
