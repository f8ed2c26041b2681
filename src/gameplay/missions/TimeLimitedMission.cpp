/*
 * Keeps the clock and the targets of a timed mission and settles its outcome. MissionUpdate runs
 * the clock down and fails the mission at zero, while target changes go through ChangeTarget,
 * which can complete it. Both ways end in SetResult, which fills missionResult and raises
 * OnGetResult. The bike's mission figures are shared state: they are reset on construction,
 * advanced by the clock and read for the result.
 */
#include "gameplay/missions/TimeLimitedMission.h"

#include "bike/stats/VehicleStatsComponent.h"
#include "data/DataManager.h"
#include "gameplay/points/MissionDataComponent.h"

namespace Game {
namespace {

constexpr int RewardWithoutSettings = 500;
constexpr int ConsolationDivisor = 5;
constexpr float BonusPerSecondUsed = 1.25f;

}  // namespace

// Both times start equal, but only missionTimeout runs down; missionTime stays as the limit that
// the bonus is measured against.
TimeLimitedMission::TimeLimitedMission(MissionType type, Ref<ICharacterController> watched, float timeOut,
                                       std::string title)
    : MissionBase(type, watched), missionTitle(std::move(title)), missionTimeout(timeOut), missionTime(timeOut) {
    controller->vehicleStats->missionStats.Reset();
}

void TimeLimitedMission::AddTargetValue(int index, int value, bool isCheckComplete) {
    if (HasTarget(index)) ChangeTarget(index, targets[index].value + float(value), isCheckComplete);
}

void TimeLimitedMission::SetTargetValue(int index, int value, bool isCheckComplete) {
    if (HasTarget(index)) ChangeTarget(index, float(value), isCheckComplete);
}

void TimeLimitedMission::ChangeTarget(int index, float value, bool isCheckComplete) {
    // A closed mission keeps the target values it ended with.
    if (IsFisnish()) return;
    targets[index].value = value;
    // Listeners hear of the new value before the completion check, so their reaction to the last
    // step comes ahead of OnGetResult.
    OnTargetUpdate.Raise(targets[index]);
    if (isCheckComplete) CheckCompleted();
}

bool TimeLimitedMission::GetTargetValue(int index, float& currentValue) const {
    // Without such a target the output is still written, as 0, and the return value tells that
    // apart from a real 0.
    currentValue = HasTarget(index) ? targets[index].value : 0.f;
    return HasTarget(index);
}

std::string TimeLimitedMission::GetCurrentTargetString(int targetIndex) const {
    // The empty case is split off first, as the upper bound of the clamp would be -1.
    return targets.empty() ? "" : targets[Clamp(targetIndex, 0, int(targets.size()) - 1)].ToString();
}

std::string TimeLimitedMission::ToString() const {
    std::string text = fmt::format("[MISSION: {} | TimeOut: {}]", missionType, ToText(missionTimeout));
    for (const MissionTarget& target : targets) text += "\n" + target.ToString() + "\n";
    return text;
}

void TimeLimitedMission::MissionUpdate() {
    MissionStats& figures = controller->vehicleStats->missionStats;
    missionTimeout -= Time::delta();
    // The time ridden is advanced before the check for zero, so a failure's result includes this
    // last frame.
    figures.setMissionTime(figures.missionTime() + Time::delta());
    if (missionTimeout <= 0.f) SetResult(MissionStatus::Failure);
}

void TimeLimitedMission::CheckCompleted() {
    // Every target has to be reached, and overshooting counts; with no targets the test is true at
    // once.
    if (std::ranges::all_of(targets, [](const MissionTarget& each) { return each.value >= each.target; }))
        SetResult(MissionStatus::Completed);
}

void TimeLimitedMission::SetResult(MissionStatus result) {
    // Stored first because GetRank is virtual and an override may read the status.
    status = result;
    const VehicleStatsComponent& stats = *controller->vehicleStats;
    missionResult = {.id = name,
                     .missionTitle = missionTitle,
                     .status = status,
                     .type = missionType,
                     .reward = DataManager::GameConfig ? DataManager::GameConfig->rewardLevel() : RewardWithoutSettings,
                     .result = targets,
                     .missionTime = stats.missionStats.missionTime(),
                     .rank = GetRank(),
                     .playerHP = stats.hp()};
    if (status == MissionStatus::Completed && missionResult.isOnPodium()) {
        // A win with 20 s left of a 60 s limit pays 1.25 * 40 = 50 extra. Added time can push the
        // clock above the limit, and the max then keeps the bonus at 0 instead of negative.
        missionResult.bonus = int(BonusPerSecondUsed * std::max(missionTime - missionTimeout, 0.f));
    } else {
        // Failing, or completing below the podium, leaves a fifth of the reward: 500 becomes 100.
        missionResult.reward /= ConsolationDivisor;
    }
    OnGetResult.Raise(missionResult);
}

int TimeLimitedMission::GetRank() const {
    return controller->vehicleStats->missionStats.order();
}

Ref<MissionDataComponent> TimeLimitedMission::CreateInstance(Ref<Transform> parent) {
    if (!levelTemplate) return {};
    SceneObject& level = levelTemplate.Build();
    level.transform().SetParent(parent, Keep::WorldPose);
    level.SetActive(true);
    missionData = level.GetComponent<MissionDataComponent>();
    // A level without the component is of no use to the mission, so it is destroyed here instead
    // of being left in the scene.
    if (!missionData) Destroy(level);
    return missionData;
}

Vec3 TimeLimitedMission::GetPlayerPosition(const MissionDataComponent& currentMissionObject, Vec3 playerPosition,
                                           Quat rot, Quat& rotation) const {
    return currentMissionObject.GetPlayerPosition(playerPosition, rot, rotation);
}

}  // namespace Game
