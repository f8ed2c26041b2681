/*
 * Runs the offer to continue a failed run. Show() either opens it or goes straight to the refusal
 * action; once open, a countdown declines by itself unless a button or a video answers first. Both
 * answers stop the countdown and act after the screen is hidden. The count of continues lasts from
 * one offer to the next, and a decline sets it back to 0.
 */
#include "hud/results/UIRevice.h"

#include "core/audio/SoundManager.h"
#include "core/state/GameStateManager.h"
#include "core/ui/OptionalWidgets.h"
#include "core/ui/UIAnimManager.h"
#include "core/ui/UIToast.h"
#include "data/DataManager.h"
#include "hud/HudAds.h"

namespace Game {

namespace {

/// The saved settings, or before the load those that leave the offer on.
struct ReviveRules {
    int countDown = 5;    ///< seconds
    int declineFrom = 2;  ///< seconds left
    int mostInARow = 5;
    bool isFree = true;
    bool isOffered = true;

    static ReviveRules Current() {
        if (!DataManager::GameConfig) return {};
        GameConfig& config = *DataManager::GameConfig;
        // Fills the members in their declared order, so the two must be changed together.
        return {config.reviceCountDown(), config.reviceNoThankCountDown(), config.reviceCountMax(),
                config.reviceFree > 0, config.reviceType != CurrencyType::Level};
    }
};

bool IsCovered() {
    const auto isOnScreen = [](const Ref<UIAnim>& popup) { return popup && popup->status() != UIAnimStatus::IsHide; };
    return std::ranges::any_of(UIAnimManager::PopupList, isOnScreen) ||
           (UIToast::Status() != UIAnimStatus::IsHide && UIToast::Type() == ToastType::Loading);
}

}  // namespace

void UIReviceBase::Start() {
    SetClick(buttonReiceFree, this, [this] { Revice(CurrencyType::Other); });
    SetClick(buttonReviceNoThanks, this, [this] { Hide(); });
    SetClick(buttonReiceByAds, this, [this] {
        ShowVideo(name(), DataManager::StageDatas->currentLevel()->id,
                  Guarded(this, [this] { Revice(CurrencyType::Ad); }));
    });
}

void UIReviceBase::Show(Action onNoRevice) {
    actionNoRevice = std::move(onNoRevice);
    // Ends a countdown left from an earlier offer, which would otherwise decline this one.
    StopAllRoutines();
    const ReviveRules rules = ReviveRules::Current();
    // With a limit of 5, counts 0 to 4 still open the offer.
    if (rules.isOffered && reviceCount < rules.mostInARow) {
        // The countdown waits for the animation to end, so opening the screen costs the player no
        // time.
        anim->Show([this] { InitData(); }, [this] { StartRoutine(DOReviceCountDown()); });
    } else if (actionNoRevice) {
        actionNoRevice();
    }
}

void UIReviceBase::InitData() {
    const bool isFree = ReviveRules::Current().isFree;
    SetText(reviceCountDownNumber, "");
    SetShown(buttonReviceNoThanks, false);
    SetShown(buttonReiceFree, isFree);
    SetShown(buttonReiceByAds, !isFree);
}

void UIReviceBase::Revice(CurrencyType) {
    // A video that ends after the screen has gone neither counts nor continues the run.
    if (!anim->isUp()) return;
    ++reviceCount;
    StopAllRoutines();
    anim->Hide([] { GameStateManager::Revice(false); });
}

void UIReviceBase::Hide() {
    if (!anim->isUp()) return;
    reviceCount = 0;
    StopAllRoutines();
    anim->Hide(actionNoRevice);
}

Routine UIReviceBase::DOReviceCountDown() {
    co_await EndOfFrame();
    const ReviveRules rules = ReviveRules::Current();
    const auto length = float(rules.countDown);
    int shownSecond = -1;
    for (float elapsed = 0.f; elapsed < length; co_await NextFrame()) {
        // `continue` still awaits the next frame in the loop header, so a popup or a loading toast
        // holds the countdown without blocking.
        if (IsCovered()) continue;
        if (reviceCountDownCircle) reviceCountDownCircle->setFillAmount(1.f - elapsed / length);
        // Time counts at normal speed only; a paused or slowed game holds the countdown.
        if (Time::scale() == 1.f) elapsed += Time::delta();
        // Rounds up to the second in progress, capped at the start value: of 5 s, both 0 and 0.5
        // elapsed show 5, and 4.5 shows 1. A last step past the end shows 0.
        const int second = std::min(SaturatingSum(FloorToInt(length - elapsed), 1), rules.countDown);
        if (second <= rules.declineFrom) SetShown(buttonReviceNoThanks, true);
        // Starting from -1 makes the first pass draw; later the sound and the pulse come once per
        // change.
        if (std::exchange(shownSecond, second) != second) ShowSecond(second);
    }
    co_await Seconds(0.1f);
    Hide();
}

void UIReviceBase::ShowSecond(int second) const {
    const std::shared_ptr<AudioClip>& sound = second % 2 ? soundTock : soundTick;
    sound ? SoundManager::PlayClip(sound) : SoundManager::Play("sfx_timer_" + ToText(second % 2));
    if (!reviceCountDownNumber) return;

    reviceCountDownNumber->setText(ToText(second));
    const Ref<Transform> number = reviceCountDownNumber->transform();
    // Drops an unfinished pulse and resets the size, so the next one starts from 1.
    Tween::KillByTarget(number);
    number->setLocalScale(Vec3{1.f});
    Tween::Scale(number, Vec3{1.35f}, 0.125f).SetEase(Ease::OutCubic).OnComplete([number] {
        Tween::Scale(number, Vec3{1.f}, 0.25f).SetEase(Ease::InBack);
    });
}

void UIRevice::Start() {
    UIReviceBase::Start();
    SetClick(buttonReiceByHardCurrency, this, [this] { Revice(CurrencyType::Hard); });
}

void UIRevice::InitData() {
    // InitData() is virtual, so the opening in the base's Show() passes through here and hides the
    // button each time.
    SetShown(buttonReiceByHardCurrency, false);
    UIReviceBase::InitData();
}

}  // namespace Game
