/*
 * Both components subscribe to state changes on waking and turn a matching state into an action
 * list. The first raises its list at once, while the second goes through RunRow, which keeps at
 * most one delayed row pending per component.
 */
#include "core/state/GameStateListener.h"

namespace Base {

void GameStateListener::Awake() {
    GameStateManager::OnGameStateChanged.Subscribe(this, [this](GameState current, GameState, const Payload&) {
        if (current == state && (listeningOnDisable || activeAndEnabled())) onStateChanged.Raise();
    });
}

void GameStateListeners::AddRow(GameState state, float delay, Action action) {
    events.push_back({state, delay});
    events.back().action.Subscribe(this, std::move(action));
}

void GameStateListeners::Awake() {
    GameStateManager::OnGameStateChanged.Subscribe(
        this, [this](GameState current, GameState, const Payload&) { RunRow(current); });
}

void GameStateListeners::OnEnable() {
    if (actionOnEnable) RunRow(GameStateManager::CurrentState());
}

void GameStateListeners::RunRow(GameState state) {
    const auto found = std::ranges::find(events, state, &GameStateEvent::state);
    // A state with no row, or an empty one, leaves a pending row to its own delay.
    if (found == events.end() || !found->action.HasSubscribers()) return;
    // A copy, because completing the pending row runs its actions, and one that adds a row could
    // invalidate `found`.
    const GameStateEvent row = *found;
    Log::Info("{} actions for {}", name(), state);
    Tween::KillById(instanceId(), KillMode::Complete);
    Tween::Call(this, row.delay, [action = row.action] { action.Raise(); }).SetId(instanceId());
}

}  // namespace Base
