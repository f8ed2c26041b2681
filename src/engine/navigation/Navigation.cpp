#include "engine/navigation/Navigation.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float cornerReach = 0.1f;  ///< metres; a nearer corner counts as passed

std::vector<Ref<NavSurface>>& EnabledSurfaces() {
    static auto& surfaces = *new std::vector<Ref<NavSurface>>;  // surfaces may outlive the program's statics
    return surfaces;
}

struct Foothold {
    const NavMesh* mesh;
    Vec3 point;
};

std::optional<Foothold> FindFoothold(Vec3 point, float radius, std::optional<int> agentType) {
    std::optional<Foothold> best;
    for (const Ref<NavSurface>& surface : EnabledSurfaces()) {
        if (!surface || !surface->mesh || surface->agentType != agentType.value_or(surface->agentType)) continue;
        if (const auto nearest = surface->mesh->NearestPoint(point, radius)) {
            best = {surface->mesh.get(), *nearest};
            radius = glm::distance(point, *nearest);
        }
    }
    return best;
}

}  // namespace

void NavSurface::OnEnable() {
    EnabledSurfaces().emplace_back(this);
}

void NavSurface::OnDisable() {
    std::erase_if(EnabledSurfaces(), [this](const Ref<NavSurface>& surface) { return !surface || &*surface == this; });
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float radius, std::optional<int> agentType) {
    const auto foothold = FindFoothold(point, radius, agentType);
    return foothold ? std::optional(foothold->point) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 start, Vec3 end, std::optional<int> agentType, float startRadius) {
    const auto foothold = FindFoothold(start, startRadius, agentType);
    // From `start` itself: the mesh has just found its foothold and remembers it.
    return foothold ? foothold->mesh->FindPath(start, end, startRadius) : std::vector<Vec3>{};
}

bool NavAgent::isOnNavMesh() const {
    return activeAndEnabled() && Navigation::NearestPoint(transform().position(), snapRadius, agentType);
}

Vec3 NavAgent::desiredVelocity() const {
    if (!activeAndEnabled() || !destination) return {};
    // Measured from beside the mesh, not from the foothold on it, so that an agent that has strayed closes in again.
    const Vec3 position = transform().position();
    const std::vector<Vec3> corners = Navigation::FindPath(position, *destination, agentType, snapRadius);
    for (const Vec3& corner : corners)
        if (glm::distance(corner, corners.front()) > cornerReach)
            return Normalized(corner - Vec3(position.x, corners.front().y, position.z)) * speed;
    return {};
}

}  // namespace Engine
