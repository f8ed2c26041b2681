/*
 * Rebuilds a line's points from each route the minimap announces, at even distances along it.
 */
#include "kits/minimap/RouteTrail.h"

#include "engine/render/LineRenderer.h"
#include "kits/minimap/Minimap.h"

namespace Game {

using namespace Engine;

void RouteTrail::Awake() {
    Minimap::OnRouteChanged.Subscribe(this, &RouteTrail::Lay);
}

void RouteTrail::Lay(std::span<const Vec3> route) {
    float length = 0.f;
    for (size_t i = 1; i < route.size(); ++i) length += Distance(route[i - 1], route[i]);

    line->points.clear();
    // Starting at the remainder leaves whole repeats up to the route's end: 103 metres at 4 to a
    // repeat give points at 3, 7, 11 and so on. The textureLength must be positive.
    float next = std::fmod(length, line->textureLength);
    float legStart = 0.f;
    for (size_t i = 1; i < route.size(); ++i) {
        const float legEnd = legStart + Distance(route[i - 1], route[i]);
        for (; next <= std::min(legEnd, shownLength); next += line->textureLength) {
            const Vec3 point = Lerp(route[i - 1], route[i], InverseLerp(legStart, legEnd, next));
            line->points.push_back({point.x, height, point.z});
        }
        legStart = legEnd;
    }
}

}  // namespace Game
