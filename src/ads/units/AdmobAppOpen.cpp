/*
 * Loads and shows one app-open ad per request. `WaitUntilShow` loads when nothing is ready and
 * then hands over to `IEShowAd`, which can also be called directly. The platform's callbacks
 * change the status, and the routines wait by watching that status. `End` closes a request: it
 * sets the outcome, drops the ad and answers the stored callback.
 */
#include "ads/units/AdmobAppOpen.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

using Platform::AdError;

Routine AdmobAppOpen::WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut) {
    Begin(result, placement, item);
    if (!isReady()) {
        co_await DOInitAd();
        DOLoadAd();
        co_await AwaitLoad(timeOut);
        // Only a timeout stops here. After a failed load the show below still runs, finds no ad
        // and ends as ShowNotAvailable.
        if (status() == AdEvent::LoadRequest) co_return End(AdEvent::LoadTimeOut);
    }
    co_await IEShowAd(result, placement, item);
}

void AdmobAppOpen::Begin(AdCallback result, std::string placement, std::string item) {
    onResult = std::move(result);
    placementName = std::move(placement);
    itemName = std::move(item);
}

Routine AdmobAppOpen::DOInitAd() {
    units.Take(AdsManager::SettingsAds().admobIds().appOpenIds);
    units.Select(AdType::AppOpen);
    AdsManager::Log(TAG + "AppOpenAd: " + units.Describe());
    co_await NextFrame();
}

void AdmobAppOpen::DOLoadAd() {
    units.Select(AdType::AppOpen);
    if (units.adUnitId.empty()) {
        AdsManager::Log(TAG + "Load: adUnitId NULL or EMPTY --> return");
        units.Advance();
        return setStatus(AdEvent::LoadNotAvaiable);
    }
    if (status() == AdEvent::LoadRequest) return AdsManager::Log(TAG + "Load: is loading --> return");
    if (isReady()) return setStatus(AdEvent::LoadAvaiable);

    OpenAd.reset();
    // Set before the request goes out, so that an answer that comes at once is not overwritten.
    setStatus(AdEvent::LoadRequest);
    Platform::Get<Platform::MobileAds>().Load(
        Platform::FullScreenFormat::AppOpen, units.trimmedId(),
        Guarded(this, [this](auto ad, const std::optional<AdError>& error) { OnLoadAnswer(std::move(ad), error); }));
}

void AdmobAppOpen::OnLoadAnswer(std::shared_ptr<Platform::FullScreenAd> ad, const std::optional<AdError>& error) {
    if (IsOnScreen(status())) return;  // a load that had timed out must not disturb a later show
    if (ad && !error) {
        OpenAd = std::move(ad);
        return setStatus(AdEvent::LoadAvaiable);
    }
    // Each request tries one id, and a failure leaves the next one for the following request. With
    // two ids the index goes 0, 1, 2, and `Select` wraps the 2 back to 0.
    units.Advance();
    AdsManager::LogError(TAG + "Load: " + (error ? error->message : "Unknown Error"));
    End(AdEvent::LoadNotAvaiable);
}

Routine AdmobAppOpen::IEShowAd(AdCallback result, std::string placement, std::string item) {
    Begin(result, placement, item);
    if (status() == AdEvent::ShowRequest) co_return AnswerOnce(onResult, AdEvent::ShowRequest, type);
    setStatus(AdEvent::ShowRequest);
    if (!isReady()) co_return End(AdEvent::ShowNotAvailable);

    // This copy keeps the ad alive for the whole routine, even after `End` has reset `OpenAd`.
    const auto ad = OpenAd;
    AdsManager::PauseApp(false);
    // Set before the short wait, so a late load answer in that time is ignored by `OnLoadAnswer`.
    setStatus(AdEvent::Show);
    // Answers through `result` and leaves `onResult` for the final outcome, so the caller hears
    // Show first and Close or ShowFailed later.
    Answer(result, AdEvent::Show, type);
    co_await Seconds(0.25f);
    AdsManager::PauseApp(true);
    ad->Show({.onPaid = Guarded(this, [this](const Platform::AdValue& value) { OnAdPaid(value); }),
              .onClosed = Guarded(this, [this] { OnClose(); }),
              .onFailed = Guarded(this, [this](const AdError& error) { OnShowFailed(error); })});
    co_await UntilOffScreen();
}

void AdmobAppOpen::OnClose() {
    AdsManager::PauseApp(false);
    End(AdEvent::Close);
    // Close has been reported and answered by now; None puts the unit back at rest for the next
    // request.
    setStatus(AdEvent::None);
}

void AdmobAppOpen::OnShowFailed(const AdError& error) {
    AdsManager::PauseApp(false);
    AdsManager::LogError(fmt::format("{}OnShowFailed: {} with error: {}", TAG, units.adUnitId, error.message));
    End(AdEvent::ShowFailed);
}

void AdmobAppOpen::OnAdPaid(const Platform::AdValue& value) {
    setStatus(AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(mediation, placementName, units.adUnitId, value);
}

void AdmobAppOpen::End(AdEvent outcome) {
    setStatus(outcome);
    // Dropped before the answer, so a callback that asks `isReady` gets false.
    OpenAd.reset();
    AnswerOnce(onResult, outcome, type);
}

}  // namespace Base::Ads
