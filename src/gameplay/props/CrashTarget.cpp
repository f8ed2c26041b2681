#include "gameplay/props/CrashTarget.h"

namespace Game {
namespace {

std::vector<Ref<CrashTarget>>& Enabled() {
    static auto& targets = *new std::vector<Ref<CrashTarget>>;
    return targets;
}

}  // namespace

const std::vector<Ref<CrashTarget>>& CrashTarget::all() {
    return Enabled();
}

bool CrashTarget::IsKnocked() const {
    if (!hasStood) return false;
    const Transform& place = transform();
    const float tilt = Angle(standingRotation * Axis::Up, place.rotation() * Axis::Up);
    return Distance(place.position(), standingPosition) > knockDistance || tilt > knockTilt;
}

void CrashTarget::Start() {
    standingPosition = transform().position();
    standingRotation = transform().rotation();
    hasStood = true;
}

void CrashTarget::OnEnable() {
    Enabled().push_back(this);
}

void CrashTarget::OnDisable() {
    std::erase(Enabled(), Ref(this));
}

}  // namespace Game
