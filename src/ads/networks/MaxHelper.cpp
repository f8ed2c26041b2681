/*
 * Reads the unit ids from the settings, then answers load and show calls with log lines and status
 * changes; no call here reaches an ad service. `Init` has to come first, because until then the
 * ids are empty and the id checks stop on them. Interstitial and banner calls work on slots from
 * the base class, while the rectangle has its own slot in this class.
 */
#include "ads/networks/MaxHelper.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

void MaxHelper::Init() {
    const AdUnitIdBase& ids = AdsManager::SettingsAds().maxIds();
    bannerId = Trim(ids.bannerUnitId);
    interId = Trim(ids.interUnitId);
    rewardId = Trim(ids.rewaredUnitId);
    mrecUnitId = Trim(ids.mrecUnitId);
    appOpenUnitId = Trim(ids.appOpenUnitId);
}

void MaxHelper::ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) {
    // `RewardInit` only checks the id here, so an empty one is logged and the refusal still
    // follows.
    if (!reward.isInit) RewardInit();
    RefuseShow(reward, onSuccess, std::move(placementName), std::move(itemName));
}

void MaxHelper::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
    if (!inter.isInit) InterInit();
    RefuseShow(inter, onSuccess, std::move(placementName), std::move(itemName));
}

void MaxHelper::InterLoad() {
    if (!HasId(interId, "Inter")) return;
    SetStatus(inter, AdEvent::LoadRequest);
    PrintError("InterLoad");
}

void MaxHelper::BannerInit() {
    if (!HasId(bannerId, "Banner")) return;
    Print(fmt::format("Init Banner Id {} IsNotShowAds: {}", bannerId, ToText(AdsManager::IsNotShowAds())));
    // For a player who sees no ads, `BannerIsInit` is left as it was and no load follows.
    if (AdsManager::IsNotShowAds()) return;
    BannerIsInit = true;
    BannerLoad();
}

void MaxHelper::BannerLoad() {
    if (HasId(bannerId, "Banner")) Print("LoadBanner: " + EnumName(AdsManager::SettingsAds().bannerPosition));
}

void MaxHelper::OnBannerAdLoadedEvent() {
    SetStatus(banner, AdEvent::LoadAvaiable);
    PrintBannerLoaded();
}

void MaxHelper::MRecInit() {
    if (!rectangle.isInit && mrecUnitId.empty()) return PrintError("MRec Id is NULL or EMPTY");
    rectangle.isInit = true;
    Print("MRec: " + mrecUnitId);
}

void MaxHelper::MRecLoad() {
    if (mrecUnitId.empty()) return Print("MRec: adUnitId NULL or EMPTY --> return");
    if (rectangle.status == AdEvent::LoadRequest) return Print("MRec: is loading --> return");
    SetStatus(rectangle, AdEvent::LoadRequest);
    if (rectangleIsReady) SetStatus(rectangle, AdEvent::LoadAvaiable);
}

void MaxHelper::MrecShow() {
    MRecInit();
    MRecLoad();
    SetStatus(rectangle, AdEvent::ShowRequest);
    // `rectangleIsReady` starts false, so the slot goes through LoadRequest and ShowRequest and
    // ends at ShowNotAvailable. That end state lets the next call through the "is loading" check
    // in `MRecLoad`.
    SetStatus(rectangle, rectangleIsReady ? AdEvent::Show : AdEvent::ShowNotAvailable);
}

bool MaxHelper::HasId(const std::string& id, std::string_view format) const {
    if (id.empty()) PrintError(fmt::format("{} Id is NULL or EMPTY --> return", format));
    return !id.empty();
}

}  // namespace Base::Ads
