/*
 * Turns stunt timers and speed traps into HUD notices and results. A held stunt is checked on
 * every update, and DriftMission finds its start and end by comparing the condition with the
 * previous one; its subclasses change only the timer and the threshold. A speed trap has no
 * duration, so its notice and result come from a single update.
 */
#include "gameplay/missions/MiniMission.h"

#include "bike/stats/VehicleStatsComponent.h"
#include "hud/notifications/GP_UINotificationManager.h"

namespace Game {
namespace {

constexpr int IdsForEachKind = 1'000'000;

}  // namespace

MiniMission::MiniMission(MissionType type, Ref<ICharacterController> watched, std::string label, std::string unit)
    : MissionBase(type, watched),
      title(std::move(label)),
      valueUnit(std::move(unit)),
      secsionId((int(type) + 1) * IdsForEachKind) {
    status = MissionStatus::Doing;
}

void MiniMission::SetResult(MissionStatus result) {
    // The cast drops fractions of the reward, so 12.9 is reported as 12.
    OnGetResult.Raise({missionType, result, int(totalReward), lastValue, valueUnit});
}

DriftMission::DriftMission(MissionType type, Ref<ICharacterController> watched, float cashPerSecond)
    : MiniMission(type, watched, "TIME", "S") {
    rewardPerSecond = cashPerSecond;
}

void DriftMission::MissionUpdate() {
    // Must come before CheckCondition overwrites `value1`: when the timer drops to 0 at the end of
    // a stunt, the last seconds are still here for the result.
    if (value1 > 0.f) lastValue = value1;
    const bool holds = CheckCondition();
    const bool held = std::exchange(lastState, holds);
    if (holds) {
        // Only the first update of a stunt takes a new id, before the notice is sent.
        if (!held) ++secsionId;
        // Worked out afresh from the seconds so far, not added up: 2 seconds at 50 give 100.
        totalReward = CalculateTotalReward();
        GP_UINotificationManager::UpdateMiniMissionNotification(Share<MiniMission>(this));
        return;
    }
    // A stunt without a reward, for instance after a Reset, still has its notice closed but
    // reports no result.
    if (held || totalReward > 0.f) GP_UINotificationManager::StopUpdateMiniMissionNotification(*this);
    if (totalReward > 0.f) SetResult(MissionStatus::Completed);
    totalReward = 0.f;
}

bool DriftMission::Exceeds(float seconds, float threshold) {
    // Stored even below the threshold, as the reward and `lastValue` are taken from it.
    value1 = seconds;
    return seconds > threshold;
}

bool DriftMission::CheckCondition() {
    return Exceeds(controller->vehicleStats->driftTime, 0.5f);
}

bool AirTimeMission::CheckCondition() {
    return Exceeds(controller->vehicleStats->airTime, 1.f);
}

bool StoppieMission::CheckCondition() {
    return Exceeds(controller->vehicleStats->stoppieTime, 0.3f);
}

bool WheelieMission::CheckCondition() {
    return Exceeds(controller->vehicleStats->wheelieTime, 0.3f);
}

SpeedCaptureMission::SpeedCaptureMission(MissionType type, Ref<ICharacterController> watched)
    : MiniMission(type, watched, "SPEED", "") {
    // Keeps the registry's regular update away; SetMiniMissionValue runs the mission instead.
    updatePerFrame = false;
}

void SpeedCaptureMission::MissionUpdate() {
    GP_UINotificationManager::UpdateMiniMissionNotification(Share<MiniMission>(this));
    GP_UINotificationManager::StopUpdateMiniMissionNotification(*this);
    SetResult(CheckCondition() ? MissionStatus::Finished : MissionStatus::Failure);
}

}  // namespace Game
