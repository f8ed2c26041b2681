#pragma once

#include "ads/networks/AdsBase.h"

namespace Base::Ads {

/// The place of the `MAX` network, which this build does not carry: never ready, and every show fails at once.
class MaxHelper : public AdsBase {
public:
    std::string SDK_KEY;  ///< for the network; a secret: never log it

    MaxHelper() : AdsBase(AdMediation::MAX) {}

    void Init();

    void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) override;
    void RewardInit() override { HasId(rewardId, "Reward"); }
    void RewardLoad() override { HasId(rewardId, "Reward"); }
    void RewardOnReady() override {}

    void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) override;
    void InterInit() override { HasId(interId, "Inter"); }
    void InterLoad() override;
    void InterOnReady() override { MarkReady(inter); }

    bool BannerIsInit = false;

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override {}
    void BannerHide() override {}
    void BannerDestroy() override { HasId(bannerId, "Banner"); }

    // For the network to call.
    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent() {}

    AdEvent StatusRectangle() const { return rectangle.status; }
    void MRecInit();
    void MRecLoad();
    void MrecShow();
    void MrecHide() {}

private:
    /// Prints an error when the id is empty.
    bool HasId(const std::string& id, std::string_view format) const;

    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
    AdSlot rectangle{AdType::Mrec};
    bool rectangleIsReady = false;
};

}  // namespace Base::Ads
