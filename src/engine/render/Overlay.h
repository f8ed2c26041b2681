#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace Engine {

class Texture;

struct OverlayVertex {
    Vec2 position;  ///< pixels from the lower left corner of the screen
    Vec2 uv;
    Color32 color;
};

/// How overlay triangles are filled. Neighbours in drawing order with equal styles share a draw call.
struct OverlayStyle {
    std::shared_ptr<Texture> texture;  ///< multiplies the vertex colours; may be null
    bool additive = false;

    /// The texture's alpha is a signed distance, greater inside, and is drawn as a sharp edge at any scale.
    bool distanceField = false;
    float edge = 0.5f;     ///< the alpha on that edge; lower is bolder, for an outline
    float softness = 0.f;  ///< extra blur of the edge, in the same unit, for a shadow

    std::optional<Rect> clip;  ///< pixels
    float clipRadius = 0.f;    ///< pixels; rounds the clip's corners, up to a circle

    bool operator==(const OverlayStyle&) const = default;
};

/// Flat triangles drawn over the scene, in the order given, facing either way.
class Overlay {
public:
    using Painter = std::function<void(Overlay&)>;
    /// The two triangles of four corners given in order round a quad.
    static constexpr uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};

    /// `painter` runs for every picture that is drawn, for the rest of the process. Lower orders paint first.
    static void AddPainter(Painter painter, int order = 0);

    /// The indices count from the first of `vertices`.
    void Draw(const OverlayStyle& style, std::span<const OverlayVertex> vertices, std::span<const uint32_t> indices);

    /// For the pipeline: what all the painters draw.
    static Overlay Collect();

    struct Batch {
        OverlayStyle style;
        int firstIndex = 0;
        int indexCount = 0;
    };
    const std::vector<Batch>& batches() const { return allBatches; }
    const std::vector<OverlayVertex>& vertices() const { return allVertices; }
    const std::vector<uint32_t>& indices() const { return allIndices; }

private:
    std::vector<Batch> allBatches;
    std::vector<OverlayVertex> allVertices;
    std::vector<uint32_t> allIndices;
};

}  // namespace Engine
