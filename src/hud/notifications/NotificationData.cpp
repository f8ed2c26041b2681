/*
 * Holds what each kind of notice shows and for how long, and writes it to a widget. The manager
 * calls `Update` every frame and drops an entry when `isCompleted` is set and `delayToComplete`
 * has reached zero. Stunts and missions are read live from their shared objects, while the toast
 * shows what was last put into it.
 */
#include "hud/notifications/NotificationData.h"

#include "bike/control/ICharacterController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "hud/info/UIInGame.h"

namespace Game {

namespace {

constexpr float SmallestShownRise = 0.1f;

}  // namespace

void NotificationData::Dismiss() {
    // Both fields are set, because the manager removes an entry only when the two agree.
    isCompleted = true;
    delayToComplete = 0.f;
    ForceHide();
}

MiniMissonNotification::MiniMissonNotification(std::shared_ptr<MiniMission> mission, float hideDelay)
    : miniMission(std::move(mission)), autoHideTime(hideDelay) {
    // Read from the member, as the parameter has been moved from.
    id = miniMission->secsionId;
    ResetAutoHide();
}

void MiniMissonNotification::Bind(UIMiniMissionNotification& widget) {
    // Must come first, since `Write` goes through `ui`.
    ui = widget;
    widget.notiID = id;
    Write(miniMission->value1, miniMission->totalReward, "F1");
}

void MiniMissonNotification::Update() {
    // Keeps the last positive result, so the stunt's value falling back to zero doesn't wipe it.
    if (miniMission->value1 > 0.f) {
        currentValue = miniMission->value1;
        currentReward = miniMission->totalReward;
    }
    if (!ui) return;
    // True on the first update after `Bind`, which fills in the text but doesn't show the widget.
    if (!ui->isShowing()) {
        ui->UpdateMissionType(miniMission->icon, miniMission->title);
        ui->Show();
    }
    if (isCompleted) {
        delayToComplete -= Time::delta();
        // `ui` is emptied before the hide, because the widget goes back to the free list and may
        // soon serve another stunt.
        if (delayToComplete <= 0.f) std::exchange(ui, {})->Hide(false);
    } else if (currentValue - lastValue > SmallestShownRise) {
        Write(currentValue, currentReward, "F0");
        lastValue = currentValue;
    }
}

void MiniMissonNotification::Write(float value, float reward, std::string_view rewardFormat) const {
    ui->UpdateMissionDetail(miniMission->title, FormatNumber(value, "F1") + miniMission->valueUnit,
                            FormatNumber(reward, rewardFormat));
}

void MiniMissonNotification::ResetAutoHide() {
    // Starting at -1 makes the first positive value count as a rise, so it is written at once.
    lastValue = currentValue = -1.f;
    currentReward = 0.f;
    delayToComplete = autoHideTime;
}

void MiniMissonNotification::ForceHide() {
    // An entry still in the queue has no widget, and then there is nothing to hide.
    if (ui) std::exchange(ui, {})->Hide(true);
}

TimeLimitedMissionNotification::TimeLimitedMissionNotification(std::shared_ptr<TimeLimitedMission> shown,
                                                               UITimelimitedNotification& panel)
    : mission(std::move(shown)), ui(panel) {
    id = int(mission->missionType);
    // Filled in here because `Update` writes only during `Play`, while the panel can already be
    // seen at `Ready`.
    panel.UpdateTime(mission->missionTimeout);
    panel.SetEnableGroup(
        true, mission->missionType == MissionType::TimeChallenge || mission->missionType == MissionType::Racing);
    // Or the countdown would show what the last mission left there.
    panel.UpdateTarget({}, mission->missionType == MissionType::Racing ? "POSITION" : "TARGET", "-");
}

void TimeLimitedMissionNotification::Update() {
    if (isCompleted || GameStateManager::CurrentState() != GameState::Play) return;
    ui->UpdateTime(mission->missionTimeout);
    WriteTarget();
}

void TimeLimitedMissionNotification::WriteTarget() const {
    if (mission->missionType == MissionType::TimeChallenge) {
        ui->UpdateTarget({}, "TARGET", mission->GetCurrentTargetString(0));
    } else if (mission->missionType == MissionType::Racing && mission->controller) {
        const int order = mission->controller->vehicleStats->missionStats.order();
        // `order` counts from zero, so the leader's 0 becomes "1ST".
        ui->UpdateTarget({}, "POSITION", UIRankInfo::RankToString(order + 1, true));
    }
}

CollectNotification::CollectNotification(UIColectNotification& toast) : ui(toast) {
    id = Id;
    ResetAutoHide();
}

void CollectNotification::Update() {
    ui->Show();
    updateStack ? ui->UpdateValue(stackCollect, "Collect") : ui->UpdateText(text, textDescription);
    delayToComplete -= Time::delta();
    // Worked out anew on every update, so the same toast can be raised again after it has expired.
    isCompleted = delayToComplete <= 0.f;
    if (!isCompleted) return;
    // The next toast starts its sum from zero.
    stackCollect = 0.f;
    ui->Hide();
}

}  // namespace Game
