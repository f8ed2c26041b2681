/*
 * Shows mission triggers during free riding, and passes the mode of the one that the player enters
 * on to `GameplayController`.
 */
#include "gameplay/points/MissionRequestPoint.h"

#include "bike/control/GameplayUtilities.h"
#include "gameplay/run/GameplayController.h"

namespace Game {

void FreeRideOnly::Awake() {
    // Subscribed in `Awake` and not on enabling, since the hidden object must still hear the
    // change that shows it again.
    GameplayController::GameplayStateChanged.Subscribe(
        this, [this](GPState state) { object().SetActive(state == GPState::FreeRun); });
}

void MissionRequestPoint::OnTriggerEnter(Collider& other) {
    Ref<ICharacterController> bike;
    if (GameplayUtilities::TryGetContactPlayer(other, bike)) DoRequest(*bike);
}

void MissionRequestPoint::Offer(GameMode mode, ICharacterController& character) {
    GameplayController::RequestMission(mode, character);
}

Ref<MissionRequestPoint> FindRequestPoint(GameMode mode) {
    // The search goes by type, as each of these modes has its own; a new mode needs an alias and a
    // case here.
    switch (mode) {
        case GameMode::Racing: return Scenes::FindComponent<RacingRequestPoint>();
        case GameMode::Megaramp: return Scenes::FindComponent<MegarampRequestPoint>();
        case GameMode::Stunt: return Scenes::FindComponent<StuntRequestPoint>();
        case GameMode::JumpCrash: return Scenes::FindComponent<JumpRequestPoint>();
        case GameMode::Grab: return Scenes::FindComponent<GrabRequestPoint>();
        case GameMode::TimeChallenge: return Scenes::FindComponent<TimeChallengeRequestPoint>();
        default: return {};
    }
}

}  // namespace Game
