#pragma once

#include "ads/networks/AdsBase.h"

namespace Base::Ads {

/// The place of the `IRON` network, which this build does not carry: never ready, and every show fails at once.
class IronHelper : public AdsBase {
public:
    // For the network to keep.
    int64_t dateTimeFirstLoadInterstitial = WallClock::ticks();
    bool firstTimeLoadInterstitial = true;

    IronHelper() : AdsBase(AdMediation::IRON) {}

    void Init();

    void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) override;
    void RewardInit() override {}
    void RewardLoad() override {}
    void RewardOnReady() override {}

    void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) override;
    void InterInit() override {}
    void InterLoad() override {}
    void InterOnReady() override {}

    bool BannerIsInit = true;

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void BannerPosition(BannerPos pos);

    // For the network to call.
    void OnBannerAdLoadFailed();
    void OnBannerAdLoaded();
    void OnBannerAdShowSuccess();

private:
    void PrintBannerCall(std::string_view operation) const;

    std::string appKey = "UnSupport";  ///< a secret: never log it
    bool tryLoadBanner = false;
};

}  // namespace Base::Ads
