/*
 * Holds the current and last state and the payload of the latest request. The named requests pass
 * through Request, which stores the payload and then calls Change, the one place where the state
 * moves and subscribers are told. Pause and the forced step through None call Change directly, so
 * they announce the payload already held.
 */
#include "core/state/GameStateManager.h"

namespace Base {

GameState GameStateManager::CurrentState() {
    return instance ? instance->current : GameState::None;
}
GameState GameStateManager::Last() {
    return instance ? instance->last : GameState::None;
}

void GameStateManager::Main(bool force, Payload data) {
    // Asking for the current state announces nothing, so a forced Main goes Main, None, Main.
    // Subscribers hear two changes, and after the second the last state reads None.
    if (force) Require().Change(GameState::None);
    Request(GameState::Main, std::move(data));
}

void GameStateManager::Pause() {
    // Without a machine this does nothing, unlike the requests that go through Require.
    if (instance) instance->Change(GameState::Pause);
}

void GameStateManager::Revice(bool isCheckpoint, Payload data) {
    Request(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateManager::Load(Payload data) {
    Request(GameState::Load, std::move(data));
}
void GameStateManager::Init(Payload data) {
    Request(GameState::Init, std::move(data));
}
void GameStateManager::Ready(Payload data) {
    Request(GameState::Ready, std::move(data));
}
void GameStateManager::Play(Payload data) {
    Request(GameState::Play, std::move(data));
}
void GameStateManager::Restart(Payload data) {
    Request(GameState::Restart, std::move(data));
}
void GameStateManager::WaitGameOver(Payload data) {
    Request(GameState::WaitGameOver, std::move(data));
}
void GameStateManager::GameOver(Payload data) {
    Request(GameState::GameOver, std::move(data));
}
void GameStateManager::WaitComplete(Payload data) {
    Request(GameState::WaitComplete, std::move(data));
}
void GameStateManager::Complete(Payload data) {
    Request(GameState::Complete, std::move(data));
}
void GameStateManager::Next(Payload data) {
    Request(GameState::Next, std::move(data));
}
void GameStateManager::Shop(Payload data) {
    Request(GameState::Shop, std::move(data));
}
void GameStateManager::Other(Payload data) {
    Request(GameState::Other, std::move(data));
}

void GameStateManager::Awake() {
    // The first machine stays in charge; a second one, such as from a scene loaded again, destroys
    // its own object and leaves `instance` alone.
    if (instance) return Destroy(object());
    instance = this;
    Scenes::KeepAcrossLoads(object());
}

GameStateManager& GameStateManager::Require() {
    if (!instance) {
        throw std::runtime_error(
            "GameStateManager could not find the GameStateManager object. Please ensure you have added the "
            "Base/GameStateManager Prefab to your scene.");
    }
    return *instance;
}

void GameStateManager::Request(GameState state, Payload data) {
    GameStateManager& machine = Require();
    // Stored before the change so that subscribers get the new payload. A request for the state
    // already current still replaces the payload, though nothing is announced.
    machine.data = std::move(data);
    machine.Change(state);
}

void GameStateManager::Change(GameState state) {
    if (state == current) return;
    // Both fields are updated before the event, so a handler that calls CurrentState or Last sees
    // the new values.
    last = std::exchange(current, state);
    Log::Info("StateChanged: {} --> {}", last, current);
    OnGameStateChanged.Raise(current, last, data);
}

}  // namespace Base
