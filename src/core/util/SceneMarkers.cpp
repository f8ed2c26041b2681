/*
 * Keeps a visibility flag in step with a renderer's own notices, and moves a group of transforms
 * onto the marked places of a formation.
 */
#include "core/util/SceneMarkers.h"

#include "engine/render/Renderer.h"

namespace Base {

void VisibleCheck::Awake() {
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    if (!renderer) return;
    renderer->WatchVisibility();
    renderer->onVisibilityChanged.Subscribe(this, [this](bool visible) { isVisible = visible; });
}

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<Ref<Transform>>& transforms) {
    // The shorter list sets the count, so surplus markers or transforms are left alone.
    for (size_t i = 0; i < std::min(posList.size(), transforms.size()); ++i)
        if (transforms[i]) transforms[i]->setLocalPosition(posList[i]->localPosition());
    return *this;
}

}  // namespace Base
