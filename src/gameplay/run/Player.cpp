/*
 * Looks after the player's bike: it spawns one or moves the one that exists, connects its input,
 * camera and stunts, and turns its events into popups, rewards and game states. InitVehicle is the
 * way in for a run; for a new bike it goes through SpawnBike and RegisterPlayer, whose handlers
 * also serve later runs because the bike is reused. The nitro stock lives in the user data and the
 * bike holds a copy, so the nitro handlers change the stock first and then pass it on.
 */
#include "gameplay/run/Player.h"

#include "bike/crash/RagdollActivator.h"
#include "bike/input/PlayerInputController.h"
#include "bike/stats/PathStatsComponent.h"
#include "data/DataManager.h"
#include "engine/storage/Preferences.h"
#include "gameplay/missions/MiniMission.h"
#include "gameplay/missions/MissionController.h"
#include "gameplay/missions/TimeLimitedMission.h"
#include "gameplay/run/GameplayController.h"
#include "hud/popups/PopupCrashedUp.h"
#include "hud/popups/UIMissionReward.h"

namespace Game {
namespace {

constexpr char FirstRunKey[] = "PLAYER_FTUE";
constexpr int RewardAutoAccept = 5;  ///< seconds

/// Its course is off the streets, so a skip must bring the bike back to them.
bool IsAloft(MissionType type) {
    return type == MissionType::Stunt || type == MissionType::Megaramp;
}

}  // namespace

void Player::Awake() {
    PlayerInputController::OnGetNitroByAds.Subscribe(this, &Player::OnGetNitroByAds);
    PlayerInputController::OnActiveNitro.Subscribe(this, &Player::OnActiveNitro);
    PlayerInputController::OnResetBike.Subscribe(this, [this] {
        if (isRequestCrashUp) RequestCrashUp(currentController);
    });
}

// The stored value is the reverse of the flag: 0 means the first run is still ahead, and
// setIsFTUE(false) writes 1.
bool Player::isFTUE() const {
    return Preferences::GetInt(FirstRunKey) == 0;
}

void Player::setIsFTUE(bool value) {
    Preferences::SetInt(FirstRunKey, value ? 0 : 1);
}

// An absent vehicle id and an empty one count the same: the player then rides the current bike,
// and the first-run flag stays set.
bool Player::AwaitsFirstRunBike() const {
    return isFTUE() && !DataManager::GameConfig->FTUE_Vehicle.value_or("").empty();
}

std::shared_ptr<VehicleBase> Player::ChooseBike() {
    if (!AwaitsFirstRunBike()) return DataManager::VehicleDatas->current();
    // Clearing the flag makes the next call return the current bike. The optional can be read
    // directly below because AwaitsFirstRunBike has found an id in it.
    setIsFTUE(false);
    return DataManager::VehicleDatas->GetById(*DataManager::GameConfig->FTUE_Vehicle);
}

Routine Player::InitVehicle(Vec3 position, Quat rotation) {
    const std::shared_ptr<VehicleBase> bike = ChooseBike();
    // An existing bike is stopped and carried to the new start, which keeps its handlers from
    // being attached twice.
    if (currentController) {
        currentController->setState(CharacterState::Stop);
        currentController->SetPosition(position, rotation);
        currentController->SetTeleportPoint(position, rotation);
        currentController->DoTeleport();
    } else {
        SpawnBike(*bike, position, rotation);
    }
    if (vehicleStats) vehicleStats->vehicleStats = currentController->vehicleStats;
    co_await Seconds(0.5f);
    SetState(CharacterState::Ready);
}

void Player::SpawnBike(VehicleBase& bike, Vec3 position, Quat rotation) {
    SceneObject& model = bike.prefab().Instantiate(position, rotation, transform());
    currentController = model.GetComponent<ICharacterController>();
    VehicleBase::SetListener(model, true);
    bike.SetOptionsChanged(model);

    ICharacterController& controller = *currentController;
    controller.vehicleStats->id = bike.id;
    controller.ApplyStats(bike, true, DataManager::GameConfig->healthPlayer(), DataManager::UserData->nitro);
    controller.SetTeleportPoint(position, rotation);
    // The cache is taken while the spawn point is the teleport point, so a later RollbackSafePoint
    // has a place to return to even if nothing else was cached.
    controller.CacheSafePoint();
    RegisterPlayer(currentController);
    // A reset outside Play, or of a bike that still has health, does not open the repair popup.
    controller.OnAutoReset.Subscribe(this, [](Ref<ICharacterController> reset) {
        if (GameStateManager::CurrentState() == GameState::Play && reset->vehicleStats->hp() <= 0.f)
            RequestCrashUp(reset);
    });
}

void Player::RegisterPlayer(Ref<ICharacterController> bike) {
    currentController = bike;
    ICharacterController& controller = *currentController;
    PlayerInputController::SetListenner(controller);
    if (const auto crash = controller.mGameObject().GetComponent<RagdollActivator>()) crash->setRagdollCamera = true;
    controller.ActiveCamera(true);
    controller.Init(true);

    MissionController& missions = *controller.missionController;
    missions.OnMissionRequest.Subscribe(this, &Player::OnMissionRequest);
    missions.miniMissionResult.Subscribe(this, &Player::OnMiniMissionResult);
    missions.missionResult.Subscribe(this, &Player::OnMissionResult);
    RegisterStunts();
}

void Player::RegisterStunts() {
    using enum MissionType;
    const Ref<ICharacterController> bike = currentController;
    const auto add = [bike](std::shared_ptr<MiniMission> stunt, std::shared_ptr<Sprite> icon) {
        stunt->icon = std::move(icon);
        bike->missionController->RegisterMission(std::move(stunt), false);
    };
    if (registerDriftMission) add(std::make_shared<DriftMission>(DriftTime, bike, driftRewardPerSecond), driftIcon);
    if (registerAirTimeMission)
        add(std::make_shared<AirTimeMission>(AirTime, bike, airTimeRewardPerSecond), airTimeIcon);
    if (registerWheelieMission)
        add(std::make_shared<WheelieMission>(WheelieTime, bike, wheelieRewardPerSecond), wheelieIcon);
    if (registerStoppieMission)
        add(std::make_shared<StoppieMission>(StoppieTime, bike, stoppieRewardPerSecond), stoppieIcon);
    if (registeSpeedCaptureMission) add(std::make_shared<SpeedCaptureMission>(SpeedCapture, bike), speedCaptureIcon);
}

void Player::SetState(CharacterState state) {
    if (currentController) currentController->setState(state);
}

void Player::SetVehiclePosition(Vec3 position, Quat rotation) {
    if (currentController) currentController->SetPosition(position, rotation);
}

void Player::DoTeleport() {
    if (currentController) currentController->DoTeleport();
}

void Player::DoTeleport(Vec3 position, Quat rotation) {
    if (!currentController) return;
    // SetTeleportPoint alone would leave this one-off destination as the bike's teleport point;
    // the cache before it and the rollback after the jump put the former one back.
    currentController->CacheSafePoint();
    currentController->SetTeleportPoint(position, rotation);
    currentController->DoTeleport();
    currentController->RollbackSafePoint();
}

void Player::RepairBike() {
    if (currentController) currentController->Repair();
}

void Player::Save() {
    // Nothing is saved while the first-run bike is still to be given out.
    if (currentController && !AwaitsFirstRunBike()) currentController->Save();
}

void Player::SkipMisson(MissionType type) {
    ICharacterController& controller = *currentController;
    controller.pathStats->isUpdate = false;
    controller.missionController->SkipMission(type);
    controller.useAutoReset = true;
    if (!IsAloft(type)) return;
    // The rollback has to come first, because DoTeleport goes to the point that is set at that
    // moment.
    controller.RollbackSafePoint();
    controller.DoTeleport();
}

// No bike, no mission returned or one that is not timed gives the type Unknow, on which HandOff
// goes back to Play. A dynamic_cast of null is null, so one test covers all three. The result is
// returned as a copy, which HandOff can alter without changing the mission.
MissionResult Player::SetPlayerMissionResult(MissionType type, MissionStatus status) {
    const auto mission =
        currentController ? currentController->missionController->SetMissionResult(type, status) : nullptr;
    const auto* timed = dynamic_cast<const TimeLimitedMission*>(mission.get());
    return timed ? timed->missionResult : MissionResult{.type = MissionType::Unknow};
}

void Player::RequestCrashUp(Ref<ICharacterController> controller) {
    if (!controller || !controller->vehicleStats->isDamaged()) return;
    using RepairResult = PopupCrashedUp::RepairResult;
    PopupCrashedUp::Show(controller, "gameplay-repair-bike", [controller](RepairResult result) {
        // The popup can outlast the bike, so the captured reference is tested again before the
        // repair.
        if (result == RepairResult::Success && controller) controller->Repair();
    });
}

void Player::OnMissionRequest(MissionType type) {
    const bool roamsTheStreets = type == MissionType::Grab || type == MissionType::TimeChallenge;
    currentController->resetBikeMode =
        roamsTheStreets ? ResetBikeMode::ResetBaseonNav : ResetBikeMode::ResetAtSafePoint;
    if (IsAloft(type)) currentController->useAutoReset = true;
}

void Player::OnMissionResult(MissionResult result) {
    // A status other than Completed counts as a loss here, InCompleted included.
    if (DataManager::IsLoaded)
        result.status == MissionStatus::Completed ? GameStateManager::WaitComplete() : GameStateManager::WaitGameOver();
    SetState(CharacterState::FinishMission);
}

// Pays a completed stunt as batched cash or, if it is notable and happens in free ride, through
// the reward popup. With a row, the value is held against its target: at a target of 5, 4.9 pays
// cash and 5 opens the popup. Without a row, the reward itself must reach the minimum.
void Player::OnMiniMissionResult(MiniMissionResult result) {
    if (result.status != MissionStatus::Completed) return;
    const auto row = DataManager::MiniMissionDatas->GetCurrentMission(result.type);
    const bool isNotable =
        row ? result.missionValue >= row->target : float(result.reward) >= minimumRewardValueToShowBonus;
    if (!isNotable || GameplayController::State() != GPState::FreeRun)
        return GameplayController::AddSoft(result.reward);

    // The row's first reward takes the place of the stunt's own, which is not added here as well.
    // The row is completed on this path alone, so a target met during a mission does not use it
    // up.
    const int reward = row && !row->rewards.empty() ? row->rewards.front()->reward : result.reward;
    UIMissionReward::Show(result.type, result.missionValue, -1.f, reward, result.missionUnit, scaleReward,
                          RewardAutoAccept);
    if (row) row->Complete();
}

void Player::OnActiveNitro() {
    if (!isRequestCrashUp || !currentController) return;
    VehicleStatsComponent& stats = *currentController->vehicleStats;
    if (stats.isActiveBooster || stats.boostAmount() < 1 || stats.isCrash) return;
    // This is a reference, so the count in the user data drops and the bike is given the same new
    // value: 3 becomes 2 in both places.
    int& stock = DataManager::UserData->nitro;
    stats.setBoostAmount(stock = SaturatingSum(stock, -1));
    Log::Info("NITRO COUNT: {}", stats.boostAmount());
}

void Player::OnGetNitroByAds(int value) {
    // The stock grows even without a bike, and SpawnBike later passes it to ApplyStats. A stock of
    // 2 and a value of 3 give 5.
    const int stock = DataManager::UserData->nitro = SaturatingSum(DataManager::UserData->nitro, value);
    if (currentController) currentController->vehicleStats->setBoostAmount(stock);
    Log::Info("ADD NITRO: {} --> {}", value, stock);
}

}  // namespace Game
