/*
 * Finds the targets that have been moved or tilted too far from the pose noted in Start. OnEnable
 * and OnDisable keep a shared list of the enabled ones, which Knocked filters.
 */
#include "gameplay/props/CrashTarget.h"

#include "engine/scene/ComponentList.h"

namespace Game {
namespace {

ComponentList<CrashTarget>& Enabled() {
    // Allocated once and not deleted, so that a target disabled while the program shuts down still
    // finds a live list.
    static auto& targets = *new ComponentList<CrashTarget>;
    return targets;
}

}  // namespace

std::vector<Ref<CrashTarget>> CrashTarget::Knocked() {
    std::vector<Ref<CrashTarget>> knocked;
    Enabled().ForEach([&knocked](CrashTarget& target) {
        if (target.IsKnocked()) knocked.push_back(target);
    });
    return knocked;
}

bool CrashTarget::IsKnocked() const {
    // Until Start has run there is no standing pose to compare with.
    if (!hasStood) return false;
    const Transform& place = transform();
    // Only the upright axes are compared, so turning about the vertical is not a tilt.
    const float tilt = Angle(standingRotation * Axis::Up, place.rotation() * Axis::Up);
    return Distance(place.position(), standingPosition) > knockDistance || tilt > knockTilt;
}

void CrashTarget::Start() {
    standingPosition = transform().position();
    standingRotation = transform().rotation();
    hasStood = true;
}

void CrashTarget::OnEnable() {
    Enabled().Add(*this);
}

void CrashTarget::OnDisable() {
    Enabled().Remove(*this);
}

}  // namespace Game
