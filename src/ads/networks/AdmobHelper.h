#pragma once

#include "ads/networks/AdsBase.h"

namespace Base::Ads {

class AdmobAppOpen;
class AdmobMrec;
class KestroAd;

/// The adapter of the network that really serves ads. It starts the ads service once consent allows it.
class AdmobHelper : public AdsBase {
public:
    /// Hears whether the service has started, possibly several times.
    using InitCallback = std::function<void(bool)>;

    Ref<KestroAd> interKestroAd;  ///< takes the interstitial's place for players who came through a campaign
    Ref<AdmobMrec> mRec;
    Ref<AdmobAppOpen> appOpen;
    bool useCollapsible = false;

    AdmobHelper() : AdsBase(AdMediation::ADMOB) {}

    // The service (AdmobHelper.cpp).

    bool isInit() const { return serviceStarted; }
    Routine DOInit(InitCallback onInitDone);
    Routine DOShowAppOpen(AdCallback result, std::string placement, std::string item, float timeOut);

    // Rewarded video, interstitial and rewarded interstitial (AdmobFullScreen.cpp).

    /// A rewarded ad of either kind has been announced or is playing. Known at once, where the hub is a frame behind.
    bool IsRewardAtStake() const { return reward.status == AdEvent::Show || rewardInter.status == AdEvent::Show; }

    bool RewardIsReady() const override { return rewarded.isReady(); }
    void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) override;
    void RewardInit() override;
    void RewardLoad() override;
    void RewardOnReady() override { MarkReady(reward); }
    void RewardOnLoadFailed(const Error& error) override;
    void RewardOnShowFailed(const Error& error) override;
    void RewardOnShowSuscess() override;

    bool IsNonOrganic() const;
    bool InterIsReady() const override;
    void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) override;
    void InterInit() override;
    void InterLoad() override;
    void InterOnReady() override { MarkReady(inter); }
    void InterOnLoadFailed(const Error& error) override;
    void InterOnShowFailed(const Error& error) override;

    AdEvent RewardInterStatus() const { return rewardInter.status; }
    bool IsInitRewardInter() const { return rewardInter.isInit; }
    bool RewardInterIsReady() const { return rewardedInterstitial.isReady(); }
    void ShowRewardedInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName);
    void RewardInterInit();
    void RewardInterLoad();

    // Banner and medium rectangle (AdmobViews.cpp).

    static inline float DeviceScalePixel = 0.f;       ///< pixels to a density unit
    static inline float DeviceSafeWidthPixel = 0.f;   ///< density units
    static inline float DeviceSafeHeightPixel = 0.f;  ///< density units

    void BannerInit() override;
    void BannerLoad() override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void UpdateBannerPos();
    /// Queues the placement of a view inside the screen's safe area.
    static void SetAdCustomPosition(const std::shared_ptr<Platform::AdView>& view, BannerPos position, AdOffset offset);
    void MrecShow(BannerPos position, AdOffset offset, std::string placementName, std::string itemName);
    void MrecHide();

private:
    using Listener = Platform::FullScreenAd::Listener;

    /// How the log speaks of a format. An empty line is not printed.
    struct Wording {
        std::string_view shortName;
        std::string_view adName;
        std::string_view requestLine;
        std::string_view loadedLine;
    };

    /// A full-screen format with the ad that is loaded for it.
    struct Channel {
        AdSlot& slot;
        Platform::FullScreenFormat format;
        AdEvent notReady;  ///< the answer to a request that finds no ad
        Wording wording;
        std::shared_ptr<Platform::FullScreenAd> ad;

        bool isReady() const { return ad && ad->CanShow(); }
    };

    void Start() override;
    void OnApplicationPause(bool paused) override;

    bool MayRequestAds() const;
    void OnServiceStarted(const std::optional<Platform::MobileAds::AdapterStates>& adapters,
                          const InitCallback& onInitDone);

    bool TakeUnits(AdSlot& slot, const std::vector<std::string>& ids) const;
    void Load(Channel& channel, Action onReady, std::function<void(const Error&)> onFailed);
    void NoteLoadError(Channel& channel, const Error& error) const;
    void NoteShowError(const Channel& channel, const Error& error) const;
    Listener PaidListener(const Channel& channel);
    void AbandonShow(Channel& channel) const;
    void AnswerNotReady(Channel& channel, const AdCallback& onSuccess) const;

    Routine RewardShow(AdCallback onSuccess);
    Routine InterShow(AdCallback onSuccess);
    Routine NativeInterShow(AdCallback onSuccess, std::string itemName);
    Routine RewardInterShow(AdCallback onSuccess);
    void RewardInterOnLoadFailed(const Error& error);
    void RewardInterOnShowFailed(const Error& error);
    void RewardInterOnClose();

    void OnBannerLoaded();
    void OnBannerLoadFailed(const Platform::AdError& error);
    void OnBannerPaid(const Platform::AdValue& value);
    void SwitchBannerUnit(float delay);
    void ScheduleBannerLoad(float delay);

    bool serviceStarted = false;
    bool isInitializing = false;
    std::vector<InitCallback> lateCallers;  ///< of `DOInit` while the service was starting

    AdSlot rewardInter{.type = AdType::RewardInter,
                       .placementName = "DefaultRewardedVideo",
                       .itemName = "Default",
                       .reloadStep = 15.f};
    Channel rewarded{reward,
                     Platform::FullScreenFormat::Rewarded,
                     AdEvent::ShowNotAvailable,
                     {"Reward", "RewardedAd", "RewardedAd try Load", "RewardedAd ad loaded with response : "}};
    Channel interstitial{inter,
                         Platform::FullScreenFormat::Interstitial,
                         AdEvent::LoadNotAvaiable,
                         {"Inter", "InterstitialAd", "", "Interstitial ad loaded with response : "}};
    Channel rewardedInterstitial{rewardInter,
                                 Platform::FullScreenFormat::RewardedInterstitial,
                                 AdEvent::ShowNotAvailable,
                                 {"ReInter", "RewardedInterstitialAd", "RewardedInterstitialAd Load", ""}};

    std::shared_ptr<Platform::AdView> bannerView;
    int adUseBannerSwitchCount = 0;  ///< paid impressions since the unit last changed
};

}  // namespace Base::Ads
