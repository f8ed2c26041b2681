/*
 * Collects what one picture shows and cuts it into draw calls. After Begin, renderers given to
 * Offer add items or append world-space triangles; Finish turns those triangles into items and
 * sorts the whole list. Select and SelectShapes copy the accepted items and split the copy into
 * runs with equal keys. Both refill the same two buffers, so the calls of one selection have to be
 * drawn before the next is made.
 */
#include "engine/render/pipeline/DrawList.h"

#include "engine/render/pipeline/JoinedMeshes.h"

namespace Engine {
namespace {

/// Items with equal keys can share a draw call.
auto CallKey(const DrawItem& item) {
    // An ungrouped item shares a call only with the same mesh of the same handedness, as
    // instances. Parts of a group leave both out of the key, because joining takes different
    // meshes and turns mirrored ones round.
    const bool alone = item.group == nullptr;
    return std::tuple(item.material->instanceId(), item.overrides, item.group, alone ? item.mesh->revision() : 0,
                      alone && item.mirrored);
}

/// Within a group the order is by mesh, so that equal models find the same joined mesh.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    return std::tuple(CallKey(a), a.mesh->revision(), a.mirrored) <
           std::tuple(CallKey(b), b.mesh->revision(), b.mirrored);
}

// Four vectors an item: the upper three rows of its matrix, whose last row is taken to be 0 0 0 1,
// then its tint. The array has room for MaxParts items, the limit JoinSelected keeps to.
void SendPoses(const Shader& shader, std::span<const DrawItem> items) {
    std::array<Vec4, MaxParts * 4> rows;
    size_t count = 0;
    for (const DrawItem& item : items) {
        const Mat4 transposed = glm::transpose(item.matrix);
        for (int row = 0; row < 3; ++row) rows[count++] = transposed[row];
        rows[count++] = ToVec4(item.tint);
    }
    shader.Set(Shader::Uniform::Parts, std::span(rows).first(count));
}

}  // namespace

void DrawCall::Draw(const Shader& shader, DrawStatistics& statistics) const {
    if (isStill()) {
        shader.Set(Shader::Uniform::Tint, ToVec4(first().tint));
    } else {
        SendPoses(shader, items);
    }
    const bool joined = first().group && items.size() > 1;
    const GpuMesh& mesh = joined ? JoinedMeshes::For(items) : first().mesh->Upload();
    const int instances = joined ? 1 : int(items.size());
    // Mirroring reverses the winding, so the front side changes with it. A joined mesh had its
    // mirrored parts reversed when it was filled.
    glFrontFace(!joined && first().mirrored ? GL_CCW : GL_CW);
    mesh.Draw(instances);
    ++statistics.drawCalls;
    statistics.triangles += mesh.triangleCount() * instances;
}

void DrawList::Begin(const View& newView) {
    currentView = newView;
    items.clear();
    textureMaterials.clear();
    for (Stream& stream : streams) stream.material.reset();
    streamsInUse = 0;
}

void DrawList::Offer(Renderer& renderer) {
    if (!(currentView.layerMask >> renderer.object().layer & 1)) return;
    const Bounds box = renderer.bounds();
    if (box.empty() || currentView.DistanceTo(box) > renderer.drawDistance * currentView.quality.viewScale) return;
    if (renderer.mattersOutOfView() || currentView.frustum.Touches(box)) renderer.Submit(*this);
}

void DrawList::Add(DrawItem item) {
    // Negative for an odd number of flipped axes: scale (-1, 1, 1) gives -1, while (-1, -1, 1)
    // gives 1 and is only a rotation. It replaces whatever the caller set.
    item.mirrored = glm::determinant(glm::mat3{item.matrix}) < 0.f;
    items.push_back(item);
}

MeshData& DrawList::Triangles(const std::shared_ptr<Material>& material) {
    for (size_t i = streamsInUse; i-- > 0;)
        if (streams[i].material == material) return streams[i].mesh->Edit();
    if (streamsInUse == streams.size()) streams.emplace_back();
    Stream& stream = streams[streamsInUse++];
    stream.material = material;
    MeshData& data = stream.mesh->Edit();
    data.vertices.clear();
    data.indices.clear();
    return data;
}

void DrawList::AddQuad(const std::shared_ptr<Material>& material, Vec3 center, Vec3 right, Vec3 up, Color color,
                       Rect uv) {
    MeshData& data = Triangles(material);
    const auto first = uint32_t(data.vertices.size());
    const Vec3 normal = Normalized(Cross(up, right));
    for (const Vec2& corner : {Vec2{0.f, 0.f}, Vec2{0.f, 1.f}, Vec2{1.f, 1.f}, Vec2{1.f, 0.f}}) {
        // Moves 0..1 to -1..1: corner (0, 1) becomes (-1, 1), which is center - right + up.
        const Vec2 side = corner * 2.f - 1.f;
        data.vertices.push_back({center + right * side.x + up * side.y, normal, uv.min + uv.size * corner, color});
    }
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) data.indices.push_back(first + corner);
}

const std::shared_ptr<Material>& DrawList::MaterialFor(const std::shared_ptr<Texture>& texture) {
    std::shared_ptr<Material>& material = textureMaterials[texture.get()];
    if (!material) material = Material::Transparent({}, texture);
    return material;
}

void DrawList::Finish() {
    for (const Stream& stream : std::span(streams).first(streamsInUse))
        Add({.mesh = stream.mesh.get(),
             .material = stream.material.get(),
             .tint = stream.material->color(),
             .bounds = stream.mesh->bounds()});
    // The steps after this need equal keys side by side, and the copy that Select makes keeps the
    // order.
    std::ranges::sort(items, DrawsBefore);
    ShareBoundsWithinGroups();
    for (const DrawItem& item : items)
        for (const char* property : {Property::MainTexture, Property::Decal})
            if (const auto texture = item.SourceOf(property).GetTexture(property)) texture->bitmap();
}

// Gives parts with equal keys the union of their boxes, so that a test on bounds takes or leaves
// them together and the joined mesh does not change with the view. An ungrouped item ends its run
// at once and keeps its own box.
void DrawList::ShareBoundsWithinGroups() {
    for (auto start = items.begin(); start != items.end();) {
        const auto end = std::find_if(start + 1, items.end(), [&](const DrawItem& item) {
            return !start->group || CallKey(item) != CallKey(*start);
        });
        for (auto part = start + 1; part != end; ++part) start->bounds.Add(part->bounds);
        for (auto part = start + 1; part != end; ++part) part->bounds = start->bounds;
        start = end;
    }
}

std::span<DrawCall> DrawList::Select(const std::function<bool(const DrawItem&)>& accept) {
    selected.clear();
    std::ranges::copy_if(items, std::back_inserter(selected), accept);
    return JoinSelected();
}

std::span<DrawCall> DrawList::SelectShapes(const std::function<bool(const DrawItem&)>& accept) {
    selected.clear();
    std::ranges::copy_if(items, std::back_inserter(selected), accept);
    // With material and overrides made equal, parts of a group join across materials. These are
    // copies, so the list keeps its own values. The old order was led by the material, hence the
    // new sort.
    for (DrawItem& item : selected) {
        item.material = selected.front().material;
        item.overrides = nullptr;
    }
    std::ranges::sort(selected, DrawsBefore);
    return JoinSelected();
}

std::span<DrawCall> DrawList::JoinSelected() {
    calls.clear();
    for (const DrawItem& item : selected) {
        const bool joinsLast =
            !calls.empty() && calls.back().items.size() < MaxParts && CallKey(calls.back().first()) == CallKey(item);
        // Starts an empty span at this item, which the lines below lengthen by one. Keys A A B
        // give spans of two and one over `selected`, which must not change while the calls are in
        // use.
        if (!joinsLast) calls.push_back({.items = {&item, size_t{0}}});
        DrawCall& call = calls.back();
        call.items = {call.items.data(), call.items.size() + 1};
        call.bounds.Add(item.bounds);
    }
    for (DrawCall& call : calls)
        call.distance = currentView.DistanceTo(call.bounds) + Distance(currentView.position, call.bounds.center());
    return calls;
}

}  // namespace Engine
