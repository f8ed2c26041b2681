/*
 * Takes a ride from set-up to result by reacting to game state changes. Init starts the SetUp
 * routine, which places the bike in the city or in a mission's level, readies the traffic and then
 * moves the game through Ready to Play. The two wait states lead to HandOff, which fixes the
 * result and schedules the final state. The set-up and the one delayed request are called off on
 * Main and before a new set-up, so a stale one cannot change the state later.
 */
#include "gameplay/run/GameplayController.h"

#include "ads/AdsManager.h"
#include "bike/input/GameSettings.h"
#include "bike/input/PlayerInputController.h"
#include "bike/stats/PathStatsComponent.h"
#include "core/audio/SoundManager.h"
#include "core/debug/DebugMode.h"
#include "core/device/QualityManager.h"
#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/host/App.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointer.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "gameplay/points/MissionDataComponent.h"
#include "gameplay/racing/RacingManager.h"
#include "gameplay/run/Player.h"
#include "hud/guide/RealtimePathFinding.h"
#include "hud/notifications/GP_UINotificationManager.h"
#include "kits/traffic/TrafficSystem.h"

namespace Game {
namespace {

constexpr float BatchTime = 0.5f;   ///< seconds
constexpr float ResultDelay = 2.f;  ///< seconds
constexpr float DeveloperDamage = 90.f;

// The pointer form of any_cast yields null instead of throwing, so an empty payload or one of
// another type gives the fallback. The type must match exactly, as nothing is converted.
template <class T>
T PayloadOr(const Payload& data, T fallback) {
    const T* held = std::any_cast<T>(&data);
    return held ? *held : fallback;
}

/// Ends a set-up that cannot go on.
bool Abort(std::string_view error) {
    Log::Error(error);
    GameStateManager::Main();
    // CreateCity and CreateLevel return this false as their own answer, which ends SetUp before it
    // uses the absent object.
    return false;
}

}  // namespace

void GameplayController::Awake() {
    instance = this;
    GameStateManager::OnGameStateChanged.Subscribe(this, &GameplayController::OnGameStateChanged);
    PlayerInputController::OnDoTeleport.Subscribe(this, [this] { player->DoTeleport(); });
    PlayerInputController::SkipMisson.Subscribe(this, &GameplayController::SkipMission);
    PlayerInputController::OnRepairBike.Subscribe(this, &GameplayController::RepairBike);
    if (App::isMobile()) GameSettings::setMobileControl(true);
}

void GameplayController::Start() {
    SetTimeAutoRequestMission();
    // If the game is already in Init, the run is built directly, with an empty payload and so as a
    // free ride. Otherwise Init is requested, and its change event leads to InitGameplay.
    if (GameStateManager::CurrentState() == GameState::Init) return InitGameplay({});
    GameStateManager::Init();
}

void GameplayController::Update() {
    // The timer pays on the frame in which it reaches zero and then rests until AddSoft winds it
    // up again. Gains of 30 at 0.0 s and 20 at 0.3 s are therefore paid as 50 at about 0.8 s.
    if (timeToRealAdd > 0.f && (timeToRealAdd -= Time::delta()) <= 0.f) PayPending(transform());
    if (_state == GPState::FreeRun) UpdateTimeAutoMissionRequest();
    HurtForDevelopers();
}

void GameplayController::HurtForDevelopers() const {
    if (Input::IsDown(Key::Y) && DebugMode::IsOn() && player->currentController)
        player->currentController->TakeDamage(DeveloperDamage, false);
}

void GameplayController::setState(GPState value) {
    // A repeated state is dropped so that listeners hear of a change once, but None passes and is
    // raised each time.
    if (value == _state && value != GPState::None) return;
    _state = value;
    if (value == GPState::RequestMission) SetTimeAutoRequestMission();
    GameplayStateChanged.Raise(value);
}

void GameplayController::OnGameStateChanged(GameState current, GameState, Payload data) {
    switch (current) {
        case GameState::Main:
            // A delayed result or a half-done set-up would otherwise pull the game out of Main
            // again.
            CallOffPendingStates();
            PayPending({});
            player->Save();
            break;
        case GameState::Init: InitGameplay(std::move(data)); break;
        case GameState::Ready:
            racingManager->Ready();
            PlayerInputController::Enable(true);
            break;
        case GameState::Play:
            if (const auto bike = player->currentController)
                bike->setState(bike->vehicleStats->hp() > 0.f ? CharacterState::Running : CharacterState::Death);
            racingManager->Run();
            break;
        case GameState::WaitGameOver: HandOff(false, data); break;
        case GameState::WaitComplete: HandOff(true, data); break;
        case GameState::Restart: RestartMission(); break;
        default: break;
    }
}

void GameplayController::CallOffPendingStates() {
    settingUp.Stop();
    pendingRequest.Kill();
}

void GameplayController::RequestLater(float delay, Action request) {
    // One slot serves both restarts and results, so a newer request replaces one that has not
    // fired.
    pendingRequest.Kill();
    pendingRequest = Tween::Call(this, delay, std::move(request));
}

void GameplayController::AddSoft(int value) {
    sortCurrencyChange += value;
    timeToRealAdd = BatchTime;
}

void GameplayController::PayPending(Ref<Transform> from) {
    // The sum is emptied as it is read, so the same cash cannot be paid twice.
    if (sortCurrencyChange > 0) CurrencyManager::AddSoft(std::exchange(sortCurrencyChange, 0), from);
}

void GameplayController::Save() {
    if (instance && instance->player && instance->player->currentController)
        instance->player->currentController->Save();
}

void GameplayController::InitGameplay(Payload data) {
    CallOffPendingStates();
    settingUp = StartRoutine(SetUp(PayloadOr<std::shared_ptr<TimeLimitedMission>>(data, nullptr)));
}

Routine GameplayController::SetUp(std::shared_ptr<TimeLimitedMission> mission) {
    // The last level goes before a new one is built, and input stays off until the Ready state
    // turns it on again.
    Clear();
    PlayerInputController::Enable(false);
    if (!CreateCity()) co_return;

    Quat rotation;
    Vec3 position = freeCity->GetPlayerPosition({0.f, 1.f, 0.f}, {}, rotation);
    if (mission) {
        if (!CreateLevel(mission)) co_return;
        const Transform& bike = mission->controller->mTransform();
        position = mission->GetPlayerPosition(*currentMissionObject, bike.position(), bike.rotation(), rotation);
    } else {
        EnterFreeRide();
        RealtimePathFinding::SetEnable(false);
    }
    // This must finish before ArmMission and PrepareTraffic, which both use the player's bike
    // without a check.
    co_await player->InitVehicle(position, rotation);
    if (mission) co_await ArmMission();
    co_await PrepareTraffic();
    co_await Seconds(0.5f);

    const bool hasMission = mission != nullptr;
    GameStateManager::Ready(hasMission);
    if (mission) {
        co_await GP_UINotificationManager::DoCountdown(mission->missionTitle);
    } else {
        co_await Seconds(1.f);
    }
    GameStateManager::Play(hasMission);
    // EnterFreeRide has already set FreeRun for a free ride, so this matters for a mission, which
    // moves from RequestMission to the DoingMission that SkipMission asks for.
    setState(hasMission ? GPState::DoingMission : GPState::FreeRun);
}

bool GameplayController::CreateCity() {
    // The city outlives a single run: it is built once and reused by the next set-up.
    if (freeCity) return true;
    const auto stage = DataManager::StageDatas->first();
    const auto level = stage ? stage->currentLevel() : nullptr;
    if (const Template city = level ? level->prefab() : Template())
        freeCity = city.Instantiate({}, {}, transform()).GetComponent<MissionDataComponent>();
    return freeCity || Abort("Instantiate freecity error");
}

bool GameplayController::CreateLevel(std::shared_ptr<TimeLimitedMission> mission) {
    setState(GPState::RequestMission);
    currentMission = mission;
    currentMissionType = mission->missionType;
    currentMissionObject = mission->CreateInstance(transform());
    return currentMissionObject || Abort("Instantiate level error " + mission->name);
}

void GameplayController::EnterFreeRide() {
    DataManager::StageDatas->setCurrent(DataManager::StageDatas->first());
    setState(GPState::FreeRun);
}

Routine GameplayController::ArmMission() {
    const Ref<ICharacterController> bike = player->currentController;
    bike->missionController->RegisterMission(currentMission, true);
    bike->pathStats->InitPath(currentMissionObject->path);
    GP_UINotificationManager::UpdateTimeLimitedMission(currentMission);
    // A higher quality value brings more rivals: with totalCarRace at 3 and a quality value of 1,
    // the count is 3 * (1 + 1) = 6. The product is taken in 64 bits so that it cannot overflow
    // int.
    const int rivals =
        SaturatingSum(0, int64_t{DataManager::GameConfig->totalCarRace()} * (int(QualityManager::Quality()) + 1));
    co_await racingManager->IEInitRace(currentMissionObject, rivals);
    racingManager->controllers.push_back(bike);
}

Routine GameplayController::PrepareTraffic() {
    const bool isFirstRun = !trafficSystem;
    if (isFirstRun) trafficSystem = Scenes::FindComponent<Traffic::TrafficSystem>();
    if (trafficSystem) {
        trafficSystem->SetPlayer(player->currentController->mTransform());
        // A routine of its own, which runs to its end even when this set-up is called off.
        if (isFirstRun) startingTraffic = StartRoutine(StartTraffic());
        // A set-up that begins while traffic is still starting waits here, so ResetTraffic comes
        // after the pool is built and loaded.
        co_await startingTraffic;
        if (!isFirstRun) co_await trafficSystem->ResetTraffic();
    }
    co_await Seconds(0.5f);
}

Routine GameplayController::StartTraffic() {
    co_await trafficSystem->CreateCarPool();
    co_await EndOfFrame();
    trafficSystem->LoadCars();
    co_await EndOfFrame();
    trafficSystem->StartTraffic();
}

void GameplayController::Clear() {
    if (currentMissionObject) Destroy(std::exchange(currentMissionObject, nullptr)->object());
}

// Closes a mission as won or lost. A win with the status Finished that misses the podium is handed
// off again as a loss. With an empty payload that second pass defaults to InCompleted and marks
// the result so; with a payload of Finished, the status stays as SetPlayerMissionResult returned
// it.
void GameplayController::HandOff(bool isWon, const Payload& data) {
    const MissionStatus levelState = PayloadOr(data, isWon ? MissionStatus::Finished : MissionStatus::InCompleted);
    MissionResult result =
        player->SetPlayerMissionResult(currentMissionType, isWon ? MissionStatus::Completed : MissionStatus::Failure);
    if (result.type == MissionType::Unknow) {
        Log::Error("UNKNOW MISSION STATE BACK TO PLAY");
        return GameStateManager::Play();
    }
    if (isWon && levelState == MissionStatus::Finished && !result.isOnPodium()) return HandOff(false, data);
    if (!isWon && levelState == MissionStatus::InCompleted) result.status = MissionStatus::InCompleted;

    racingManager->SumaryRaceResult(result, levelState);
    SoundManager::Play(isWon ? completeSound : failSound);
    // The result is captured by value because this call has long returned when the request runs.
    RequestLater(ResultDelay, [=] { isWon ? GameStateManager::Complete(result) : GameStateManager::GameOver(result); });
    Save();
}

void GameplayController::SkipMission() {
    if (GameStateManager::CurrentState() != GameState::Play || _state != GPState::DoingMission) return;
    racingManager->SkipMission();
    // A bike on a Stunt or Megaramp course is teleported away before Clear destroys the level.
    player->SkipMisson(currentMission->missionType);
    Clear();
    const auto city = DataManager::StageDatas->first();
    city->setCurrentLevel(city->levels.front());
    EnterFreeRide();
    GameStateManager::Ready();
    GameStateManager::Play();
}

void GameplayController::RepairBike() {
    const auto repair = [this](AdEvent status, AdType) {
        if (status != AdEvent::ShowSuccess) return;
        UIToast::ShowNotice("Bike Repaired!");
        player->RepairBike();
    };
    AdsManager::ShowVideoReward(Guarded(this, repair), "Gameplay", "RepairBike");
}

void EventSystemKiller::Start() {
    if (EventSystem::all().size() > 1) Destroy(object());
}

}  // namespace Game
