/*
 * Sizes the traffic, spots near misses and sets street widths. For a near miss, entering the
 * trigger records the bike's health, leaving it starts a routine, and that routine raises the
 * event if the bike is still fast.
 */
#include "gameplay/scenery/TrafficHelpers.h"

#include "bike/stats/VehicleStatsComponent.h"
#include "core/device/QualityManager.h"
#include "data/DataManager.h"
#include "data/records/GameConfig.h"
#include "engine/physics/Collider.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/traffic/WaypointContainer.h"

namespace Game {

std::optional<int> TrafficCap() {
    if (!DataManager::GameConfig) return std::nullopt;
    // A setting of 10 at quality 1 gives 10 * (1 + 2) = 30. The product is taken in 64 bits, so it
    // cannot overflow an int on the way.
    return SaturatingSum(0, int64_t{DataManager::GameConfig->totalCarTraffic()} * (QualityManager::QualityInt() + 2));
}

void TrafficCarNearMiss::OnTriggerEnter(Collider&) {
    if (behaviour) lastHP = behaviour->vehicleStats->hp();
}

void TrafficCarNearMiss::OnTriggerExit(Collider& other) {
    if (lastHP != 0.f && behaviour && behaviour->vehicleStats->isPlayer && other.object().tag == Traffic::carTag)
        StartRoutine(IECheckReward());
}

Routine TrafficCarNearMiss::IECheckReward() {
    constexpr float leastSpeed = 28.f;  // m/s
    if (!behaviour) co_return;
    co_await Seconds(0.25f);
    // Speed is read a quarter of a second after the pass, so a bike that has dropped below 28 m/s
    // by then earns nothing.
    if (behaviour && behaviour->vehicleStats->velocityMagnitude >= leastSpeed) onNearMiss.Raise();
}

void TrafficWaypointsHelper::UpdateWaypointRoadWidth() {
    for (const Transform* child : transform().children())
        for (const Transform* grandchild : child->children())
            if (const auto container = grandchild->object().GetComponent<Traffic::WaypointContainer>())
                container->width = roadWidth;
}

}  // namespace Game
