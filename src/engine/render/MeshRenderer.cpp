/*
 * Submits a mesh at its object's pose, together with the outermost render group above it. The
 * group is looked up at the first submission and kept until the hierarchy changes, and its
 * distance from the view can rule out the mesh before anything is added to the list.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

Ref<RenderGroup> OutermostGroup(Ref<Transform> node) {
    Ref<RenderGroup> outermost;
    for (; node; node = node->parent())
        if (const Ref<RenderGroup> group = node->object().GetComponent<RenderGroup>()) outermost = group;
    return outermost;
}

}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> shownMesh, std::shared_ptr<Material> shownMaterial)
    : mesh(std::move(shownMesh)) {
    material = std::move(shownMaterial);
}

Bounds MeshRenderer::bounds() const {
    return mesh && !mesh->bounds().empty() ? mesh->bounds().Transformed(transform().localToWorld()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh || !material) return;
    if (!std::exchange(groupIsKnown, true)) group = OutermostGroup(transform());
    const Bounds box = bounds();
    const View& view = list.view();
    // Measured to the group's own position, so all parts vanish together: with a limit of 260 and
    // a scale of 0.5, beyond 130 metres.
    if (group && Distance(view.position, group->transform().position()) > group->drawDistance * view.quality.viewScale)
        return;

    // An overridden colour travels as the tint. If it is the only override, the count of 1 is not
    // above 1 and `overrides` stays null.
    const bool overridesColor = overrides.HasProperty(Property::Color);
    list.Add({.mesh = mesh.get(),
              .material = material.get(),
              .overrides = overrides.propertyCount() > int(overridesColor) ? &overrides : nullptr,
              .group = group.get(),
              .matrix = transform().localToWorld(),
              .tint = overridesColor ? overrideColor() : material->color(),
              .bounds = box,
              .shadows = material->isBlended() ? ShadowCasting::None : shadows});
}

}  // namespace Engine
