#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

class RenderGroup;

/// Which of the sun's shadow maps a mesh is drawn into.
enum class ShadowCasting {
    None,
    Near,  ///< close to the camera only: vehicles, riders, props
    Far,   ///< at any distance: buildings, trees, ramps
};

/// Shows a mesh at its object's pose. Renderers with the same mesh and material share a draw call.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    ShadowCasting shadows = ShadowCasting::Near;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> shownMesh, std::shared_ptr<Material> shownMaterial);

    Bounds bounds() const override;
    void Submit(DrawList& list) override;
    bool mattersOutOfView() const override { return shadows != ShadowCasting::None || !groupIsKnown || group; }

private:
    void OnHierarchyChanged() override { groupIsKnown = false; }

    Ref<RenderGroup> group;
    bool groupIsKnown = false;
};

/// Put on the root of a model of many moving parts: the meshes below it that share a material become one draw call.
/// The parts may still move, hide and be replaced. A group within a group, as a rider on a bike, joins the outer one.
class RenderGroup : public Component {
public:
    float drawDistance = 260.f;  ///< metres at the highest quality, for the whole model
};

}  // namespace Engine
