#pragma once

#include "core/state/GameStateManager.h"

namespace Base {

/// Conducts the app between the garage and the ride, and owns the frame rate and the slow motion.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    std::string idleScene;                ///< the garage, build index 2
    std::vector<std::string> playScenes;  ///< taken in turn by each `Init`; not empty

    /// Both do nothing, and never call `onDone`, without a live manager.
    static void StartSlowmotion(Action onDone = {});
    static void StopSlowmotion(Action onDone = {});
    /// Tweens the time scale, with the physics step following it. Drops the tween before it with its `onDone`.
    static void SetTimeScale(float value, float duration, Action onDone = {});
    /// Moves on to the next level, in the quick flow only.
    static void NextLevel();

    // For buttons.
    void SetStartSlowmotion(Action onDone = {});
    void SetStopSlowmotion(Action onDone = {});
    void GoToMain();
    void InitGame(const Payload& data = {});
    /// The garage's play button: a battered bike is sent to repair first.
    void RaceClick();
    void RestartGame();
    void GameComple(const Payload&) {}
    void GameOver(const Payload&) {}
    void ReviceCheckPoint() {}
    void ReviceContinue() {}

private:
    void Awake() override;
    void Start() override;

    void GameStateManager_OnGameStateChanged(GameState current, GameState last, Payload data);
    Routine IEGoToMain();
    Routine IEInitGame();
    void RequestStartInterstitial() const;

    std::string currentPlayScene;
    int playSceneIndex = 0;
    RoutineHandle goingToMain;
};

}  // namespace Base
