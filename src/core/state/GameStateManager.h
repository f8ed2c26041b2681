#pragma once

#include <any>

#include "core/Prelude.h"

namespace Base {

/// Where the app is in its flow. Any state may follow any other.
enum class GameState {
    None = 0,
    Main = 1,  ///< the garage
    Load = 2,
    Init = 3,   ///< a run is being set up
    Ready = 4,  ///< the countdown
    Play = 5,
    Pause = 6,
    ReviceContinue = 7,
    ReviceCheckPoint = 8,
    WaitGameOver = 9,
    GameOver = 10,
    WaitComplete = 11,
    Complete = 12,
    Restart = 13,
    Next = 14,
    Shop = 15,
    Tutorial = 16,
    Other = 999,
};
NAME_ENUM(GameState, None, Main, Load, Init, Ready, Play, Pause, ReviceContinue, ReviceCheckPoint, WaitGameOver,
          GameOver, WaitComplete, Complete, Restart, Next, Shop, Tutorial, Other)

/// What a request carries: a `shared_ptr<TimeLimitedMission>` with `Init`, a `bool` with `Ready` and `Play`, a
/// `MissionStatus` with the two waits, a `MissionResult` with `GameOver` and `Complete`. Any of them may be absent.
using Payload = std::any;

/// The app's one state machine. A real change is announced at once; a request made by a handler is announced, nested,
/// before the later subscribers hear the outer one. Every request but `Pause` throws without a live machine.
class GameStateManager : public Component {
public:
    /// Current state, last state, payload.
    using StateDelegate = Event<GameState, GameState, Payload>;
    static inline StateDelegate OnGameStateChanged;

    /// Both read `None` without a live machine.
    static GameState CurrentState();
    static GameState Last();

    /// With `force` it passes through `None`, so that `Main` is announced again.
    static void Main(bool force = false, Payload data = {});
    static void Load(Payload data = {});
    static void Init(Payload data = {});
    static void Ready(Payload data = {});
    static void Play(Payload data = {});
    /// Keeps the payload.
    static void Pause();
    static void Restart(Payload data = {});
    static void Revice(bool isCheckpoint, Payload data = {});
    static void WaitGameOver(Payload data = {});
    static void GameOver(Payload data = {});
    static void WaitComplete(Payload data = {});
    static void Complete(Payload data = {});
    static void Next(Payload data = {});
    static void Shop(Payload data = {});
    static void Other(Payload data = {});

    // For buttons.
    void SetMain(bool force) { Main(force); }
    void SetLoad() { Load(); }
    void SetInit() { Init(); }
    void SetReady(Payload payload) { Ready(std::move(payload)); }
    void SetPlay() { Play(); }
    void SetRestart() { Restart(); }
    void SetRevice(bool isCheckpoint) { Revice(isCheckpoint); }
    void SetGameOver() { GameOver(); }
    void SetComplete() { Complete(); }

private:
    void Awake() override;

    static GameStateManager& Require();
    static void Request(GameState state, Payload data);
    void Change(GameState state);

    static inline Ref<GameStateManager> instance;
    GameState last = GameState::None;
    GameState current = GameState::None;
    Payload data;
};

}  // namespace Base
