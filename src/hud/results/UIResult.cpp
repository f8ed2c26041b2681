/*
 * Turns a place and a reward into amounts, reveals them in timed steps and pays them out as the
 * player leaves. Show() fixes the place and the amounts first, because the Reveal() routine it
 * starts reads them. Reveal() also moves the rating and unlocks the next level before it offers
 * any buttons. The ways out that pay share one Payout per result, so a second payment tops up the
 * first instead of adding to it.
 */
#include "hud/results/UIResult.h"

#include "core/state/GameStateManager.h"
#include "core/ui/OptionalWidgets.h"
#include "core/util/TransformExtend.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "hud/HudAds.h"

namespace Game {

namespace {

constexpr float HighestExperienceFactor = 2.5f;
constexpr float DefaultBonusShare = 0.1f;
/// What a race moves the rating by, from first place down.
constexpr std::array RatingSteps{0.5f, 0.25f, 0.125f, -0.25f};

// Seconds
constexpr float SuspenseTime = 1.f;
constexpr float UnfoldTime = 0.4f;
constexpr float RankFadeTime = 0.25f;
constexpr float ReadingTime = 1.6f;

// Credits what the payout still lacks to reach `total`, so calling it again with the same or a
// lower total adds nothing.
void Pay(Payout& payout, int total, Ref<Transform> from = {}) {
    if (const int missing = payout.RaiseTo(total); missing > 0) CurrencyManager::AddSoft(missing, from);
}

/// Seconds of game time, cut short while the game is paused: the reveal then runs on under the video, so that the
/// player comes back to the whole result and not to one still unfolding.
Wait Beat(float seconds) {
    // The end is fixed when Beat() is called, not at the first check. If the game is already
    // paused, the wait is over at once.
    return Until([end = Time::now() + seconds] { return Time::now() >= end || Time::IsPaused(); });
}

// `place` counts from 1, whereas `playerRank` counts from 0. The win is recorded before the
// current level moves on, or it would be written to the next level.
void UnlockNextLevel(int place) {
    const std::shared_ptr<Stage> stage = DataManager::StageDatas->current();
    // It is the place that keeps the next level open after a restart, and in the level select.
    stage->currentLevel()->RecordWin(place);
    stage->setCurrentLevel(stage->UnLockNextLevel());
}

}  // namespace

void UIResult::Awake() {
    UIResultBase::Awake();
    if (!instance) instance = this;
}

void UIResult::Start() {
    UIResultBase::Start();
    SetClick(buttonScaleRewardByAds, this,
             [this] { ScaleEarned(totalRewardScaledValue(), scaleRewardValue, buttonScaleRewardByAds->transform()); });
    // Raises the payout to the multiple before leaving. Next() then asks for the plain total on
    // the same payout and finds nothing missing.
    SetClick(buttonScaleRewardFTUE, this, [this] {
        Pay(*payout, totalRewardScaledValue(), buttonScaleRewardFTUE->transform());
        Next();
    });
    SetClick(buttonNoScale, this, [this] { Next(); });
}

void UIResult::OnDisable() {
    for (const Ref<UIAnim>& part : GetComponentsInChildren<UIAnim>(Search::IncludeInactive)) {
        if (part->status() == UIAnimStatus::IsHide) continue;
        part->setStatus(UIAnimStatus::IsHide);
        // The screen's own animation has its status reset, but its object is left as it is.
        if (part != anim) part->object().SetActive(false);
    }
}

void UIResult::Show(std::string_view title, int rank, float, int reward, int bonus, Action onShowDone) {
    // isWon() accepts 0 to 2, so a rank of 99 clamped to 3 by four rows counts as a loss.
    playerRank = Clamp(rank, 0, int(titleDatas.size()) - 1);
    ComputeAmounts(reward, bonus);

    const TitleResultData& row = titleDatas.at(playerRank);
    levelName->setText(title);
    rankText->setText(row.rank);
    rankImage->color = row.color;
    titleText->setText(row.title);
    Show({}, std::move(onShowDone));
}

void UIResult::Show(Action onShowStart, Action onShowDone) {
    const auto begin = [this, onShowStart] {
        StartRoutine(Reveal());
        if (onShowStart) onShowStart();
    };
    // The base hides the decorations and its buttons first, and the reveal begins with the
    // animation, so nothing from an earlier result shows through.
    UIResultBase::Show(begin, std::move(onShowDone));
}

// The factor grows with the number of plays, up to 2.5. With a scale of 0.25 and 2 plays it is
// 1.5: a reward of 100 without a bonus gets a bonus of 10, and the amounts become 150 and 15. At
// 20 plays the sum would be 6 and is cut to 2.5.
void UIResult::ComputeAmounts(int reward, int bonus) {
    const float experience = DataManager::GameConfig->rewardLevelScale() * float(DataManager::UserData->totalPlay());
    const float factor = Clamp(experience + 1.f, 1.f, HighestExperienceFactor);
    if (bonus == 0) bonus = FloorToInt(float(reward) * DefaultBonusShare);
    levelRewardValue = FloorToInt(factor * float(reward));
    bounusRewardValue = FloorToInt(factor * float(bonus));
    // A video still running for an earlier result keeps that result's payout, so it cannot touch
    // this one.
    payout = std::make_shared<Payout>();
}

Routine UIResult::Reveal() {
    // Must come before UnlockNextLevel(), which changes the current level whose mode is tested
    // here.
    RateRace();
    for (const Ref<Button>& button : {buttonScaleRewardFTUE, buttonScaleRewardByAds, buttonNoScale})
        SetShown(button, false);
    ShowAmounts(false);
    const std::array banners{levelName->transform().parent(), titleText->transform().parent()};
    for (const Ref<Transform>& banner : banners) TransformExtend::SetScaleX(*banner, 0.f);
    TransformExtend::SetScale(rankText->transform(), 2.f);
    rankText->color.a = 0.f;
    co_await Beat(SuspenseTime);

    // These tweens run on real time, so they go on while a pause cuts the beats short.
    Tween::Scale(rankText->transform(), Vec3{1.f}, UnfoldTime).SetClock(Clock::Real);
    UiTween::FadeGraphic(rankText, 1.f, RankFadeTime).SetClock(Clock::Real);
    co_await Beat(UnfoldTime);

    for (const Ref<Transform>& banner : banners)
        TransformExtend::DOLocalScaleX(*banner, 1.f, UnfoldTime).SetClock(Clock::Real);
    Decorate(isWon());
    ShowAmounts(true);
    // Before there is any way out: a prompt video would cut the reveal short.
    if (isWon()) UnlockNextLevel(playerRank + 1);
    co_await Beat(ReadingTime);

    // A video may close before the unfolding would have ended.
    if (Time::IsPaused()) {
        // Finish puts the banners and the rank at their end values; a plain kill would leave them
        // half unfolded.
        for (const Ref<Transform>& banner : banners) Tween::KillByTarget(banner, KillMode::Finish);
        Tween::KillByTarget(rankText->transform(), KillMode::Finish);
        Tween::KillByTarget(rankText, KillMode::Finish);
    }
    co_await OfferWaysOut();
}

void UIResult::RateRace() const {
    const auto level = DataManager::StageDatas->currentLevel();
    if (!level || level->mode != GameMode::Racing || playerRank < 0) return;
    UserData& user = *DataManager::UserData;
    // For the streaks only first place is a win: rank 1 lengthens the losing streak although it
    // raises the rating by 0.25.
    playerRank == 0 ? user.setWinStreak(SaturatingSum(user.winStreak(), 1))
                    : user.setLoseStreak(SaturatingSum(user.loseStreak(), 1));
    // Ranks past the table use its last step, so rank 5 costs 0.25 like rank 3.
    user.setLevelPoint(user.levelPoint() + RatingSteps[std::min<size_t>(playerRank, RatingSteps.size() - 1)]);
    user.SetLevelPoint();
    if (user.loseStreak() > 1) DataManager::VehicleDatas->SetSuggestionUnlock();
}

void UIResult::ShowAmounts(bool shown) const {
    // Hidden amounts are written as empty text, and the labels themselves stay active.
    const auto write = [shown](Ref<Text> label, int amount) { SetText(label, shown ? ToText(amount) : ""); };
    write(levelReward, levelRewardValue);
    write(bounusReward, bounusRewardValue);
    write(totalReward, totalRewardValue());
    write(totalRewardScaledByAds, totalRewardScaledValue());
    write(totalRewardScaledFTUE, totalRewardScaledValue());
    SetText(scaleReward, "X" + ToText(scaleRewardValue));
}

Routine UIResult::OfferWaysOut() {
    // After the first play the free multiple is the single way out offered here; the method ends
    // before the other buttons.
    if (DataManager::UserData->totalPlay() == 1) {
        SetShown(buttonScaleRewardFTUE, true);
        co_return;
    }
    const bool isGameOver = GameStateManager::CurrentState() == GameState::GameOver;
    SetShown(buttonScaleRewardByAds, !isGameOver);
    SetShown(buttonRestart, isGameOver);
    co_await Beat(float(DataManager::GameConfig->reviceNoThankCountDown()));

    SetShown(buttonNoScale, true);
    // The state is read afresh, as it may have changed during the wait. A completed run that
    // missed first place may be tried again.
    SetShown(buttonTryAgain, playerRank != 0 && GameStateManager::CurrentState() == GameState::Complete);
}

void UIResult::Restart() {
    // Paid before the hide starts, so the earnings do not depend on the animation finishing.
    Pay(*payout, totalRewardValue());
    UIResultBase::Restart();
}

void UIResult::Next() {
    Pay(*payout, totalRewardValue());
    UIResultBase::Next();
}

void UIResult::ScaleEarned(int value, int scale, Ref<Transform> from) {
    // The player may have left by another button, or even the ride, by the time that the video ends.
    ShowVideo(name(), "scale_" + ToText(scale), [screen = Ref(this), asked = payout, value, from] {
        // Pays even if the screen has gone. If the player left with 165 while a video for 495 was
        // running, the remaining 330 is added now.
        Pay(*asked, value, from);
        // Leaves only if this same result is still showing. The base version is called because the
        // plain total is already covered.
        if (screen && screen->payout == asked) screen->UIResultBase::Next();
    });
}

}  // namespace Game
