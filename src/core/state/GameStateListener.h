#pragma once

#include "core/state/GameStateManager.h"

namespace Base {

/// Runs an action list when one state is entered.
class GameStateListener : public Component {
public:
    GameState state = GameState::None;
    ActionList onStateChanged;
    bool listeningOnDisable = true;

private:
    void Awake() override;
};

/// Runs the first row of the state entered, after that row's delay. A row still pending runs early, before the next.
class GameStateListeners : public Component {
public:
    struct GameStateEvent {
        GameState state = GameState::None;
        float delay = 0.5f;  ///< seconds of real time
        ActionList action;
    };

    bool actionOnEnable = false;  ///< also run the current state's row whenever the component is enabled
    std::vector<GameStateEvent> events;

    /// Appends a row whose action ends with this component.
    void AddRow(GameState state, float delay, Action action);

private:
    void Awake() override;
    void OnEnable() override;
    void RunRow(GameState state);
};

}  // namespace Base
