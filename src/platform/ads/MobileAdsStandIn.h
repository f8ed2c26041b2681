#pragma once

#include "platform/ads/MobileAds.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// Serves test ads, as the service "ads".
///
/// Requests: "initialize"; "FORMAT.load" for rewarded, interstitial, rewardedInterstitial, appOpen, banner and
/// rectangle; "FORMAT.show" for the first four, which can also be told to play without the player: "watch" to the end,
/// or "closeEarly". Values, in seconds: "rewardedSeconds", "interstitialSeconds" (until it can be closed),
/// "expirySeconds" (of a loaded ad) and "refreshSeconds" (of a view).
class MobileAdsStandIn : public MobileAds, StandIn {
public:
    MobileAdsStandIn();

    void Initialize(Options options, std::function<void(const std::optional<AdapterStates>&)> onDone) override;
    void Load(FullScreenFormat format, const std::string& unitId, LoadHandler onAnswer) override;
    std::shared_ptr<AdView> CreateView(const std::string& unitId, AdViewSize size, AdViewAnchor anchor) override;
    float DeviceScale() const override;
    float DeviceSafeWidth() const override;

private:
    class LoadedAd;  // MobileAdsStandIn.cpp
    class View;      // AdViewStandIn.cpp

    /// Records the request, and answers it with an error or with none.
    void RequestAd(const std::string& format, const std::string& unitId,
                   std::function<void(const std::optional<AdError>&)> onAnswer);

    std::shared_ptr<LoadedAd> onScreen;  ///< keeps the ad alive until it has closed
};

}  // namespace Platform
