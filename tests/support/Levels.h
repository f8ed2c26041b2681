#pragma once

// Riding the shipped levels.

#include "playtest/autopilot/Autopilot.h"
#include "support/Ride.h"

namespace Testing {

/// Also makes its stage the one of the last request.
inline std::shared_ptr<StageLevel> FindLevel(const std::string& id) {
    for (const auto& stage : DataManager::StageDatas->list) {
        if (const auto level = FindById(stage->levels, id)) {
            GameplayController::currentStage = stage;
            return level;
        }
    }
    throw std::invalid_argument("No level " + id);
}

/// Starts the level without an offer, and runs to its `Play`.
inline void Begin(const std::shared_ptr<StageLevel>& level) {
    GameplayController::currentStageLevel = level;
    GameplayController::currentStage->setCurrentLevel(level);
    GameStateManager::Restart();
    ASSERT_TRUE(Reaches(GameState::Play));
}

/// With the player's keys; false when the run ends first.
inline bool RideUntil(const std::function<bool()>& goal) {
    Playtest::Autopilot autopilot;
    while (!goal() && GameStateManager::CurrentState() == GameState::Play) {
        autopilot.Ride();
        RunFrames();
    }
    return goal();
}

}  // namespace Testing
