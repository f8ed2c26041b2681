/*
 * Feeds the end-of-run screen a made-up result on a key press, without playing a mission.
 */
#include "gameplay/development/TestUI.h"

#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "hud/results/UIEndGame.h"

namespace Game {

// Runs as a routine, so Update keeps answering keys during the wait and the load.
Routine TestUI::LoadSavedGame() {
    co_await Seconds(1.f);
    co_await DataManager::DOLoad();
}

void TestUI::Update() {
    if (Input::WasPressed(Key::S)) {
        const MissionResult result{.missionTitle = "Megaram test result",
                                   .status = MissionStatus::Completed,
                                   .type = MissionType::DriftTime,
                                   .missionTime = 30.f,
                                   .rank = rank};
        // Calls the screen's handler directly; the game's own state is not changed here.
        uIEndGame->OnGameStateChanged(GameState::Complete, GameState::WaitComplete, result);
    }
    if (Input::WasPressed(Key::H)) UIEndGame::Hide();
}

}  // namespace Game
