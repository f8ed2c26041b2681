/*
 * Loads an interstitial by walking the ids and shows it on request, with each outcome going both
 * to the status and to the caller's callback. A load ends by the platform's answer or by the time
 * limit, whichever comes first, and `awaitedLoad` decides whether an answer still counts. A show
 * passes its events through the listener built in `ShowListener`, and the routine lasts until the
 * status says that the ad is off the screen.
 */
#include "ads/units/AdmobInterstitial.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

using Platform::AdError;
using Platform::FullScreenAd;

void AdmobInterstitial::OnDestroy() {
    DestroyAd();
    AdsManager::LogWarning(TAG + "OnDestroy");
}

Routine AdmobInterstitial::IELoadAds(AdCallback result, bool destroyOnClose) {
    // The callback is copied into the lambda, because it is used again for each id.
    return WalkUnits([=, this] { return IELoadAd(result, destroyOnClose); });
}

Routine AdmobInterstitial::IELoadAd(AdCallback result, bool destroyOnClose) {
    onCloseDestroyAd = destroyOnClose;
    if (!SelectUnit(AdType::Inter)) co_return Answer(result, AdEvent::LoadNotAvaiable, type);
    AdsManager::Log(TAG + "AdRequest: " + units.Describe());
    setStatus(AdEvent::LoadRequest);
    if (isCanShowAd()) {
        setStatus(AdEvent::LoadAvaiable);
        co_return co_await ShowAd(result, placementName, itemName, 0.25f, false);
    }

    DestroyAd();
    // Each load remembers its own number. If load 1 times out, `FailLoad` moves the counter to 2
    // and the next load takes 3, so a late answer to load 1 no longer matches and is dropped.
    const auto onAnswer = [this, result, load = ++awaitedLoad](auto loaded, const std::optional<AdError>& error) {
        if (load != awaitedLoad) return;
        if (!loaded || error) return FailLoad(error ? error->message : "Unknown Error", result);
        ad = std::move(loaded);
        setStatus(AdEvent::LoadAvaiable);
        Answer(result, AdEvent::LoadAvaiable, type);
    };
    Platform::Get<Platform::MobileAds>().Load(Platform::FullScreenFormat::Interstitial, units.trimmedId(),
                                              Guarded(this, onAnswer));
    co_await AwaitLoad(LoadTimeLimit);
    // Still LoadRequest means that the time limit passed without an answer; any answer would have
    // changed the status.
    if (status() == AdEvent::LoadRequest) FailLoad("No answer", result);
}

void AdmobInterstitial::FailLoad(const std::string& reason, const AdCallback& result) {
    AdsManager::LogError(fmt::format("{}AdRequest loaded: ERROR: {} {}", TAG, reason, units.adUnitId));
    ++awaitedLoad;
    setStatus(AdEvent::LoadNotAvaiable);
    // Without this step `WalkUnits` would try the same id again without end.
    units.Advance();
    Answer(result, AdEvent::LoadNotAvaiable, type);
}

Routine AdmobInterstitial::ShowAd(AdCallback result, std::string placement, std::string item, float delayShow,
                                  bool autoReload) {
    if (!isCanShowAd()) {
        // The reload runs on its own and reports to the same callback; this show does not wait for
        // it.
        if (autoReload) StartRoutine(IELoadAd(result, false));
        co_return Answer(result, AdEvent::ShowNotAvailable, type);
    }
    if (!placement.empty()) placementName = placement;
    if (!item.empty()) itemName = item;
    setStatus(AdEvent::Show);
    // Built before the delay, while `ad` is known to be set, because the listener reads the ad's
    // response info.
    const FullScreenAd::Listener listener = ShowListener(result, placement);
    if (delayShow > 0.f) co_await Seconds(delayShow);
    // `DestroyAd` may have run during the delay. Going through `onFailed` sets ShowFailed and
    // gives the caller an answer.
    if (!ad) co_return listener.onFailed({"The ad was destroyed"});

    AdsManager::PauseApp(true);
    ad->Show(listener);
    co_await UntilOffScreen();
}

FullScreenAd::Listener AdmobInterstitial::ShowListener(const AdCallback& result, const std::string& placement) {
    // Holds only a reference that can go empty: once the unit has gone, neither the status nor the
    // callback is touched.
    const auto reach = [self = Ref(this), result](AdEvent reached) {
        if (!self) return;
        self->setStatus(reached);
        Answer(result, reached, self->type);
    };
    // The game resumes even when this unit has gone in the meantime.
    return {.onOpened = [reach] { reach(AdEvent::ShowSuccess); },
            .onPaid = Guarded(this, [this, placement, response = ad->responseInfo()](
                                        const Platform::AdValue& value) { ReportPaid(placement, value, response); }),
            .onClosed =
                [self = Ref(this), reach] {
                    AdsManager::PauseApp(false);
                    reach(AdEvent::Close);
                    // The flag comes from the latest `IELoadAd`, not from the show.
                    if (self && self->onCloseDestroyAd) self->DestroyAd();
                },
            .onFailed =
                [tag = TAG, reach](const AdError& error) {
                    // The tag was copied into the lambda, so the error can be logged without the
                    // unit.
                    AdsManager::PauseApp(false);
                    Log::Error("{}AdRequest loaded: ERROR: {}", tag, error.message);
                    reach(AdEvent::ShowFailed);
                }};
}

}  // namespace Base::Ads
