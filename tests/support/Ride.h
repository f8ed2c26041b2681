#pragma once

// The ride scene, as start-up leaves it.

#include "gameplay/run/GameplayController.h"
#include "gameplay/run/Player.h"
#include "support/MainScene.h"

namespace Testing {

[[nodiscard]] inline bool Reaches(GameState state, float limit = 20.f) {
    return RunUntil([state] { return GameStateManager::CurrentState() == state; }, limit);
}

inline ICharacterController& PlayersBike() {
    return *GameplayController::instance->player->currentController;
}

/// A free ride that has just begun. Unless asked for, no mission is offered by the clock.
inline GameplayController& LoadRide(bool withQuestTimer = false) {
    LoadMainScene();
    AdsSplash::IsShowing = true;
    Scenes::setActive(*Scenes::LoadNow(3, LoadMode::Additive));
    if (!withQuestTimer) GameplayController::instance->autoRequestTypies.clear();
    if (!Reaches(GameState::Play)) throw std::runtime_error("The ride did not begin");
    AdsSplash::IsShowing = false;
    return *GameplayController::instance;
}

}  // namespace Testing
