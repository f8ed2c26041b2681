/*
 * Puts the planned city into a scene under a single root: environment, renderers, colliders and
 * two navigation surfaces. The shapes come from `CityScenery`, whose solids become boxes while its
 * slopes become one collision mesh. Collision meshes and the navigation mesh are made once and
 * shared by every later build. `CityGuideSurface` finds its surface again by the names given in
 * `BuildCity`, so it works only after that has run.
 */
#include "content/city/City.h"

#include "content/city/CityScenery.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"

namespace Content {
namespace {

using namespace City;

constexpr const char* RootName = "City";
constexpr const char* GuideSurfaceName = "Guide surface";
constexpr float BoundaryThickness = 10.f;  ///< metres

// A solid's place is the middle of its base, so the box is raised by half its height.
void AddBox(SceneObject& parent, const char* name, const Solid& solid) {
    parent.AddChild(name, solid.place.position, solid.place.rotation())
        .AddComponent<BoxCollider>(Axis::Up * solid.size.y * 0.5f, solid.size);
}

/// One level sheet, so that nothing which slides over the city meets a seam.
MeshData Floor() {
    // Reaches 10 m beyond the grounds on each side, as far as the outer faces of the boundary
    // walls.
    return MeshBuilder().Floor(Grounds.centre, Grounds.size + BoundaryThickness * 2.f).Data();
}

void AddColliders(SceneObject& root) {
    static const auto floor = CollisionMesh::Create(Floor());
    static const auto slopes = CollisionMesh::Create(CityScenery().slopes.Data());
    root.AddChild("Ground").AddComponent<MeshCollider>().mesh = floor;
    root.AddChild("Pavements and ramps").AddComponent<MeshCollider>().mesh = slopes;

    SceneObject& solids = root.AddChild("Solids");
    for (const Solid& solid : CityScenery().solids) AddBox(solids, "Solid", solid);

    // The corners lie half a wall's thickness outside the grounds, which puts the inner faces of
    // the walls exactly on the edge.
    const Points corners = CornersOf({Grounds.centre, Grounds.size + BoundaryThickness});
    for (size_t side = 0; side < corners.size(); ++side) {
        const Vec3 along = corners[(side + 1) % corners.size()] - corners[side];
        AddBox(
            solids, "Boundary",
            {Place::Facing(corners[side] + along * 0.5f, along), {BoundaryThickness, BoundaryHeight, Length(along)}});
    }
}

void AddSurface(SceneObject& root, const char* name, int agentType) {
    auto& surface = root.AddChild(name).AddComponent<NavSurface>();
    // Both surfaces share one baked mesh and differ only in agent type, so one can be switched off
    // without the other.
    surface.mesh = CityNavMesh();
    surface.agentType = agentType;
}

}  // namespace

SceneObject& BuildCity(Scene& scene) {
    SceneObject& root = scene.Add(RootName);
    root.AddComponent<Environment>();
    CityScenery().AddRenderers(root.AddChild("Scenery"));
    AddColliders(root);
    AddSurface(root, GuideSurfaceName, GuideAgentType);
    AddSurface(root, "Rescue surface", RescueAgentType);
    return root;
}

// Gives an empty reference if no root has the city's name.
Ref<NavSurface> CityGuideSurface(Scene& scene) {
    for (const Ref<SceneObject>& root : scene.roots())
        if (root->name == RootName)
            return root->transform().Find(GuideSurfaceName)->object().GetComponent<NavSurface>();
    return {};
}

const std::shared_ptr<NavMesh>& CityNavMesh() {
    static const auto mesh =
        NavMesh::Bake(CityScenery().rideable.Data(), {.agentRadius = 1.25f, .maxHeight = 0.5f, .cellSize = 1.25f});
    return mesh;
}

}  // namespace Content
