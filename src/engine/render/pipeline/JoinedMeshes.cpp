/*
 * Keeps one buffer for each sequence of part meshes that was drawn lately. For finds or fills it
 * and resets its idle count; Age raises the counts and drops entries past the limit.
 */
#include "engine/render/pipeline/JoinedMeshes.h"

namespace Engine::JoinedMeshes {
namespace {

constexpr int PicturesKept = 120;

struct Entry {
    GpuMesh mesh;
    int idlePictures = 0;
};

/// By each part's mesh revision and whether it is mirrored.
std::map<std::vector<uint64_t>, Entry> entries;

}  // namespace

const GpuMesh& For(std::span<const DrawItem> parts) {
    static std::vector<uint64_t> key;
    key.clear();
    // Doubling leaves the lowest bit for mirroring: revision 7 gives 14, or 15 when mirrored. The
    // order of parts counts too, so callers pass them sorted.
    for (const DrawItem& part : parts) key.push_back(part.mesh->revision() * 2 + part.mirrored);

    const auto [found, isNew] = entries.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        std::vector<GpuMesh::Part> meshes;
        for (const DrawItem& part : parts) meshes.push_back({&part.mesh->data(), part.mirrored});
        entry.mesh.Fill(meshes);
    }
    entry.idlePictures = 0;
    return entry.mesh;
}

void Age() {
    for (auto& [key, entry] : entries) ++entry.idlePictures;
    std::erase_if(entries, [](const auto& pair) { return pair.second.idlePictures > PicturesKept; });
}

}  // namespace Engine::JoinedMeshes
