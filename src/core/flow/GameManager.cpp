/*
 * Moves the game between garage and ride by answering state changes: Main starts the routine that
 * brings up the garage, Init the one that brings up a ride scene, and Next goes straight on to
 * Play. Both routines show a loading overlay, wait for a running scene swap, load what is needed,
 * adjust the music, ask for an ad and hide the overlay. States may change while a routine is
 * suspended, so they are checked again after waits. The frame rate for each graphics tier and the
 * slow motion of time are set here too.
 */
#include "core/flow/GameManager.h"

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "core/audio/MusicManager.h"
#include "core/device/QualityManager.h"
#include "core/flow/SceneHelper.h"
#include "core/ui/UIAnimManager.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/host/App.h"
#include "garage/PopupGarage.h"
#include "garage/levels/PopupStageLevel.h"
#include "garage/offers/PopupSelectFTUE.h"
#include "services/AdsSplash.h"

namespace Base {
namespace {

using namespace Game;

constexpr char SlowMotionId[] = "Slowmotion";
constexpr int GarageBuildIndex = 2;
constexpr float RideMusicShare = 0.65f;
constexpr float MusicFadeTime = 1.5f;  ///< seconds
constexpr float RepairBelow = 0.3f;    ///< share of full health

int FrameRateOf(Quality tier) {
    switch (tier) {
        case Quality::Normal: return 60;
        case Quality::High: return 90;
        case Quality::Ultra: return 120;
        // Low and Unknown both end here.
        default: return 45;
    }
}

void ApplyTimeScale(float scale) {
    Time::setScale(scale);
    // Fixed steps advance in scaled time. Scaling the step as well keeps their number per real
    // second: at a scale of 0.1 each step is a tenth as long, so motion stays smooth.
    Time::setFixedStep(scale * Time::DefaultFixedStep);
}

void EndSlowMotion() {
    // The tween goes first, or its next update would overwrite the values set below.
    Tween::KillById(SlowMotionId);
    Time::setFixedStep(Time::DefaultFixedStep);
    // An ad's pause ends by itself.
    if (!Time::IsPaused()) Time::setScale(1.f);
}

void ShowLoadingOverlay() {
    AdsToast::ShowLoading("", 10.f, true);
}

void RequestInterstitial(std::string placement, std::string item) {
    const auto payIfRewarded = [](AdEvent status, AdType type) {
        // An interstitial request may end in an ad of a rewarded type; only that type pays, and
        // only once it was shown.
        if (status == AdEvent::ShowSuccess && IsRewarded(type))
            CurrencyManager::AddSoft(AdsManager::SoftCurrencyByReward());
    };
    AdsManager::ShowInterstitial(payIfRewarded, std::move(placement), std::move(item));
}

Wait UntilNoSwap() {
    return Until([] { return !SceneHelper::isSwapping(); });
}

Wait UntilStartUpIsOver() {
    return Until([] { return !AdsSplash::IsShowing; });
}

bool IsIn(GameState state) {
    return GameStateManager::CurrentState() == state;
}

void RequestRide() {
    // The state change does the rest: its handler calls InitGame, which starts the ride's routine.
    GameStateManager::Init();
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    // The routines run on this object while they swap scenes, so it has to outlive the scene it
    // came from.
    Scenes::KeepAcrossLoads(object());
    GameStateManager::OnGameStateChanged.Subscribe(this, &GameManager::GameStateManager_OnGameStateChanged);
    QualityManager::OnQualityChanged.Subscribe(this,
                                               [](int tier) { App::targetFrameRate = FrameRateOf(Quality(tier)); });
}

void GameManager::Start() {
    DataManager::ForceLevelVarial(DataManager::GameConfig->FTUE_LevelVariant);
    // Each level receives its stage's id, so a level alone tells which stage it belongs to. The
    // configuration and the stage data must be loaded by now, as both are used unchecked.
    for (const auto& stage : DataManager::StageDatas->list)
        for (const auto& level : stage->levels) level->stageID = stage->id;
}

void GameManager::GameStateManager_OnGameStateChanged(GameState current, GameState, Payload data) {
    if (current == GameState::Main) {
        EndSlowMotion();
        DataManager::StageDatas->setCurrent(DataManager::StageDatas->first());
        GoToMain();
    } else if (current == GameState::Init) {
        InitGame(data);
    } else if (current == GameState::Next) {
        GameStateManager::Play();
    }
}

void GameManager::GoToMain() {
    // From another state this comes straight back here, and starts the routine first.
    GameStateManager::Main();
    // After a failed ride load the state is still Init: the call above enters Main, whose handler
    // calls this method again and starts the routine. Back in the outer call it is already
    // running, and this check prevents a second one.
    if (!goingToMain.IsRunning()) goingToMain = StartRoutine(IEGoToMain());
}

Routine GameManager::IEGoToMain() {
    ShowLoadingOverlay();
    co_await Seconds(0.25f);
    // A swap under way could still change which scenes are loaded, so the search below waits for
    // its end.
    co_await UntilNoSwap();
    if (!Scenes::Find(GarageBuildIndex)) {
        // The ride goes on, and may ask for other states, until it is unloaded; the garage opens only in `Main`.
        GameStateManager::Main();
        co_await SceneHelper::DOLoadScene(idleScene);
        // Init here means that a ride was requested during the load and its routine waits in
        // UntilNoSwap. Forcing Main now would make that routine give up at its own check.
        const bool isRideWaitingForItsSwap = IsIn(GameState::Init);
        if (!isRideWaitingForItsSwap) GameStateManager::Main();
    }
    MusicManager::ScaleVolume(1.f, MusicFadeTime);
    co_await Seconds(0.5f);
    co_await UntilStartUpIsOver();

    RequestInterstitial("GoToMain", "GoToMain");
    co_await Seconds(0.5f);
    if (PopupSelectFTUE::IsShowed()) {
        RequestInterstitial("GoToMain", "GoToMain");
    } else {
        PopupSelectFTUE::CheckToShow(RequestRide);
    }
    AdsToast::HideLoading();
}

void GameManager::InitGame(const Payload&) {
    // The first ride runs in the scene that start-up has loaded.
    if (!AdsSplash::IsShowing) StartRoutine(IEInitGame());
}

Routine GameManager::IEInitGame() {
    ShowLoadingOverlay();
    // The index walks round the list: with three scenes the rides use 0, 1, 2 and then 0 again.
    // The list must not be empty, since its size is the divisor.
    currentPlayScene = playScenes.at(playSceneIndex++ % playScenes.size());
    if (SceneHelper::isSwapping()) {
        co_await UntilNoSwap();
        // The player may have gone back to the garage during the wait. The garage routine then
        // hides the overlay, so this one leaves it alone.
        if (IsIn(GameState::Main)) co_return;
    }
    if (!Scenes::Find(currentPlayScene)) {
        // A failed load turns back to the garage, but this routine runs on; the wait for a state
        // below accepts Main so that it can end in that case.
        co_await SceneHelper::DOLoadScene(currentPlayScene, [this](bool succeeded) {
            if (!succeeded) GoToMain();
        });
    }
    // The ride lowers the music to 0.65 of its volume, and the garage routine brings it back to 1.
    MusicManager::ScaleVolume(RideMusicShare, MusicFadeTime);
    co_await Seconds(0.5f);
    co_await UntilStartUpIsOver();

    // `Play` counts too: a poll that missed `Ready` would leave the overlay over the ride.
    while (!IsIn(GameState::Ready) && !IsIn(GameState::Play) && !IsIn(GameState::Main)) co_await Seconds(0.25f);
    co_await Seconds(0.5f);
    RequestStartInterstitial();
    AdsToast::HideLoading();
}

void GameManager::RequestStartInterstitial() const {
    if (DataManager::InReview() || !DataManager::GameConfig->adInterOnStart) return;
    RequestInterstitial(name(), "start_" + EnumName(DataManager::StageDatas->currentLevel()->mode));
}

void GameManager::RaceClick() {
    bool isBreakAnyWheel = false;
    // The call fills in the wheel flag, so the flag is tested after it. Health of 0.3 or less, or
    // one broken wheel at any health, leads to the repair popup, which is given the ride request
    // as its callback.
    if (PopupGarage::GetCurrentCarHPPercent(isBreakAnyWheel) <= RepairBelow || isBreakAnyWheel)
        return PopupGarage::ShowRepair(RequestRide);
    // Copies: a hide may complete a show, whose callbacks may show more.
    for (const auto& elements : {UIAnimManager::PopupList, UIAnimManager::ScreenList})
        for (const Ref<UIAnim>& element : elements) element->Hide();
    // In the stage list flow the level popup comes up instead of the ride; the other modes ask for
    // the ride at once.
    if (DataManager::GameConfig->gameFlowMode == GameFlowMode::StageList) return PopupStageLevel::Show();
    RequestRide();
}

void GameManager::RestartGame() {
    // The name is empty until IEInitGame has picked a scene, and until then the call does nothing.
    if (!currentPlayScene.empty()) SceneHelper::LoadScene(currentPlayScene);
}

void GameManager::NextLevel() {
    if (DataManager::GameConfig->gameFlowMode != GameFlowMode::Quick) return;
    StageDatas& stages = *DataManager::StageDatas;
    // Only the selection moves on; no scene is loaded and no state changes here.
    stages.setCurrentLevel(stages.GetNextLevel(*stages.currentLevel(), GameMode::All));
}

void GameManager::StartSlowmotion(Action onDone) {
    // Without a live manager the time scale stays as it is and onDone is not called.
    if (instance) instance->SetStartSlowmotion(std::move(onDone));
}

void GameManager::StopSlowmotion(Action onDone) {
    if (instance) instance->SetStopSlowmotion(std::move(onDone));
}

void GameManager::SetStartSlowmotion(Action onDone) {
    SetTimeScale(0.1f, 0.25f, std::move(onDone));
}

void GameManager::SetStopSlowmotion(Action onDone) {
    // The return is slower than the start: 1.5 against 0.25.
    SetTimeScale(1.f, 1.5f, std::move(onDone));
}

void GameManager::SetTimeScale(float value, float duration, Action onDone) {
    // Two tweens must not write the scale together. The new one starts from the current scale, so
    // a stop that comes when slowing has reached 0.4 rises from 0.4 to 1.
    Tween::KillById(SlowMotionId);
    Tween::Value(Owner::Process(), Time::scale(), value, duration, ApplyTimeScale)
        .SetId(SlowMotionId)
        .OnComplete(std::move(onDone));
}

}  // namespace Base
