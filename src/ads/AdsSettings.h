#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdTypes.h"

namespace Base::Ads {

/// Whether the settings for iOS apply. Every other platform takes those for Android.
bool IsApplePlatform();

/// One unit id for each format.
struct AdUnitIdBase {
    std::string bannerUnitId;
    std::string interUnitId;
    std::string rewaredUnitId;
    std::string appOpenUnitId;
    std::string mrecUnitId;
};

/// A list of unit ids for each format; a load that fails moves on to the next id.
struct AdUnitId {
    using Ids = std::vector<std::string>;

    std::string appId;
    Ids bannerIds;
    Ids interIds;
    Ids rewardIds;
    Ids mrecIds;
    Ids appOpenIds;
    Ids interOpenIds;
    Ids mrecOpenIds;
    Ids rewardInterIds;
    Ids mrecInterIds;

    /// Empty for an empty list.
    static std::string First(const Ids& ids) { return ids.empty() ? "" : ids.front(); }

    std::string bannerId() const { return First(bannerIds); }
    std::string interId() const { return First(interIds); }
    std::string rewardId() const { return First(rewardIds); }
    std::string mrecId() const { return First(mrecIds); }
    std::string appOpenId() const { return First(appOpenIds); }
    std::string interOpenId() const { return First(interOpenIds); }
    std::string mrecOpenId() const { return First(mrecOpenIds); }
    std::string rewardInterId() const { return First(rewardInterIds); }
    std::string mrecInterId() const { return First(mrecInterIds); }
};

/// Everything about ads that is fixed for a build.
class AdsSettings {
public:
    static constexpr char resDir[] = "Assets/Resources";
    static constexpr char fileName[] = "AdsSettingsAsset";
    static constexpr char fileExtension[] = ".asset";

    /// The networks to start, in order; the first serves requests by default.
    std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
    std::string AppsFlyerDevKey;  ///< a secret: never log it
    std::string AppleAppId;
    std::string urlPrivacyPolicyANDROID;
    std::string urlPrivacyPolicyIOS;

    AdMediation useBanner = AdMediation::IRON;
    BannerPos bannerPosition = BannerPos::BottomCenter;
    bool fixBannerSmallSize = false;
    int customSafeBannerArea = 50;  ///< canvas units kept free for the banner
    AdMediation useMRec = AdMediation::ADMOB;
    int autoReLoadMax = 3;
    float ratioInterPerReward = 5.f;  ///< interstitials for each rewarded ad; 0 or less for no limit

    bool showIRON = false;
    std::string ironAndroidAppKey;
    std::string ironIOSAppKey;

    bool showMAX = false;
    std::string maxSdkKey;
    AdUnitIdBase MAX_Android;
    AdUnitIdBase MAX_iOS;

    bool showADMOB = false;
    bool useAdmobTestAdUnitId = false;
    AdUnitId ADMOB_Android;
    AdUnitId ADMOB_iOS;

    /// The resource of this build; null when it is missing.
    static std::shared_ptr<AdsSettings> Instance();
    /// The same, but throws when it is missing.
    static std::shared_ptr<AdsSettings> Require();
    /// Throws `InputError`.
    static std::shared_ptr<AdsSettings> Read(const std::filesystem::path& file);

    bool Lists(AdMediation network) const;
    /// `adsNetWork` summed up as flags; setting them rebuilds the list.
    AdMediation flagsNetWork();
    void setFlagsNetWork(AdMediation flags);

    /// The unit ids of the running platform.
    const AdUnitId& admobIds() const;
    const AdUnitIdBase& maxIds() const;

private:
    AdMediation storedFlags = AdMediation::NONE;
};

}  // namespace Base::Ads
