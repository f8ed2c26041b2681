#pragma once

#include "ads/units/AdUnit.h"
#include "platform/ads/MobileAds.h"

namespace Base::Ads {

/// The ad that greets a player who comes back from another app.
class AdmobAppOpen : public AdmobUnit {
public:
    AdmobAppOpen() : AdmobUnit(AdType::AppOpen, "ADMOB APPOPEN ") { placementName = "app_open"; }

    bool isReady() const { return OpenAd && OpenAd->CanShow(); }
    /// Loads an ad if need be, for `timeOut` seconds at most, and lasts until it has been shown.
    Routine WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut);
    Routine IEShowAd(AdCallback result, std::string placement, std::string item);

private:
    void Begin(AdCallback result, std::string placement, std::string item);
    Routine DOInitAd();
    void DOLoadAd();
    void OnLoadAnswer(std::shared_ptr<Platform::FullScreenAd> ad, const std::optional<Platform::AdError>& error);
    void OnClose();
    void OnShowFailed(const Platform::AdError& error);
    void OnAdPaid(const Platform::AdValue& value);
    /// Drops the ad and gives the caller the last answer.
    void End(AdEvent outcome);

    std::shared_ptr<Platform::FullScreenAd> OpenAd;
    AdCallback onResult;
};

}  // namespace Base::Ads
