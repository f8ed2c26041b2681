/*
 * Keeps a list of missions, runs the open ones and passes their results on to the game.
 * RegisterMission links each mission's result event to the controller's own, so listeners need not
 * know the single missions. Registering a type replaces the mission already held under it, which
 * lets the other methods find a mission by type alone; they do nothing when there is none.
 */
#include "gameplay/missions/MissionController.h"

#include "core/state/GameStateManager.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/TimeLimitedMission.h"

namespace Game {

template <class T>
std::shared_ptr<T> MissionController::Find(MissionType type) const {
    const auto found = std::ranges::find(missions, type, &MissionBase::missionType);
    // Also null when the type is registered but its mission is not a T.
    return found == missions.end() ? nullptr : std::dynamic_pointer_cast<T>(*found);
}

bool MissionController::Remove(MissionType type) {
    return std::erase_if(missions, [type](const auto& mission) { return mission->missionType == type; }) > 0;
}

void MissionController::RegisterMission(std::shared_ptr<MissionBase> mission, bool removeOnFinish) {
    // Drops an older mission of the same type, as Find would return that one first.
    Remove(mission->missionType);
    mission->removeOnFinish = removeOnFinish;
    missions.push_back(mission);
    if (auto* stunt = dynamic_cast<MiniMission*>(mission.get())) {
        stunt->OnGetResult.Subscribe(this, [this](MiniMissionResult result) { miniMissionResult.Raise(result); });
    } else if (auto* timed = dynamic_cast<TimeLimitedMission*>(mission.get())) {
        timed->OnGetResult.Subscribe(this, [this](MissionResult result) { missionResult.Raise(result); });
        // Raised once the mission is in the list and linked, so a listener can already look it up.
        OnMissionRequest.Raise(mission->missionType);
    }
}

void MissionController::UpdateMission() {
    // Backwards and by index: a result reaches the whole game at once, which may change the list.
    for (size_t i = missions.size(); i > 0; i = std::min(i - 1, missions.size())) {
        // This copy keeps the mission alive if its own update removes it from the list. If five
        // missions shrink to two during the first step, the index goes from 5 to 2, still within
        // the list.
        const std::shared_ptr<MissionBase> mission = missions[i - 1];
        if (mission->IsFisnish()) {
            // A mission that closes during its update is removed on a later pass, in whatever
            // state the game is then. Without the flag it stays listed but no longer runs.
            if (mission->removeOnFinish) Remove(mission->missionType);
        } else if (mission->updatePerFrame && GameStateManager::CurrentState() == GameState::Play) {
            mission->MissionUpdate();
        }
    }
}

void MissionController::ResetMiniMission() {
    for (const auto& mission : missions)
        if (dynamic_cast<MiniMission*>(mission.get())) mission->Reset();
}

void MissionController::SkipMission(MissionType type) {
    // Listeners hear of a skip only if a mission was really removed.
    if (Remove(type)) OnSkipMission.Raise(type);
}

std::shared_ptr<MissionBase> MissionController::SetMissionResult(MissionType type, MissionStatus status) {
    const auto mission = Find(type);
    // The first result stands: a closed mission is left alone but still returned.
    if (mission && !mission->IsFisnish()) mission->SetResult(status);
    return mission;
}

void MissionController::SummeryMissionResult(MissionType type, int, MissionStatus status) {
    // Unlike SetMissionResult, this reaches a closed mission too.
    if (const auto mission = Find(type)) mission->SetResult(status);
}

void MissionController::SetStatusMission(MissionType type, MissionStatus status) {
    // Writes the status directly, so no result is raised. Setting `Doing` on a mission that is
    // still listed reopens it.
    if (const auto mission = Find(type)) mission->status = status;
}

void MissionController::SetMiniMissionValue(MissionType type, float current, float target, int reward) {
    const auto mission = Find<MiniMission>(type);
    if (!mission) return;
    mission->value1 = current;
    mission->value2 = target;
    mission->totalReward = float(reward);
    // The values must be in place first, as the update judges them at once: 120 against a goal of
    // 100 finishes a speed trap. This ignores both `updatePerFrame` and the state of the game.
    if (!mission->IsFisnish()) mission->MissionUpdate();
}

void MissionController::CollectMissonValue(MissionType type, int index, int value, bool isSet, bool autoCheckComplete) {
    // A type held by a mini mission gives null here, so the call has no effect on it.
    const auto mission = Find<TimeLimitedMission>(type);
    if (!mission) return;
    if (isSet) return mission->SetTargetValue(index, value, autoCheckComplete);
    mission->AddTargetValue(index, value, autoCheckComplete);
}

bool MissionController::TryGetCurrentMissionValue(MissionType type, int index, float& currentValue) const {
    // Cleared first, so a caller gets 0 and not an old value when there is no such mission.
    currentValue = 0.f;
    const auto mission = Find<TimeLimitedMission>(type);
    return mission && mission->GetTargetValue(index, currentValue);
}

}  // namespace Game
