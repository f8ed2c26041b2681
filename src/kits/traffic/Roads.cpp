#include "kits/traffic/Roads.h"

namespace Traffic {
namespace {

/// Metres. Less than a lane's width, so that cars side by side do not wait for each other.
constexpr float passingRoom = 3.9f;

bool ComeClose(const Spline& first, const Spline& second) {
    if (Distance(first.Position(0.f), second.Position(0.f)) < 0.1f) return false;
    for (float along = 0.f; along < first.length() + 1.f; along += 1.f)
        if (second.NearestTo(first.Position(along / first.length())).distance < passingRoom) return true;
    return false;
}

}  // namespace

bool Roads::Conflict(int first, int second) {
    if (lane(first).junction != lane(second).junction) return false;
    if (first > second) std::swap(first, second);
    const auto [known, isNew] = knownConflicts.try_emplace(int64_t(first) << 32 | second);
    if (isNew) known->second = ComeClose(lane(first).path, lane(second).path);
    return known->second;
}

}  // namespace Traffic
