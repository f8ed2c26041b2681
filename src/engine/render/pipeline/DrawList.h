#pragma once

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/pipeline/Shader.h"
#include "engine/render/pipeline/View.h"

namespace Engine {

/// One mesh at one pose. What it points at outlives the picture.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* overrides = nullptr;  ///< null unless more than the colour is overridden
    const RenderGroup* group = nullptr;
    Mat4 matrix{1.f};
    Color tint;
    Bounds bounds;
    ShadowCasting shadows = ShadowCasting::None;
    bool mirrored = false;

    /// The overrides if they have the property, otherwise the material.
    const PropertyBlock& SourceOf(std::string_view property) const {
        return overrides && overrides->HasProperty(property) ? *overrides : *material;
    }
};

/// Items that reach the device together: instances of one mesh, or the parts of a group joined into one.
struct DrawCall {
    std::span<const DrawItem> items;
    Bounds bounds;
    float distance = 0.f;  ///< from the camera to the nearest point plus to the middle; only for sorting

    const DrawItem& first() const { return items.front(); }
    /// One mesh whose vertices are in world space already, which takes a cheaper shader.
    bool isStill() const { return items.size() == 1 && first().matrix == Mat4{1.f}; }
    void Draw(const Shader& shader, DrawStatistics& statistics) const;
};

/// What the renderers have to show in one picture.
class DrawList {
public:
    /// Forgets the last picture, and keeps its memory.
    void Begin(const View& newView);
    const View& view() const { return currentView; }

    /// Has the renderer submit itself, unless it is too far away.
    void Offer(Renderer& renderer);
    void Add(DrawItem item);

    /// World-space triangles made for this picture, to append to. Those of one material are one draw call.
    MeshData& Triangles(const std::shared_ptr<Material>& material);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(const std::shared_ptr<Material>& material, Vec3 center, Vec3 right, Vec3 up, Color color,
                 Rect uv = {{0.f, 0.f}, {1.f, 1.f}});
    /// A plain translucent material for a texture, shared for the length of the picture.
    const std::shared_ptr<Material>& MaterialFor(const std::shared_ptr<Texture>& texture);

    /// Ends the submitting. It paints the lazy textures, which may take pictures of their own.
    void Finish();

    /// The calls for all items that `accept` passes; a group's parts pass or fail together. Valid until the next call.
    std::span<DrawCall> Select(const std::function<bool(const DrawItem&)>& accept);
    /// The same for a pass that needs only shapes, where items share calls whatever their materials.
    std::span<DrawCall> SelectShapes(const std::function<bool(const DrawItem&)>& accept);

private:
    struct Stream {
        std::shared_ptr<Material> material;
        std::shared_ptr<Mesh> mesh = Mesh::Create();
    };

    void ShareBoundsWithinGroups();
    std::span<DrawCall> JoinSelected();

    View currentView;
    std::vector<DrawItem> items;
    std::vector<Stream> streams;
    size_t streamsInUse = 0;
    std::map<const Texture*, std::shared_ptr<Material>> textureMaterials;
    std::vector<DrawItem> selected;
    std::vector<DrawCall> calls;
};

}  // namespace Engine
