#pragma once

#include "ads/units/AdUnit.h"
#include "platform/ads/MobileAds.h"

namespace Base::Ads {

/// An interstitial that its owner loads and shows step by step. It counts as watched when it opens.
class AdmobInterstitial : public AdmobUnit {
public:
    AdmobInterstitial() : AdmobUnit(AdType::AppOpen, "ADMOB INTER ") {}

    bool isCanShowAd() const { return ad && ad->CanShow(); }
    /// Tries each id once, until one loads.
    Routine IELoadAds(AdCallback result, bool destroyOnClose);
    /// Tries the current id. An ad that is loaded already is shown instead.
    Routine IELoadAd(AdCallback result, bool destroyOnClose);
    /// Lasts until the ad has closed or failed. Empty names keep the stored ones.
    Routine ShowAd(AdCallback result, std::string placement, std::string item, float delayShow, bool autoReload);
    void DestroyAd() { ad.reset(); }

private:
    void OnDestroy() override;

    void FailLoad(const std::string& reason, const AdCallback& result);
    Platform::FullScreenAd::Listener ShowListener(const AdCallback& result, const std::string& placement);

    std::shared_ptr<Platform::FullScreenAd> ad;
    bool onCloseDestroyAd = false;
    int awaitedLoad = 0;  ///< counts the loads, so that one that was given up on is not heard later
};

}  // namespace Base::Ads
