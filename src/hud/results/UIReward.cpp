/*
 * Adds games to a bar and, once it is full, offers the prize for a video. Open() prepares the bar
 * and starts Offer(), which adds the games and then picks the buttons. Every full bar gets its own
 * shared Fill, so a video that ends late settles the prize it was started for. Hide() ends the
 * visit and runs the stored action, while ResetCollect() moves on to the next prize and may open
 * the bar again.
 */
#include "hud/results/UIReward.h"

#include "core/device/HapticFeedback.h"
#include "core/ui/OptionalWidgets.h"
#include "core/util/TextExtension.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/scene/Lifecycle.h"
#include "hud/HudAds.h"

namespace Game {

namespace {

// Seconds
constexpr float FullBarTime = 2.f;
// Together with the next delay, this closes a bar that is not full after 5 s without an answer.
constexpr float DeclineDelay = 3.f;
constexpr float AutoHideDelay = 2.f;
constexpr float ShakeTime = 2.5f;

constexpr Vec2 PrizeSize{400.f};
constexpr float RatingForBike = -0.6f;

template <class Item>
void MakeOwn(ItemDatas<Item>& catalogue, const std::shared_ptr<Item>& item) {
    item->isUnlocked = item->isOwner = true;
    catalogue.setCurrent(item);
}

/// False for a prize that is in neither catalogue.
bool Grant(const RewardBase& prize) {
    // Bikes are searched first, here and in CataloguePicture(), so the picture shown belongs to
    // the item granted. A bike also lowers the rating by 0.6.
    if (const auto bike = FindById(DataManager::VehicleDatas->list, prize.id)) {
        MakeOwn(*DataManager::VehicleDatas, bike);
        DataManager::UserData->setLevelPoint(DataManager::UserData->levelPoint() + RatingForBike);
    } else if (const auto tyre = FindById(DataManager::TireTextureDatas->list, prize.id)) {
        MakeOwn(*DataManager::TireTextureDatas, tyre);
    } else {
        return false;
    }
    DataManager::Save();
    return true;
}

/// Absent for a prize that is in neither catalogue.
std::optional<std::shared_ptr<Sprite>> CataloguePicture(const RewardBase& prize) {
    // The optional tells a missing item from one whose picture is null; RevealPrize() pays cash
    // for the former only.
    if (const auto bike = FindById(DataManager::VehicleDatas->list, prize.id)) return bike->thumbnail();
    if (const auto tyre = FindById(DataManager::TireTextureDatas->list, prize.id)) return tyre->thumbnail();
    return std::nullopt;
}

}  // namespace

void UIReward::Awake() {
    SetClick(claimByAdButton, this, [this] {
        // The fill is captured at the click, because the member may be cleared or replaced before
        // the video ends.
        if (fill) ShowVideo(name(), RewardProgress::CollectedKey(), Guarded(this, [this, won = fill] { Claim(won); }));
    });
    SetClick(addProcessByAdButton, this, [this] {
        ShowVideo(name(), RewardProgress::CollectedKey(), Guarded(this, [this] { AddGamesByVideo(); }));
    });
    SetClick(noThankButton, this, [this] { Decline(); });
    SetClick(selectButton, this, [this] { Decline(); });
    SetShown(rewardThumbnail, false);
}

void UIReward::Show(Action onHide, int collect) {
    // Stored before Open(), which may go straight to Hide() and run it.
    actionOnHide = std::move(onHide);
    Open(collect);
}

void UIReward::Open(int collect) {
    if (collect == 0) return Hide();
    // A bar that a video filled after the screen had gone still shakes and reveals its prize, which would land on this
    // opening.
    Tween::KillById(instanceId());
    // If the bar cannot be prepared, Hide() still runs the stored action, so the player gets on to
    // what follows.
    try {
        PrepareBar();
    } catch (const std::exception& error) {
        ReportError(error, this);
        return Hide();
    }
    object().SetActive(true);
    // An Offer() still waiting from before would otherwise hide this opening.
    StopAllRoutines();
    HideButtons();
    const auto begin = [this, collect] { StartRoutine(Offer(collect, true)); };
    anim->isUp() ? begin() : anim->Show({}, begin);
}

void UIReward::Hide() {
    StopAllRoutines();
    const auto carryOn = [this] {
        // The action is taken out before it runs, so a second Hide() cannot run it again.
        if (const Action next = std::exchange(actionOnHide, {})) next();
    };
    // A screen that is already hidden has no animation to wait for, so the action runs directly.
    Status() == UIAnimStatus::IsHide ? carryOn() : anim->Hide(carryOn);
}

void UIReward::PrepareBar() {
    const std::shared_ptr<RewardBase> prize = progress.reward();
    const bool pictured = setImageThumb && prize->id != RewardProgress::idDefault;
    processImageFill->sprite = pictured ? prize->thumbnail() : defaultThumbnail;
    processImageBackround->sprite = pictured ? processImageFill->sprite : defaultThumbnailBackground;
    processImageFill->setFillAmount(0.f);
    processPercent->setText("!?");
    SetShown(processReward, true);
    SetShown(processTransform->object(), true);
    SetShown(rewardThumbnail, false);
}

void UIReward::HideButtons() const {
    for (const Ref<Button>& button : {claimByAdButton, addProcessByAdButton, noThankButton, selectButton})
        SetShown(button, false);
}

Routine UIReward::Offer(int collect, bool offerVideo) {
    // Comes first because it decides `fill`, on which the buttons depend.
    AddGames(collect);
    SetShown(claimByAdButton, fill != nullptr);
    SetShown(addProcessByAdButton, !fill && offerVideo);
    // A full bar waits for the player.
    if (fill) co_return;

    // Multiplying before dividing keeps the whole-number result: 1 game of 4 gives 25, where the
    // other order would give 0.
    const int percent = RewardProgress::gamesForVideo() * 100 / RewardProgress::collectToClaim();
    addProcessByAdButtonContent->setText(fmt::format(fmt::runtime(processPercentFormat), FormatNumber(percent, "#00")));
    co_await Seconds(DeclineDelay);
    SetShown(noThankButton, true);
    co_await Seconds(AutoHideDelay);
    Hide();
}

void UIReward::AddGames(int games) {
    Tween::KillById(instanceId(), KillMode::Finish);
    progress.setCollected(SaturatingSum(progress.collected(), games));
    const float share = progress.share();
    // The time grows with the share, so the bar fills at a steady speed: half a bar takes 1 s and
    // a full one 2 s.
    TextExtension::DONumber(processPercent, 0.f, share * 100.f, share * FullBarTime, "#0");
    Tween::KillByTarget(processImageFill);
    processImageFill->setFillAmount(0.f);
    UiTween::Fill(processImageFill, share, share * FullBarTime);

    fill = nullptr;
    if (progress.isCanClamp()) ShowRewardToClaim();
}

void UIReward::ShowRewardToClaim() {
    fill = std::make_shared<Fill>(Fill{progress.reward()});
    // The id lets Open(), AddGames() and ResetCollect() stop the shake. Those that clear `fill` do
    // so first, since RevealPrize() reads it without a check.
    Tween::ShakePosition(processTransform, ShakeTime, {.strength = {10.f, 10.f, 0.f}})
        .SetEase(Ease::OutCubic)
        .SetId(instanceId())
        .SetOwner(this)
        .OnComplete([this] { RevealPrize(); });
}

void UIReward::RevealPrize() {
    HapticFeedback::PlayImpact(ImpactStyle::Light);
    if (const auto picture = CataloguePicture(*fill->prize)) {
        SetShown(processReward, false);
        SetShown(rewardThumbnail, true);
        rewardThumbnail->sprite = *picture;
        rewardThumbnail->rectTransform().setSize(PrizeSize);
        SetShown(noThankButton, true);
    } else {
        HideButtons();
        // A prize outside both catalogues is paid as its price at once, without a video.
        PayInCash(*fill);
        Hide();
    }
}

void UIReward::PayInCash(Fill& won) const {
    // The payout belongs to the fill, so the reveal and a claim of the same prize do not both pay
    // the full price.
    if (const int missing = won.cash.RaiseTo(won.prize->price); missing > 0)
        CurrencyManager::AddSoft(missing, processImageBackround->transform());
}

void UIReward::AddGamesByVideo() {
    // With the screen gone the games still count, but no buttons are offered.
    if (!anim->isUp()) return AddGames(RewardProgress::gamesForVideo());
    // Stops the running Offer(), whose delay would close the screen, and starts one that offers no
    // further video.
    StopAllRoutines();
    StartRoutine(Offer(RewardProgress::gamesForVideo(), false));
}

void UIReward::Claim(const std::shared_ptr<Fill>& won) {
    // Lets a fill be claimed once, even if two videos were started for it.
    if (std::exchange(won->isClaimed, true)) return;
    RewardProgress::CountClaim();
    if (!Grant(*won->prize)) {
        PayInCash(*won);
        Hide();
    }
    // The player may have passed it over while the video was starting.
    if (won == fill) ResetCollect();
}

void UIReward::Decline() {
    if (!anim->isUp()) return;
    HideButtons();
    // Declining a full bar gives up its prize and moves on; a partly filled bar just closes and
    // keeps its games.
    fill ? ResetCollect() : Hide();
}

void UIReward::ResetCollect() {
    Tween::KillById(instanceId(), KillMode::Finish);
    HideButtons();
    fill = nullptr;
    const int leftOver = progress.MoveOn();
    // Open() adds the left-over games through AddGames(), or hides the screen if there are none.
    // Off screen they are stored directly and wait for the next visit.
    anim->isUp() ? Open(leftOver) : progress.setCollected(leftOver);
}

}  // namespace Game
