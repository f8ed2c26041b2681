/*
 * Queues rewards, shows them one at a time and pays each one plain or multiplied. Show adds a
 * reward and starts a countdown; ShowReward moves the front of the queue into rewardData, and a
 * button or the automatic video takes it from there. Hide clears rewardData and schedules the next
 * one while any wait. Countdowns and scheduled calls share the instance id, so one kill stops them
 * all. When the game leaves Play, everything unpaid is paid plain at once.
 */
#include "hud/popups/UIMissionReward.h"

#include "ads/AdsManager.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "gameplay/run/GameplayController.h"
#include "hud/HudAds.h"
#include "hud/popups/UIMissionRequest.h"

namespace Game {

namespace {

constexpr float PauseBetweenRewards = 2.f;  ///< seconds of real time
constexpr float RetryTime = 0.05f;          ///< seconds of real time

/// A video must be worth more than any other ad pays.
float RaisedMultiplier(int reward, float multiplier) {
    const auto adWorth = float(DataManager::GameConfig->rewardByAd());
    // A reward of 0 would divide by zero below. If an ad is worth 100, a reward of 40 at 2 makes
    // only 80, so the multiplier becomes trunc(150 / 40) = 3 and the video pays 120.
    if (reward <= 0 || float(reward) * multiplier >= adWorth) return multiplier;
    return std::trunc(adWorth * 1.5f / float(reward));
}

bool VideoStartsByItself() {
    return !AdsManager::IsNotShowAds() &&
           DataManager::UserData->adRewarded() < DataManager::GameConfig->adRewardOnMissionComplete;
}

}  // namespace

void UIMissionReward::Reward::Pay(int total) {
    // A reward can be paid in two parts: if 100 went out plain while its video was still running,
    // a video total of 300 adds 200.
    const int missing = payout.RaiseTo(total);
    if (missing == 0) return;
    // The ride's batched payment only counts down during play.
    GameStateManager::CurrentState() == GameState::Play ? GameplayController::AddSoft(missing)
                                                        : CurrencyManager::AddSoft(missing);
}

void UIMissionReward::Awake() {
    instance = this;
    isShow = false;
    anim = GetComponent<UIAnim>();
    slowMotion.Follow(*anim);
    GameStateManager::OnGameStateChanged.Subscribe(this, &UIMissionReward::OnGameStateChanged);
    normalRewardBtn->onClick.Subscribe(this, &UIMissionReward::GetNormalReward);
    scaleRewardBtn->onClick.Subscribe(this, [this] { GetMultiReward("click"); });
}

void UIMissionReward::OnDestroy() {
    isShow = false;
    slowMotion.Release();
}

void UIMissionReward::OnGameStateChanged(GameState current, GameState, Payload) {
    if (current == GameState::Play) return;
    // The reward on screen joins the queue to be paid with the rest. The queue is emptied before
    // Hide runs, as Hide would otherwise schedule the next reward.
    if (rewardData) rewards.push_front(rewardData);
    for (const std::shared_ptr<Reward>& earned : std::exchange(rewards, {})) earned->Pay(earned->reward);
    Hide();
}

void UIMissionReward::Show(MissionType type, float questValue, float targetValue, int reward, std::string targetUnit,
                           float multiReward, int autoAcceptTime) {
    if (!instance) return;
    const auto earned = std::make_shared<Reward>(
        Reward{type, questValue, targetValue, reward, RaisedMultiplier(reward, multiReward), std::move(targetUnit)});
    if (UIMissionRequest::isShow) return earned->Pay(reward);

    UIMissionReward& popup = *instance;
    if (popup.icon && !popup.icons.empty()) popup.icon->sprite = Random.Pick(popup.icons);
    popup.rewards.push_back(earned);
    popup.StartCountdown(autoAcceptTime, earned->multiReward);
    // The flag stays set while rewards wait, so only the first arrival shows itself here; later
    // ones are brought up by Hide.
    if (!std::exchange(isShow, true)) popup.ShowReward();
}

void UIMissionReward::Hide() {
    if (!instance) return;
    UIMissionReward& popup = *instance;
    // Must come before ShowRewardIn, whose call carries the same id and would be killed too.
    Tween::KillById(popup.instanceId());
    popup.rewardData = nullptr;
    popup.anim->Hide();
    isShow = !popup.rewards.empty();
    if (isShow) popup.ShowRewardIn(PauseBetweenRewards);
}

void UIMissionReward::StartCountdown(int seconds, float multiplier) {
    const auto write = [this, multiplier](int left) {
        if (left <= 0)
            return textAutoAccept->setText(VideoStartsByItself() ? "ADS BREAKING!" : "DON'T MISS YOUR REWARD!");
        textAutoAccept->setText(
            ToUpper(fmt::format("Video staring in in {} seconds for X{} reward ", left, ToText(multiplier))));
    };
    // Without an automatic video the popup stays up until a button is tapped.
    const auto end = [this] {
        if (VideoStartsByItself()) GetMultiReward("auto");
    };
    Tween::Value<int>(this, seconds, 0, float(seconds), write)
        .SetClock(Clock::Real)
        .SetId(instanceId())
        .OnComplete(end);
}

void UIMissionReward::ShowRewardIn(float seconds) {
    Tween::Call(this, seconds, [this] { ShowReward(); }).SetId(instanceId());
}

void UIMissionReward::ShowReward() {
    // Under an ad the game stands still, and slow motion would set it going again.
    if (!anim->CanShow() || Time::IsPaused()) return ShowRewardIn(RetryTime);
    // The queue is not empty here: Show adds before it calls, Hide schedules only while one waits,
    // and the change of state that empties the queue also cancels the call.
    rewardData = rewards.front();
    rewards.pop_front();

    const Reward& shown = *rewardData;
    // A value of 120 with a target of 100 and the unit "m" ends the title in "120/100M"; a target
    // of 0 leaves "120M".
    const std::string target = shown.targetValue > 0.f ? "/" + FormatNumber(shown.targetValue, "F0") : "";
    textTitle->setText(ToUpper(fmt::format("{} {} {}{}{}", descriptionPrefix, ToText(shown.type),
                                           FormatNumber(shown.questValue, "F0"), target, shown.unit)));
    textReward->setText("REWARD: " + ToText(shown.reward));
    textMultiReward->setText(FormatNumber(shown.multiplied(), "#0"));
    // A reward that had to wait has lost its countdown.
    if (!Tween::AnyWithId(instanceId())) textAutoAccept->setText("");
    anim->Show();
}

void UIMissionReward::GetNormalReward() {
    // Hide clears rewardData, so the reward is kept here first. A second tap finds none and pays
    // nothing.
    const std::shared_ptr<Reward> taken = rewardData;
    if (!taken) return;
    Hide();
    taken->Pay(taken->reward);
    ShowAdBreak(name(), "no_thanks", transform());
}

void UIMissionReward::GetMultiReward(std::string_view action) {
    if (!rewardData) return;
    const auto hear = [popup = Ref(this), asked = rewardData](AdEvent status, AdType) {
        // The answer may come after the popup has gone or moved on. A success still pays the
        // reward it was asked for, but must not hide or relabel another one.
        const bool isOnScreen = popup && popup->rewardData == asked;
        if (status == AdEvent::ShowSuccess) {
            if (isOnScreen) Hide();
            // The fraction is dropped: 25 at 2.5 pays 62.
            asked->Pay(int(asked->multiplied()));
        } else if (isOnScreen && status == AdEvent::ShowNoInternet) {
            popup->textAutoAccept->setText("No internet connection!");
        } else if (isOnScreen && status == AdEvent::ShowNotAvailable) {
            popup->textAutoAccept->setText("Not avaiable, try again!");
        }
    };
    AdsManager::ShowVideoReward(hear, name(), fmt::format("{}_{}", action, ToText(rewardData->type)));
}

}  // namespace Game
