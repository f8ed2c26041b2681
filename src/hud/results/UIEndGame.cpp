/*
 * Answers changes of game state by running the end of a mission as a chain of callbacks. A win
 * starts the fireworks and, except on the first play, the reward bar; a loss sends 0 games, on
 * which the bar steps aside. The result follows, with a delayed interstitial and then the ad at
 * the left. Leaving the end states hides that ad and the panel.
 */
#include "hud/results/UIEndGame.h"

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/audio/SoundManager.h"
#include "data/DataManager.h"
#include "hud/HudAds.h"
#include "hud/results/UIResult.h"
#include "hud/results/UIRevice.h"
#include "hud/results/UIReward.h"

namespace Game {

namespace {

// UIResult::Show() clamps this to its last row, so with four rows 99 becomes 3, the loss.
constexpr int LosingRank = 99;
constexpr float AdDelay = 1.5f;          ///< seconds of real time
constexpr float FirstRunAdDelay = 2.5f;  ///< likewise
constexpr int MrecMargin = 48;           ///< density units from the left edge
constexpr int MrecBannerShift = 24;      ///< density units away from the banner

bool IsEnd(GameState state) {
    return state == GameState::Complete || state == GameState::GameOver;
}

}  // namespace

void UIEndGame::Awake() {
    instance = this;
    if (!anim) anim = GetComponent<UIAnim>();
    if (uiRevice) uiRevice->object().SetActive(true);
    uiResult->object().SetActive(true);
    uiReward->object().SetActive(true);
    GameStateManager::OnGameStateChanged.Subscribe(this, &UIEndGame::OnGameStateChanged);
}

void UIEndGame::OnDisable() {
    anim->setStatus(UIAnimStatus::IsHide);
    StopAllRoutines();
}

void UIEndGame::Hide() {
    if (instance) instance->anim->Hide();
}

void UIEndGame::OnGameStateChanged(GameState current, GameState last, Payload data) {
    if (!IsEnd(current)) {
        if (!IsEnd(last)) return;
        HideMRec();
        return anim->Hide();
    }

    uiResult->object().SetActive(false);
    uiReward->object().SetActive(false);
    // The pointer form of any_cast gives null for an empty or foreign payload instead of throwing.
    const auto* payload = std::any_cast<MissionResult>(&data);
    if (!payload) {
        Log::Error("[UIEndGame] Error MIssion Result data GO MAIN");
        return GameStateManager::Main();
    }

    MissionResult result = *payload;
    if (result.missionTitle.empty()) result.missionTitle = ToText(result.type) + " " + result.id;
    const bool isWon = current == GameState::Complete;
    if (!isWon) result.rank = LosingRank;
    // The result is captured by value because the steps may run after the show animation, when
    // this call has returned.
    const Action steps = [this, result, isWon] { isWon ? Celebrate(result) : ShowRewardThenResult(result, 0); };
    // A refused show would leave the player without a way on.
    anim->FinishHide();
    anim->isUp() ? steps() : anim->Show({}, steps);
}

void UIEndGame::Celebrate(const MissionResult& result) {
    StartRoutine(Fireworks());
    // On the very first play the bar is skipped, and the ad's delay starts once the result is
    // shown, not before.
    if (DataManager::UserData->totalPlay() != 1) return ShowRewardThenResult(result, 1);
    ShowResult(result, Guarded(this, [this, result] { ScheduleAds(result, FirstRunAdDelay); }));
}

// `games` is 1 for a win and 0 for a loss. The ad's delay runs from the moment the reward screen
// is gone, alongside the result's reveal.
void UIEndGame::ShowRewardThenResult(const MissionResult& result, int games) {
    const auto next = [this, result] {
        ScheduleAds(result, AdDelay);
        ShowResult(result, ShowMRec);
    };
    uiReward->Show(Guarded(this, next), games);
}

void UIEndGame::ShowResult(const MissionResult& result, Action onShown) {
    uiResult->Show(result.missionTitle, result.rank, result.playerHP, result.reward, result.bonus, std::move(onShown));
}

void UIEndGame::ScheduleAds(const MissionResult& result, float delay) {
    ShowInterstitial(ToText(result.type), delay, DataManager::GameConfig->adInterOnComplete, ShowMRec);
}

void UIEndGame::ShowInterstitial(std::string itemId, float delay, bool force, Action onDone) {
    // Copies are captured, since the arguments are gone when the delay ends.
    Tween::Call(this, delay, [=, this] { ShowAdBreak(name(), itemId, transform(), force, onDone); });
}

void UIEndGame::ShowMRec() {
    const AdsSettings& settings = AdsManager::SettingsAds();
    // The state is read again here because delayed callers may arrive after the player has left
    // the result.
    if (settings.useMRec == AdMediation::NONE || !IsEnd(GameStateManager::CurrentState())) return;
    AdOffset offset{MrecMargin, 0};
    if (settings.useBanner != AdMediation::NONE) {
        if (settings.bannerPosition != BannerPos::TopCenter && settings.bannerPosition != BannerPos::BottomCenter)
            return;
        // A top banner gives the offset {48, -24}, a bottom one {48, 24}, and no banner {48, 0}.
        offset.y = settings.bannerPosition == BannerPos::TopCenter ? -MrecBannerShift : MrecBannerShift;
    }
    AdsManager::ShowMrec(BannerPos::LeftCenter, offset);
}

void UIEndGame::HideMRec() {
    AdsManager::HideMrec();
}

Routine UIEndGame::Fireworks() {
    // Has no end of its own: StopAllRoutines() in OnDisable() stops it.
    while (true) {
        // Waits in quarter seconds: a draw of 3 gives 0.75 s.
        co_await Seconds(float(Random.Range(1, 8)) * 0.25f);
        // Not placed in the world: the panel stands at its origin, which may be out of earshot.
        if (soundFirework) SoundManager::PlayClip(soundFirework);
    }
}

}  // namespace Game
