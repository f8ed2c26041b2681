/*
 * Passes the bike's stats to the gauges after each frame's updates, and shows buttons and the test
 * panel by health, game state and debug mode. The bike is read afresh each time, so a swapped one
 * needs no new subscription, and without one the gauges keep their last reading.
 */
#include "hud/dashboard/UIDashboard.h"

#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/debug/DebugMode.h"
#include "gameplay/run/GameplayController.h"
#include "gameplay/run/PlayerVehicleStats.h"
#include "hud/RunPayload.h"

namespace Game {

void UIDashboard::Awake() {
    GameStateManager::OnGameStateChanged.Subscribe(this, &UIDashboard::OnGameStateChanged);
    // Skipping hides the button at once, without waiting for the next change of state.
    PlayerInputController::SkipMisson.Subscribe(this, [this] { skipMission->SetActive(false); });
    DebugMode::OnChanged.Subscribe(this, [this](bool) { RefreshTestUI(); });
    if (GoLevelPointButton) GoLevelPointButton->onClick.Subscribe(this, &UIDashboard::GoLevelPoint);
}

void UIDashboard::LateUpdate() {
    const Ref<VehicleStatsComponent> stats = playerStats->vehicleStats;
    if (!stats) return;
    speedometer->DoUpdate(*stats);
    hpBar->DoUpdate(*stats);
    repartButton->SetActive(stats->maxHP > 0.f && stats->hpPercent() <= hpPercentToShowRepair);
}

void UIDashboard::OnGameStateChanged(GameState current, GameState, Payload data) {
    skipMission->SetActive(current == GameState::Play && IsMissionRun(data));
    RefreshTestUI();
}

void UIDashboard::RefreshTestUI() const {
    if (TestUI) TestUI->SetActive(DebugMode::IsOn() && GameStateManager::CurrentState() == GameState::Play);
}

void UIDashboard::GoLevelPoint() {
    using enum GameMode;
    // The order must match the dropdown's entries after its heading.
    constexpr std::array Modes{JumpCrash, Stunt, Megaramp, Racing, Grab, TimeChallenge};
    const int entry = dropdownPoints ? dropdownPoints->value() : 0;
    // Entry 0 is the heading and does nothing; entry 3 picks index 2, Megaramp.
    if (entry >= 1 && entry <= int(Modes.size())) GameplayController::GoGameModePoint(Modes[entry - 1]);
}

}  // namespace Game
