/*
 * Fills the adapter's interface without showing ads. Rewarded and interstitial requests are
 * labelled, reported as failed and answered at once, while banner calls are logged and a banner
 * load also sets its status. Init takes the app key and the reload limits from the settings.
 */
#include "ads/networks/IronHelper.h"

#include "ads/AdsManager.h"
#include "core/analytics/FirebaseManager.h"

namespace Base::Ads {

void IronHelper::Init() {
    try {
        const AdsSettings& settings = AdsManager::SettingsAds();
        appKey = Trim(IsApplePlatform() ? settings.ironIOSAppKey : settings.ironAndroidAppKey);
        // One setting limits all three formats. An exception thrown before this line leaves the
        // earlier limits in place.
        inter.reloadMax = reward.reloadMax = banner.reloadMax = settings.autoReLoadMax;
    } catch (const std::exception& error) {
        PrintError(fmt::format("Init: {}", error.what()));
        FirebaseManager::LogEvent("ad_init_exception", {{"errorDescription", error.what()}, {"mediation", mediation}});
    }
}

void IronHelper::ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) {
    RefuseShow(reward, onSuccess, std::move(placementName), std::move(itemName));
}

void IronHelper::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
    // Initialising here does not change the outcome: this same request is still refused.
    if (!inter.isInit) InterInit();
    RefuseShow(inter, onSuccess, std::move(placementName), std::move(itemName));
}

void IronHelper::BannerInit() {
    PrintBannerCall("BannerInit");
    if (!AdsManager::IsNotShowAds()) BannerLoad();
}

void IronHelper::BannerLoad() {
    PrintBannerCall("BannerLoad");
    SetStatus(banner, AdEvent::LoadRequest);
}

void IronHelper::BannerShow() {
    PrintBannerCall("BannerShow");
}

void IronHelper::BannerHide() {
    PrintBannerCall("BannerHide");
}

void IronHelper::BannerDestroy() {
    PrintBannerCall("BannerDestroy");
    BannerIsInit = false;
}

void IronHelper::BannerPosition(BannerPos pos) {
    // A reference into the shared settings, so the assignment below changes the position for all
    // who read it. The log line and BannerDestroy, which prints the position too, come first and
    // still show the old value; BannerInit runs 1.5 seconds later and finds the new one.
    BannerPos& position = AdsManager::SettingsAds().bannerPosition;
    Print(fmt::format("BannerPosition {} --> {}", position, pos));
    BannerDestroy();
    position = pos;
    Invoke("BannerInit", 1.5f, [this] { BannerInit(); });
}

void IronHelper::OnBannerAdLoadFailed() {
    SetStatus(banner, AdEvent::LoadNotAvaiable);
    // The exchange returns the old flag: a failure that finds it false sets it and loads again at
    // once. While it stays true, further failures start no load, which keeps repeated failures
    // from looping.
    if (!std::exchange(tryLoadBanner, true)) BannerLoad();
}

void IronHelper::OnBannerAdLoaded() {
    SetStatus(banner, AdEvent::LoadAvaiable);
    PrintBannerLoaded();
}

void IronHelper::OnBannerAdShowSuccess() {
    SetStatus(banner, AdEvent::ShowSuccess);
}

void IronHelper::PrintBannerCall(std::string_view operation) const {
    Print(fmt::format("{} bannerPosition: {}", operation, AdsManager::SettingsAds().bannerPosition));
}

}  // namespace Base::Ads
