#pragma once

#include <functional>
#include <memory>

#include "engine/base/MeshData.h"

namespace Engine {

class GpuMesh;

/// Triangles to draw. They reach the graphics device when they are first drawn, so a mesh costs only its memory in a
/// run that never draws.
class Mesh {
public:
    static std::shared_ptr<Mesh> Create(MeshData data = {});
    /// A mesh whose triangles are made when they are first read. They must lie within `bounds`.
    static std::shared_ptr<Mesh> Lazy(Bounds bounds, std::function<MeshData()> make);

    const MeshData& data() const;
    /// For a mesh that changes: write through the result now, and it is sent again at the next draw.
    MeshData& Edit();

    const Bounds& bounds() const;
    /// Fixes the bounds, which otherwise follow the data.
    void setBounds(Bounds value);

    /// Differs between any two meshes, and after every edit.
    uint64_t revision() const { return currentRevision; }
    /// For the pipeline; needs a context.
    const GpuMesh& Upload() const;

private:
    Mesh();

    mutable MeshData triangles;
    mutable std::function<MeshData()> maker;
    mutable Bounds box;
    mutable bool boxIsStale = true;
    bool boxIsFixed = false;
    uint64_t currentRevision;
    mutable uint64_t uploadedRevision = 0;
    mutable std::shared_ptr<GpuMesh> uploaded;
};

}  // namespace Engine
