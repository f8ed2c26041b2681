/*
 * Adds stops and crashes to a timed mission. CreateInstance hooks every pick-up and drop-off zone
 * of the level to BonusTime and remembers the first pick-up. The starting direction and the guide
 * both depend on that pick-up, so they take effect only after CreateInstance has run.
 */
#include "gameplay/missions/GrabMission.h"

#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "gameplay/points/GrabPoints.h"
#include "gameplay/points/MissionDataComponent.h"
#include "hud/guide/RealtimePathFinding.h"

namespace Game {

Ref<MissionDataComponent> GrabMission::CreateInstance(Ref<Transform> parent) {
    if (!TimeLimitedMission::CreateInstance(parent)) return {};
    // Inactive zones are included, as a zone that is switched on later must add time too.
    for (const auto& pickUp : missionData->GetComponentsInChildren<GrabPickupPoint>(Search::IncludeInactive)) {
        pickUp->OnDoAction.Subscribe(this, &GrabMission::BonusTime);
        if (!startPickup) startPickup = pickUp->transform();
    }
    for (const auto& dropOff : missionData->GetComponentsInChildren<GrabDropOffPoint>(Search::IncludeInactive))
        dropOff->OnDoAction.Subscribe(this, &GrabMission::BonusTime);
    return missionData;
}

Vec3 GrabMission::GetPlayerPosition(const MissionDataComponent& currentMissionObject, Vec3 playerPosition, Quat rot,
                                    Quat& rotation) const {
    const Vec3 position = TimeLimitedMission::GetPlayerPosition(currentMissionObject, playerPosition, rot, rotation);
    // Replaces the direction chosen by the base class, which stands when the level has no pick-up.
    if (startPickup) rotation = LookRotation(Flat(startPickup->position() - position));
    return position;
}

void GrabMission::MissionUpdate() {
    // The exchange lets the guide be set on the first update only.
    if (!std::exchange(isStart, true) && startPickup)
        RealtimePathFinding::SetTrackTranform(controller, startPickup->position());
    TimeLimitedMission::MissionUpdate();
    // The state is read after the base update, which may itself have ended the run; outside Play a
    // crash is ignored.
    if (controller->vehicleStats->isCrash && GameStateManager::CurrentState() == GameState::Play)
        GameStateManager::WaitGameOver(Share<TimeLimitedMission>(this));
}

}  // namespace Game
