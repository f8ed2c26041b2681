#pragma once

#include "core/state/GameStateManager.h"
#include "gameplay/missions/MissionResult.h"

namespace Traffic {
class TrafficSystem;
}

namespace Game {

class MissionDataComponent;
class Player;
class RacingManager;
class Stage;
class StageLevel;
class TimeLimitedMission;

/// What the ride is about.
enum class GPState {
    None = 0,
    FreeRun = 1,
    RequestMission = 2,  ///< a mission is being set up
    DoingMission = 3,
    MissionFinished = 4,
};
NAME_ENUM(GPState, None, FreeRun, RequestMission, DoingMission, MissionFinished)

/// The spine of a ride. On `Init` it builds the run and takes it to `Play`; it turns the two waits into a result; and
/// between them it offers missions and pays for stunts. There is one in a ride scene.
class GameplayController : public Component {
public:
    using GameplayStateChangedDelegate = Event<GPState>;

    static inline Ref<GameplayController> instance;
    static inline GameplayStateChangedDelegate GameplayStateChanged;
    // Of the last mission that was offered.
    static inline std::shared_ptr<Stage> currentStage;
    static inline std::shared_ptr<StageLevel> currentStageLevel;
    static inline MissionType currentMissionType = MissionType::DriftTime;

    Ref<Player> player;
    Ref<RacingManager> racingManager;
    std::vector<GameMode> autoRequestTypies;  ///< what the quest timer offers, in turn
    std::string completeSound = "sfx-complete";
    std::string failSound = "sfx_fail";

    Ref<MissionDataComponent> freeCity;
    std::shared_ptr<TimeLimitedMission> currentMission;  ///< the last one set up; free ride does not clear it
    Ref<MissionDataComponent> currentMissionObject;
    float timeOutFree = 180.f;  ///< seconds of free ride until the next offer

    /// `None` without a controller.
    static GPState State() { return instance ? instance->_state : GPState::None; }
    GPState state() const { return _state; }
    void setState(GPState value);

    /// Gains that come close together are paid as one sum, half a second after the last.
    static void AddSoft(int value);
    /// Saves the bike's health.
    static void Save();

    /// Sets a run up: the mission that `data` holds, or else a free ride.
    void InitGameplay(Payload data);
    /// Back to free ride, from a mission that is under way.
    void SkipMission();
    /// For a rewarded video.
    void RepairBike();
    /// Removes the mission's level.
    void Clear();
    void TestCountdown() { GameStateManager::Restart(); }

    // MissionRequests.cpp

    /// Builds the mode's current level into a mission, and offers it; on `Restart` it starts unasked.
    static void RequestMission(GameMode gameMode, Ref<ICharacterController> character);
    static void RequestMission(std::shared_ptr<TimeLimitedMission> mission);
    /// For developers: moves the bike to the mode's point in the city.
    static void GoGameModePoint(GameMode mode);
    void SetTimeAutoRequestMission();
    void UpdateTimeAutoMissionRequest();
    /// Offers the next mode of the rotation.
    void SuggestQuest();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnGameStateChanged(GameState current, GameState last, Payload data);
    void CallOffPendingStates();
    /// Runs `request` after `delay` seconds of real time, unless the player leaves or a new run begins.
    void RequestLater(float delay, Action request);
    void PayPending(Ref<Transform> from);
    void HurtForDevelopers() const;

    Routine SetUp(std::shared_ptr<TimeLimitedMission> mission);
    bool CreateCity();
    bool CreateLevel(std::shared_ptr<TimeLimitedMission> mission);
    void EnterFreeRide();
    Routine ArmMission();
    Routine PrepareTraffic();
    Routine StartTraffic();

    void HandOff(bool isWon, const Payload& data);
    void RestartMission();

    static inline Ref<Traffic::TrafficSystem> trafficSystem;
    static inline int currentStageIndex = 0;
    static inline bool isRandomQuest = false;  ///< the rotation has had its random start
    static inline int sortCurrencyChange = 0;  ///< cash not paid yet
    static inline float timeToRealAdd = 0.5f;  ///< seconds until it is

    GPState _state = GPState::None;
    RoutineHandle settingUp;
    RoutineHandle startingTraffic;
    Tween pendingRequest;
};

/// Removes its own object when the scenes hold another event system.
class EventSystemKiller : public Component {
    void Start() override;
};

/// Marks an object; it has no behaviour.
class ContactController : public Component {};

}  // namespace Game
