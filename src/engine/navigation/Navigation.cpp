#include "engine/navigation/Navigation.h"

#include <algorithm>

#include "engine/time/Time.h"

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
    const Vec3 position = transform().position();
    if (!WayIsFresh(position)) {
        way = Navigation::FindPath(position, *destination, agentType, snapRadius);
        plannedTo = *destination;
        plannedAt = Time::frameCount();
    }
    // Measured from beside the mesh, not from the foothold on it, so that an agent that has strayed closes in again.
    const Vec3 foothold = way.empty() ? position : Vec3(position.x, way.front().y, position.z);
    for (size_t i = way.empty() ? 0 : 1; i < way.size(); ++i)
        if (glm::distance(way[i], foothold) > cornerReach) return Normalized(way[i] - foothold) * speed;
    return {};
}

bool NavAgent::WayIsFresh(Vec3 position) const {
    // Near a turn the corner is soon behind the agent, where a stale way would lead it back.
    constexpr float turnReach = 3.f;        ///< metres
    constexpr float destinationJump = 5.f;  ///< metres
    if (way.size() < 2 || Time::frameCount() - plannedAt >= framesPerPlan) return false;
    if (glm::distance(*destination, plannedTo) > destinationJump) return false;
    return way.size() == 2 || glm::distance(Flat(way[1]), Flat(position)) > turnReach;
}

}  // namespace Engine
