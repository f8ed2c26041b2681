/*
 * Shows the rectangle on a panel that covers the wait with a text and then counts down to the
 * close button. `CheckToShow` stores the request and starts `Show`, which fades the panel in, gets
 * an ad and starts the countdown. `Close` fades the panel out and gives the stored callback its
 * one answer.
 */
#include "ads/units/AdmobMrecInter.h"

#include "ads/AdsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"

namespace Base::Ads {
namespace {

constexpr char Loading[] = "AD is loading...";
constexpr char Thanks[] = "Thanks for watching";
constexpr float FadeInTime = 0.25f;    ///< seconds
constexpr float FadeOutTime = 0.125f;  ///< seconds

}  // namespace

void AdmobMrecInter::Start() {
    content->object().SetActive(false);
    closeButton->object().SetActive(false);
    closeButton->onClick.Subscribe(this, &AdmobMrecInter::Close);
}

void AdmobMrecInter::CheckToShow(AdCallback onSuccess, std::string placement, std::string item, int timeClose) {
    placementName = std::move(placement);
    itemName = std::move(item);
    timeEnableClose = timeClose;
    timeEnableCloseStatus->setText(Loading);
    closeButton->object().SetActive(false);
    onShowSuccess = std::move(onSuccess);
    StartRoutine(Show());
}

Routine AdmobMrecInter::Show() {
    content->alpha = 0.f;
    content->object().SetActive(true);
    Fade(1.f, FadeInTime);
    if (isCanShowAd()) {
        co_await Seconds(FadeInTime);
    } else {
        // Tries the current id only, and the panel stays up meanwhile with the loading text.
        co_await IELoadAd({});
    }
    // Runs after a failed load too: `ShowAd` does nothing without a view, but the countdown still
    // brings up the close button, so the player can leave.
    ShowAdAndCountdownToClose();
    setStatus(AdEvent::Show);
    AdsManager::PauseApp(true);
}

void AdmobMrecInter::ShowAdAndCountdownToClose() {
    timeEnableCloseStatus->setText(Loading);
    ShowAd();
    const auto showSeconds = [this](int left) {
        // With five seconds the text runs from "5 seconds remaining" to "2 seconds remaining", and
        // the thanks cover 1 and 0.
        timeEnableCloseStatus->setText(left >= 2 ? ToText(left) + " seconds remaining" : Thanks);
    };
    // A countdown left from an earlier show would bring up the close button too soon.
    Tween::KillById(instanceId());
    Tween::Value(this, timeEnableClose, 0, float(timeEnableClose), showSeconds)
        .SetEase(Ease::Linear)
        .SetClock(Clock::Real)
        .SetId(instanceId())
        .OnComplete([this] {
            setStatus(AdEvent::ShowSuccess);
            closeButton->object().SetActive(true);
        });
}

void AdmobMrecInter::Close() {
    // Read before `HideAd`, which sets the status to Close and would hide that the countdown had
    // finished.
    const AdEvent outcome = status() == AdEvent::ShowSuccess ? AdEvent::ShowSuccess : AdEvent::Close;
    HideAd();
    Fade(0.f, FadeOutTime).OnComplete([this, outcome] {
        AdsManager::PauseApp(false);
        AnswerOnce(onShowSuccess, outcome, type);
        content->object().SetActive(false);
    });
}

Tween AdmobMrecInter::Fade(float alpha, float duration) const {
    // Two fades on one panel would both write its alpha, for example when a close follows soon
    // after the opening.
    Tween::KillByTarget(content);
    return UiTween::Fade(content, alpha, duration).SetClock(Clock::Real).SetOwner(this);
}

}  // namespace Base::Ads
