// How GameplayController offers missions: at the city's points, and by its quest timer.

#include "data/DataManager.h"
#include "gameplay/missions/GrabMission.h"
#include "gameplay/missions/JumpCrashMission.h"
#include "gameplay/missions/TimeChallengerMission.h"
#include "gameplay/points/MissionRequestPoint.h"
#include "gameplay/run/GameplayController.h"
#include "gameplay/run/Player.h"
#include "hud/guide/RealtimePathFinding.h"
#include "hud/notifications/GP_UINotificationManager.h"
#include "hud/popups/UIMissionRequest.h"

namespace Game {
namespace {

using Mission = std::shared_ptr<TimeLimitedMission>;
using Bike = Ref<ICharacterController>;
using UpdateType = RealtimePathFinding::UpdateType;

constexpr float RestartDelay = 0.5f;  ///< seconds
constexpr int AutoAccept = 5;         ///< seconds
constexpr int64_t AdsThatDelayAnOffer = 2;

// Of these three course types, Racing alone asks the guide for StaticPath; Megaramp and Stunt set
// it to None.
Mission BuildCourse(MissionType type, Bike bike, const StageLevel& level, const std::string& title) {
    RealtimePathFinding::SetTrackTranform(bike,
                                          type == MissionType::Racing ? UpdateType::StaticPath : UpdateType::None);
    return std::make_shared<TimeLimitedMission>(type, bike, level.timeOut, title);
}

Mission BuildJumpCrash(Bike bike, const StageLevel& level, const std::string& title) {
    // The mission is built around the first row alone, so a level without rows gives null and
    // RequestMission makes no offer.
    if (level.missions.empty()) return nullptr;
    RealtimePathFinding::SetTrackTranform(bike, UpdateType::None);
    auto mission =
        std::make_shared<JumpCrashMission>(MissionType::JumpCrash, bike, level.timeOut, *level.missions.front(), title);
    // The mission itself is the subscriber and the lambda captures nothing, so the subscription
    // adds no shared pointer that would keep the mission alive.
    mission->OnTargetUpdate.Subscribe(*mission, [](MissionTarget hits) {
        GP_UINotificationManager::UpdateCollect(hits.ToString(), "Target", CollectType::None);
    });
    return mission;
}

Mission BuildDelivery(Bike bike, const StageLevel& level, const std::string& title) {
    RealtimePathFinding::SetTrackTranform(bike, UpdateType::Path);
    auto mission = std::make_shared<GrabMission>(MissionType::Grab, bike, level.timeOut, title);
    for (const auto& row : level.missions) mission->AddTarget({.target = float(row->target)});
    return mission;
}

/// Null for a mode that has no mission.
Mission BuildMission(GameMode mode, Bike bike, const StageLevel& level, const std::string& title) {
    switch (mode) {
        case GameMode::Racing: return BuildCourse(MissionType::Racing, bike, level, title);
        case GameMode::Megaramp: return BuildCourse(MissionType::Megaramp, bike, level, title);
        case GameMode::Stunt: return BuildCourse(MissionType::Stunt, bike, level, title);
        case GameMode::JumpCrash: return BuildJumpCrash(bike, level, title);
        case GameMode::Grab: return BuildDelivery(bike, level, title);
        case GameMode::TimeChallenge:
            return std::make_shared<TimeChallengerMission>(MissionType::TimeChallenge, bike, level.timeOut, title);
        default: return nullptr;
    }
}

}  // namespace

// Refuses in Main, and in Play unless the bike is Running or in FinishMission. Other game states,
// Restart among them, pass whatever the bike is doing. The character is read at once and must not
// be null.
void GameplayController::RequestMission(GameMode gameMode, Ref<ICharacterController> character) {
    const GameState appState = GameStateManager::CurrentState();
    const bool isRiding =
        character->state() == CharacterState::Running || character->state() == CharacterState::FinishMission;
    if (appState == GameState::Main || (appState == GameState::Play && !isRiding)) return;

    const auto stage = DataManager::StageDatas->GetStage(gameMode);
    if (!stage) return Log::Error("RequestMission: {} Failed cause NOT FOUND STAGE", gameMode);
    const auto level = stage->currentLevel();
    currentStage = stage;
    currentStageLevel = level;

    const Mission mission = BuildMission(gameMode, character, *level, stage->description);
    if (!mission) return;
    currentMissionType = mission->missionType;
    mission->levelTemplate = level->prefab();
    mission->description = stage->description;
    // A restart skips the popup. Its delay runs through RequestLater, so leaving for Main or a new
    // Init calls it off.
    if (appState == GameState::Restart) return instance->RequestLater(RestartDelay, [=] { RequestMission(mission); });

    // The statics are set again on acceptance because another offer may have changed them in the
    // meantime. The captured copies keep this offer's stage, level and mission together.
    const auto accept = [=] {
        DataManager::StageDatas->setCurrent(currentStage = stage);
        stage->setCurrentLevel(currentStageLevel = level);
        RequestMission(mission);
    };
    UIMissionRequest::Request(mission->description, mission->name, gameMode, accept, {}, AutoAccept);
}

void GameplayController::RequestMission(std::shared_ptr<TimeLimitedMission> mission) {
    // An ad can hold an acceptance up until the ride, and the bike with it, is gone.
    if (mission && mission->controller) GameStateManager::Init(std::move(mission));
}

// Builds the mission anew from the last stage and level instead of reusing the old object. The
// level is made current first because RequestMission reads it from the stage. The game is still in
// Restart at that point, so the mission starts unasked.
void GameplayController::RestartMission() {
    if (!currentStage || !currentStageLevel || !player->currentController) return;
    currentStage->setCurrentLevel(currentStageLevel);
    RequestMission(currentStageLevel->mode, player->currentController);
}

void GameplayController::GoGameModePoint(GameMode mode) {
    const Ref<MissionRequestPoint> point = FindRequestPoint(mode);
    if (point && instance) instance->player->DoTeleport(point->transform().position(), point->transform().rotation());
}

void GameplayController::SetTimeAutoRequestMission() {
    GameConfig& config = *DataManager::GameConfig;
    const float adsSeen = float(std::min(DataManager::UserData->adTotal(), AdsThatDelayAnOffer));
    // With a base of 120 and a step of 30, the wait is 120 s after no ads, 150 s after one and 180
    // s after two or more.
    timeOutFree = config.questMissionByTimeShowAds ? config.timePlayToShowAd + config.timePlayToShowAdReduce * adsSeen
                                                   : config.questMission();
}

void GameplayController::UpdateTimeAutoMissionRequest() {
    if (!player->currentController) return;
    // Once the time is up it stays up: an open request popup or a damaged bike holds the offer
    // back, and it comes on the first update where neither is so.
    if (timeOutFree > 0.f) {
        timeOutFree -= Time::delta();
    } else if (!UIMissionRequest::isShow && !player->currentController->vehicleStats->isDamaged()) {
        SuggestQuest();
        SetTimeAutoRequestMission();
    }
}

void GameplayController::SuggestQuest() {
    const int modes = int(autoRequestTypies.size());
    if (modes == 0) return;
    // The exchange lets the random start happen once. The flag and the index are static, so a
    // later controller carries on with the same rotation.
    if (!std::exchange(isRandomQuest, true)) currentStageIndex = Random.Range(0, modes);
    // The remainder wraps the index and also brings one left by a longer list into range: with
    // three modes, 2 is followed by 3, which becomes 0.
    const GameMode mode = autoRequestTypies[currentStageIndex %= modes];
    if (mode == GameMode::Free) return Log::Error("FreeMode not support auto quest!");
    if (!DataManager::StageDatas->GetStage(mode)) return Log::Error("Cannot found stage or stage level count == 0 ");
    // The index moves on before the request, so the rotation advances even when the offer is
    // turned down.
    ++currentStageIndex;
    RequestMission(mode, player->currentController);
}

}  // namespace Game
