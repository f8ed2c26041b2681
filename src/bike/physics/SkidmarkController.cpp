/*
 * Turns a stream of contact points into strips of quads in a single mesh. Awake() prepares a fixed
 * ring of sections; each accepted mark takes the next one, is joined to its predecessor for
 * direction and width, and is written to the four vertices and six indices that belong to its
 * slot. Callers own the strips: they keep the returned index and hand it back with the next mark.
 */
#include "bike/physics/SkidmarkController.h"

#include "engine/render/MeshRenderer.h"

namespace Velkor {
namespace {

// 0.0625 * 10 = 0.625, so points more than about 0.79 m apart are not joined.
constexpr float LongestQuadSquare = SkidmarkController::MinDistanceSquare * 10.f;
constexpr float Reach = 5000.f;  ///< metres from the origin within which marks are never culled
constexpr uint32_t QuadCorners[] = {0, 2, 1, 2, 3, 1};

}  // namespace

void SkidmarkController::Awake() {
    // Vertices are written in world coordinates, so the object must sit unrotated at the origin.
    transform().SetPose({}, {});
    skidmarks.resize(MaxSkidMarks);

    // The room is taken once, but the mesh grows only with use, so that a clean rider's costs nothing to draw.
    marksMesh = Mesh::Create();
    marksMesh->Edit().vertices.reserve(MaxSkidMarks * 4);
    marksMesh->Edit().indices.reserve(MaxSkidMarks * 6);
    marksMesh->setBounds({Vec3(-Reach), Vec3(Reach)});

    MeshRenderer& renderer = object().GetOrAddComponent<MeshRenderer>();
    renderer.mesh = marksMesh;
    renderer.material = SkidmarkMaterial;
    renderer.shadows = ShadowCasting::None;
}

int SkidmarkController::AddSkidMark(Vec3 position, Vec3 normal, float opacity, int lastIndex) {
    // Written as a negation so that NaN is turned away along with negative values.
    if (!(opacity >= 0.f)) return -1;
    return AddSkidMark(position, normal, Color32{0, 0, 0, uint8_t(std::min(opacity, MaxOpacity) * 255.f)}, lastIndex);
}

int SkidmarkController::AddSkidMark(Vec3 position, Vec3 normal, Color32 colour, int lastIndex) {
    if (colour.a == 0) return -1;

    position += normal * contact_Offset;
    if (lastIndex != -1) {
        const float gapSquare = SqrLength(position - skidmarks.at(lastIndex).Pos);
        // Too close to add a section: the strip stays open at its old end until the wheel has
        // moved 0.25 m. This also keeps the direction in JoinToStrip() from being zero.
        if (gapSquare < MinDistanceSquare) return lastIndex;
        if (gapSquare > LongestQuadSquare) lastIndex = -1;
    }

    SkidMarkSection& section = skidmarks.at(markIndex);
    section = {.Pos = position, .Normal = normal, .Colour = colour, .LastIndex = lastIndex};
    if (lastIndex != -1) {
        JoinToStrip(section);
        WriteQuad(markIndex);
    }
    // Hands back the slot just filled and advances; after 2047 comes 0, and the oldest sections
    // are overwritten.
    return std::exchange(markIndex, (markIndex + 1) % MaxSkidMarks);
}

void SkidmarkController::JoinToStrip(SkidMarkSection& section) {
    SkidMarkSection& last = skidmarks[section.LastIndex];
    const Vec3 halfWidth = Normalized(Cross(section.Pos - last.Pos, section.Normal)) * (SkidmarkWidth / 2.f);
    section.Posl = section.Pos + halfWidth;
    section.Posr = section.Pos - halfWidth;
    // A strip's first section has no direction of its own, so it borrows its edges from the
    // second.
    if (last.LastIndex == -1) {
        last.Posl = section.Posl;
        last.Posr = section.Posr;
    }
}

void SkidmarkController::WriteQuad(int index) {
    const SkidMarkSection& section = skidmarks[index];
    const SkidMarkSection& last = skidmarks[section.LastIndex];
    MeshData& mesh = marksMesh->Edit();
    const uint32_t first = uint32_t(index) * 4;
    // Slots are filled in order, but strip starts write no quad, so growth may skip some. Index 5
    // needs 24 vertices and 36 indices.
    if (mesh.vertices.size() <= first) {
        mesh.vertices.resize(first + 4);
        mesh.indices.resize(size_t(index + 1) * 6);
    }

    mesh.vertices[first] = {last.Posl, last.Normal, {0.f, 0.f}, last.Colour};
    mesh.vertices[first + 1] = {last.Posr, last.Normal, {1.f, 0.f}, last.Colour};
    mesh.vertices[first + 2] = {section.Posl, section.Normal, {0.f, 1.f}, section.Colour};
    mesh.vertices[first + 3] = {section.Posr, section.Normal, {1.f, 1.f}, section.Colour};
    for (int i = 0; i < 6; ++i) mesh.indices[index * 6 + i] = first + QuadCorners[i];
}

int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float intensity, float width, int lastIndex) {
    // The width is a shared member read by JoinToStrip(), so it has to be set before each mark.
    SkidmarkWidth = width;
    return SkidmarkController::AddSkidMark(position, normal, intensity, lastIndex);
}

}  // namespace Velkor
