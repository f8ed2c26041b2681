/*
 * Swaps the running mission for a chosen level by way of the stage data and the game's own
 * restart, then waits for play to begin.
 */
#include "bench/Levels.h"

#include "gameplay/run/GameplayController.h"
#include "gameplay/run/Player.h"

namespace Bench {

using namespace Game;

void StartLevel(Playtest::Tester& tester, GameMode mode, std::shared_ptr<StageLevel> level) {
    GameplayController& run = *GameplayController::instance;
    DataManager::UserData->setIsRemovedAds(true);
    run.SkipMission();
    run.player->currentController->Repair();
    // As an accepted offer leaves them, so that the HUD guides the way.
    run.currentStage = DataManager::StageDatas->GetStage(mode);
    // `level` is empty after this move, so the lines below read it back from the run.
    run.currentStageLevel = std::move(level);
    DataManager::StageDatas->setCurrent(run.currentStage);
    run.currentStage->setCurrentLevel(run.currentStageLevel);
    GameStateManager::Restart();
    const auto playing = [] { return GameStateManager::CurrentState() == GameState::Play; };
    // A start that never comes ends here as a `Failure`.
    if (!tester.WaitUntil(playing, 30.f)) throw Playtest::Failure("the level did not start");
}

}  // namespace Bench
