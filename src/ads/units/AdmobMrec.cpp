/*
 * Loads a rectangle view, places it and shows or hides it on demand. `IELoadAd` creates the view
 * through `RequestView` and waits, while `OnLoaded` or `OnLoadFailed` settles the status and
 * answers the caller. Hiding keeps the view for another show; `DestroyAd` drops it and brings the
 * status back to None.
 */
#include "ads/units/AdmobMrec.h"

#include "ads/AdsManager.h"
#include "ads/networks/AdmobHelper.h"

namespace Base::Ads {

Routine AdmobMrec::IELoadAds(Result result, BannerPos position, AdOffset offset) {
    return WalkUnits([=, this] { return IELoadAd(result, position, offset); });
}

Routine AdmobMrec::IELoadAd(Result result, BannerPos position, AdOffset offset) {
    // Lets the code below call `result` without a check; `AdmobMrecInter` passes an empty one.
    if (!result) result = [](auto, AdEvent) {};
    co_await NextFrame();
    // Stored before the loading check, so a call made during a load still moves the coming ad:
    // `OnLoaded` places it again.
    adPosition = position;
    adPositionOffset = offset;
    if (status() == AdEvent::LoadRequest) {
        AdsManager::LogWarning(TAG + "is loading --> return");
        co_return result(ad, AdEvent::LoadRequest);
    }
    if (status() == AdEvent::LoadAvaiable || isCanShowAd()) {
        // `setStatus` ignores a repeated value, so going through LoadRequest makes the hub hear
        // LoadAvaiable again.
        setStatus(AdEvent::LoadRequest);
        setStatus(AdEvent::LoadAvaiable);
        AdsManager::LogWarning(TAG + "is ready --> return");
        co_return result(ad, AdEvent::LoadAvaiable);
    }

    DestroyAd();
    if (!SelectUnit(AdType::Mrec)) co_return result(ad, AdEvent::LoadNotAvaiable);
    onLoadResult = std::move(result);
    RequestView();
    // Tells this view from a later one. If it was destroyed during the wait and another load
    // began, the status may be LoadRequest again, but that load must not be failed here.
    const std::weak_ptr requested = ad;
    co_await AwaitLoad(LoadTimeLimit);
    if (status() == AdEvent::LoadRequest && !requested.expired()) OnLoadFailed("No answer");
}

void AdmobMrec::RequestView() {
    AdsManager::Log(TAG + "Load: " + units.Describe());
    ad = Platform::Get<Platform::MobileAds>().CreateView(units.trimmedId(), Platform::AdViewSize::MediumRectangle,
                                                         Platform::AdViewAnchor::Center);
    Place();
    setStatus(AdEvent::LoadRequest);
    ad->Load({.onLoaded = [this] { OnLoaded(); },
              .onLoadFailed = [this](const Platform::AdError& error) { OnLoadFailed(error.message); },
              .onPaid = [this](const Platform::AdValue& value) { OnPaid(value); }});
}

void AdmobMrec::Place() const {
    AdmobHelper::SetAdCustomPosition(ad, adPosition, adPositionOffset);
}

void AdmobMrec::OnLoaded() {
    isReady = true;
    setStatus(AdEvent::LoadAvaiable);
    // The callback is taken out before it is called, so it is answered once and may itself start
    // another load.
    if (const Result result = std::exchange(onLoadResult, {})) result(ad, AdEvent::LoadAvaiable);
    // The callback may have destroyed the ad.
    if (!ad) return;
    Place();
    if (!AdsManager::IsShowMrecRequest) return ad->Hide();
    setStatus(AdEvent::ShowRequest);
    setStatus(AdEvent::Show);
    ad->Show();
}

void AdmobMrec::OnLoadFailed(const std::string& reason) {
    setStatus(AdEvent::LoadNotAvaiable);
    AdsManager::LogError(fmt::format("{}AdRequest loaded: {} {}", TAG, reason, units.adUnitId));
    ad.reset();
    isReady = false;
    units.Advance();
    if (const Result result = std::exchange(onLoadResult, {})) result(nullptr, AdEvent::LoadNotAvaiable);
}

void AdmobMrec::OnPaid(const Platform::AdValue& value) {
    setStatus(AdEvent::ShowSuccess);
    ReportPaid(placementName, value, ad->responseInfo());
    // The next load starts from the first id again.
    units.Rewind();
}

void AdmobMrec::ShowAd(BannerPos position, AdOffset offset) {
    if (!ad) return;
    adPosition = position;
    adPositionOffset = offset;
    Place();
    setStatus(AdEvent::Show);
    ad->Show();
}

void AdmobMrec::HideAd() {
    if (!ad) return;
    // `ad` and `isReady` stay as they are, so `ShowAd` can bring the same view back.
    setStatus(AdEvent::Close);
    ad->Hide();
}

void AdmobMrec::DestroyAd() {
    ad.reset();
    isReady = false;
    setStatus(AdEvent::None);
    // Sent even when the status was None already, and it clears the names and the id that the hub
    // was last given.
    AdsManager::SetStatus(mediation, type, AdEvent::None, "default", "default", "");
}

}  // namespace Base::Ads
