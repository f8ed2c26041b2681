/*
 * Turns trigger contacts of the player's bike into mission progress or the end of the run.
 * `PlayerOf` filters the colliders for the collect and finish zones; what passes is handled at
 * once, or held back until play begins, a delay is over or a crash has slowed down. Collect zones
 * can form a chain in which one shows the next and hides itself.
 */
#include "gameplay/points/MissionPoints.h"

#include "bike/control/GameplayUtilities.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "gameplay/missions/MissionController.h"

namespace Game {
namespace {

constexpr float LongestSlide = 8.f;  ///< seconds that a finish waits for a crash to slow down
constexpr float TrapGoal = 10.f;     ///< km/h
constexpr int TrapReward = 100;

bool IsPlaying() {
    return GameStateManager::CurrentState() == GameState::Play;
}

/// The player's bike, also when the collider is its thrown rider's.
Ref<ICharacterController> PlayerOf(const Collider& collider) {
    Ref<ICharacterController> bike;
    if (GameplayUtilities::TryGetContactPlayer(collider, bike)) return bike;
    if (collider.object().tag != GameplayUtilities::PlayerTag) return {};
    // `IsThrownRider` fills in `bike`, so it has to come before the look at `vehicleStats`.
    return GameplayUtilities::IsThrownRider(collider, bike) && bike->vehicleStats->isPlayer ? bike : nullptr;
}

}  // namespace

void MissionCollectPoint::Awake() {
    GameStateManager::OnGameStateChanged.Subscribe(this, [this](GameState current, GameState, const Payload&) {
        if (current != GameState::Play) return;
        // Emptied before the call, so that the collider is handed over once; `OnTriggerEnter` then
        // repeats its own checks. A zone hidden in the meantime drops it.
        if (const Ref<Collider> inside = std::exchange(waiting, nullptr); inside && object().activeInHierarchy())
            OnTriggerEnter(*inside);
    });
    setEnabled(isEnd);
    object().SetActive(isStart);
}

void MissionCollectPoint::Active(bool b) {
    object().SetActive(b);
    setEnabled(b);
}

void MissionCollectPoint::OnTriggerEnter(Collider& other) {
    const Ref<ICharacterController> bike = PlayerOf(other);
    if (!bike || collectCount <= 0) return;
    if (IsPlaying()) return Collect(*bike);
    waiting = other;
}

void MissionCollectPoint::OnTriggerExit(Collider& other) {
    if (waiting.get() == &other) waiting = nullptr;
}

void MissionCollectPoint::Collect(ICharacterController& bike) {
    // Counted before the event is raised, so a listener that leads back here finds this hit
    // already used.
    --collectCount;
    OnCollected.Raise();
    MissionController& missions = *bike.missionController;
    float reached = 0.f;
    // With `SetMaxValue` a value of 3 is not sent when 5 is already reached, nor when the target
    // cannot be read. The hit is used up all the same.
    const bool isProgress = collectType != CollectType::SetMaxValue ||
                            (missions.TryGetCurrentMissionValue(type, questIndex, reached) && reached < float(value));
    if (isProgress)
        missions.CollectMissonValue(type, questIndex, value, collectType != CollectType::AddValue, useCheckComplete);
    if (!nextPoint) return;
    nextPoint->Active(true);
    Active(false);
}

bool MissionSummeryPoint::SkipDoActionCondition() const {
    return !IsPlaying();
}

void MissionSummeryPoint::OnTriggerEnter(Collider& other) {
    const Ref<ICharacterController> bike = PlayerOf(other);
    if (!bike || SkipDoActionCondition()) return;
    enterCollider = other;
    const bool waitsForCrash = delayBySpeed > 0.f && bike->vehicleStats->isCrash;
    if (delayTime <= 0.f && !waitsForCrash) return DoSummery(*bike);
    // A new entry that has to wait starts the wait afresh, so two ends are not pending together.
    pendingEnd.Stop();
    pendingEnd = StartRoutine(EndLater(bike));
}

void MissionSummeryPoint::OnTriggerExit(Collider& other) {
    if (!skipExit && enterCollider.get() == &other) pendingEnd.Stop();
}

Routine MissionSummeryPoint::EndLater(Ref<ICharacterController> bike) {
    if (delayTime > 0.f) {
        co_await Seconds(delayTime);
    } else {
        // Reached when there is no `delayTime`. A bike that stays above `delayBySpeed` still
        // finishes after 8 seconds.
        const float latest = Time::now() + LongestSlide;
        co_await Until(
            [=, this] { return !bike || bike->vehicleStats->speed <= delayBySpeed || Time::now() >= latest; });
    }
    // The bike may be gone and the run may have ended during the wait, so both are looked at
    // again.
    if (bike && !SkipDoActionCondition()) DoSummery(*bike);
}

void MissionSummeryPoint::DoSummery(ICharacterController& character) {
    OnSummery.Raise();
    if (isComplete && !character.vehicleStats->isDamaged())
        return GameStateManager::WaitComplete(MissionStatus::Finished);
    GameStateManager::WaitGameOver(MissionStatus::Finished);
}

void SpeedCapurePoint::OnTriggerEnter(Collider& other) {
    Ref<ICharacterController> bike;
    // A thrown rider does not count here, and the game state is not asked for.
    if (!GameplayUtilities::TryGetContactPlayer(other, bike)) return;
    bike->missionController->SetMiniMissionValue(MissionType::SpeedCapture, bike->vehicleStats->speed, TrapGoal,
                                                 TrapReward);
}

}  // namespace Game
