/*
 * Holds triangles that may be made late, and tracks by revision number whether the device has the
 * current ones. Reading, editing or uploading runs a pending maker first.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <utility>

#include "engine/render/pipeline/Gpu.h"

namespace Engine {
namespace {

uint64_t NextRevision() {
    // The first number given is 1, so an `uploadedRevision` of 0 means never sent.
    static std::atomic<uint64_t> last;
    return ++last;
}

}  // namespace

Mesh::Mesh() : currentRevision(NextRevision()) {}

std::shared_ptr<Mesh> Mesh::Create(MeshData data) {
    std::shared_ptr<Mesh> mesh(new Mesh);
    mesh->triangles = std::move(data);
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Lazy(Bounds bounds, std::function<MeshData()> make) {
    std::shared_ptr<Mesh> mesh(new Mesh);
    mesh->maker = std::move(make);
    mesh->setBounds(bounds);
    return mesh;
}

const MeshData& Mesh::data() const {
    // The maker is emptied as it is taken, so it runs once.
    if (maker) triangles = std::exchange(maker, nullptr)();
    return triangles;
}

MeshData& Mesh::Edit() {
    // A maker still pending would later overwrite the edits.
    data();
    boxIsStale = true;
    currentRevision = NextRevision();
    return triangles;
}

const Bounds& Mesh::bounds() const {
    // Fixed bounds never look at the triangles, so a lazy mesh can be measured without being made.
    if (!boxIsFixed && std::exchange(boxIsStale, false)) box = triangles.bounds();
    return box;
}

void Mesh::setBounds(Bounds value) {
    box = value;
    boxIsFixed = true;
}

const GpuMesh& Mesh::Upload() const {
    if (!uploaded) uploaded = std::make_shared<GpuMesh>();
    if (std::exchange(uploadedRevision, currentRevision) != currentRevision)
        uploaded->Fill(std::array{GpuMesh::Part{&data()}});
    return *uploaded;
}

}  // namespace Engine
