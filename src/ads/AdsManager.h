#pragma once

#include "ads/AdTypes.h"
#include "ads/AdsSettings.h"
#include "core/Prelude.h"
#include "platform/Network.h"
#include "platform/ads/AdValue.h"

namespace Engine {
class RectTransform;
}

namespace Game {
class AdsSplash;
class GameConfig;
class UserData;
}  // namespace Game

namespace Base::Ads {

class AdmobHelper;
class AdsBannerArea;
class AdsToast;
class IAdsBase;
class IronHelper;
class MaxHelper;

/// The one door to ads. It decides whether an ad may be shown and by which network, and every ad's status passes
/// through its hub, which drives the overlay, the counters and the analytics.
class AdsManager : public Component {
public:
    using AdsDelegate = Event<AdType, AdEvent, std::string /*placement*/, std::string /*item*/>;
    using Params = std::map<std::string, std::string>;

    static inline Ref<AdsManager> instance;

    Ref<AdsToast> adsToast;
    Ref<Game::AdsSplash> adsSplash;
    Ref<IronHelper> iron;
    Ref<MaxHelper> max;
    Ref<AdmobHelper> admob;
    Ref<RectTransform> parentTransform;  ///< the UI root that banner areas are measured against; found when unset

    // Full-screen ads (AdsRequests.cpp). Placement and item are the caller's labels for analytics.

    static inline bool rewardToInter = false;  ///< reserved: the counterpart of `GameConfig::forceInterToReward`

    /// A break in play. May turn into a rewarded ad: pay `SoftCurrencyByReward` on `ShowSuccess` of a rewarded format.
    static void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName,
                                 bool forceToShow = false);
    static void ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemName);
    /// What one watched ad is worth.
    static int SoftCurrencyByReward();
    static bool IsTimeToShowAds();
    static bool IsTimeToShowAdOpen();
    /// The player is VIP or has removed ads.
    static bool IsNotShowAds();
    /// The same, or this build is in store review.
    static bool IsExemptOrInReview();
    static bool RewardIsReady();
    static bool InterIsReady();
    /// Queues time scale and volume 0, or 1.
    static void PauseApp(bool pause);

    // Banner, medium rectangle and app-open ad (AdsViews.cpp).

    static inline bool IsShowBannerRequest = false;
    static inline bool IsShowMrecRequest = false;
    static inline std::vector<Ref<AdsBannerArea>> AdsBannerAreaList;

    static void InitBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    /// Without both a position and an offset, the rectangle goes where it was last.
    static void ShowMrec(BannerPos position = BannerPos::None, AdOffset offsetPosition = {});
    static void HideMrec();
    /// Makes room for the banner in every `AdsBannerArea`.
    static Routine UpdateBannerArea();

    // Start-up and settings (AdsManager.cpp).

    static inline bool IsInit = false;

    /// Creates the manager from its template when there is none.
    static void CheckInstance();
    static void Init(bool initBanner);
    static Routine DOInit(bool initBanner);
    /// Throws when the asset is missing.
    static AdsSettings& SettingsAds();
    static const std::vector<AdMediation>& AdsNetwork();
    static AdMediation DefaultMediation();
    static Ref<AdmobHelper> ADMOB();
    /// The loaded records, or defaults before the save is loaded.
    static Game::GameConfig& GameConfig();
    static Game::UserData& UserData();

    // The status hub and the analytics (AdsHub.cpp). They take effect when the work queue is next drained.

    static inline AdsDelegate OnStateChanged;
    /// The last status of a full-screen format.
    static inline AdEvent LastAdEvent = AdEvent::None;
    static inline AdType LastAdType = AdType::Inter;
    static inline AdMediation LastMediation = AdMediation::NONE;
    /// Ads watched in this run.
    static inline int TotalInterSuccess = 0;
    static inline int TotalRewardSuccess = 0;
    static inline int TotalSuccess = 0;

    /// Wall-clock ticks at the end of the last ad; at first, when ads were first asked about.
    static int64_t& LastTimeShowAd();
    /// "Wifi", "Carrier" or "None", as of the last request.
    static std::string InternetStatus();
    static void SetStatus(AdMediation mediation, AdType adType, AdEvent adEvent, std::string placementName,
                          std::string itemName, std::string adUnitId);
    static void LogEvent(AdType adType, std::string eventName, std::optional<Params> eventParams = {});
    static void LogEvent(AdType adType, AdEvent adEvent, std::optional<Params> eventParams = {});
    static Params ParamsBase(AdType adType, const std::string& placementName, const std::string& itemName,
                             AdMediation mediation, const std::string& adUnitId);
    static void LogEventTotalAds(AdType adType, std::string placementName, std::string itemName, AdMediation mediation,
                                 std::string adUnitId);
    static void LogImpressionData(AdMediation mediation, std::string placement, std::string adUnitId,
                                  std::optional<Platform::AdValue> data);

    // For developers (AdsDebug.cpp).

    static constexpr char TestForceBackupName[] = "TestForceBackup";
    static constexpr char AdUseTestIdName[] = "AdUseTest";
    static constexpr char AdUseBackupName[] = "AdUseBackup";
    static constexpr char AdUseBackupBannerInterName[] = "AdUseBackupBannerInter";
    static constexpr char AdUseBackupRewardInterName[] = "AdUseBackupRewardInter";
    static constexpr char IsRemoveAdsName[] = "IsRemoveAds";
    static constexpr char TestInterstitialName[] = "TestInterstitial";
    static constexpr char TestVideoRewardName[] = "TestVideoReward";
    static constexpr char TestMrecDefaultName[] = "TestMrecDefault";
    static constexpr char RequestReadPhoneStateName[] = "RequestReadPhoneState";
    static inline bool TestForceBackup = false;

    static bool IsDebug();
    static void SetIsDebug(bool value);
    /// These three print in developer mode only.
    static void Log(std::string_view value);
    static void LogWarning(std::string_view value);
    static void LogError(std::string_view value);
    static void LogException(const std::exception& ex);
    static void TriggerEvent(std::string_view eventName, bool isOn);
    /// Absent for a name that is not a switch.
    static std::optional<bool> SwitchState(std::string_view eventName);
    void TestInterstitial();
    void TestVideoReward();

private:
    struct Status;
    class Request;

    void Awake() override;
    void Start() override;

    /// False when there was no manager: one is created, but the request that found none is dropped.
    static bool HadInstance();

    /// Starts the `ADMOB` network on the work queue, and then one of its formats.
    static void QueueAdmobStartUp(AdType format);
    static Routine StartNetwork(AdMediation network);

    static void ApplyStatus(const Status& status);
    static void ReactToFullScreenStatus(const Status& status);
    static void StartBackup(const Status& status);
    static void CountWatchedAd(const Status& status);

    static Ref<IAdsBase> BannerNetwork();
    static Ref<RectTransform> FindUiRoot();
    static void OnForegroundChanged(bool inForeground);
    static Routine IEShowAdOpen();

    static inline Platform::Reachability internetStatus = Platform::Reachability::NotReachable;
    static inline BannerPos lastMrecPos = BannerPos::None;
    static inline AdOffset lastOffsetPosition;

    bool isDebug = false;
};

}  // namespace Base::Ads
