/*
 * Sets a bike up for a timed delivery in a single pass: mission first, then the position, then
 * control and the running state. `grabMission` must be filled in beforehand, as its time limit is
 * read.
 */
#include "gameplay/development/TestGrabMode.h"

#include "bike/input/PlayerInputController.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/run/Player.h"

namespace Game {

void TestGrabMode::Start() {
    currentBike->SetActive(true);
    controller = currentBike->GetComponent<ICharacterController>();
    player->RegisterPlayer(controller);

    controller->missionController->Clear();
    // The old mission's time is read before the assignment replaces that mission.
    grabMission = std::make_shared<TimeLimitedMission>(MissionType::Grab, controller, grabMission->missionTime, "");
    grabMission->AddTarget({.target = 1.f});
    controller->missionController->RegisterMission(grabMission, true);

    grabMissonComponent->Init();
    Quat rotation;
    const Vec3 position = grabMissonComponent->GetPlayerPosition({}, {}, rotation);
    // GetPlayerPosition fills in the rotation too, so it has to run before this.
    controller->SetPosition(position, rotation);
    PlayerInputController::Enable(true);
    controller->setState(CharacterState::Running);
}

}  // namespace Game
