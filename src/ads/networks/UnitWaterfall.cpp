/*
 * Chooses the id for the next load from a list and an index that the ad units move. `Take` fills
 * the list, `Select` turns the index into `adUnitId`, and `Advance` after a failure has no effect
 * on that id until the next `Select`.
 */
#include "ads/networks/UnitWaterfall.h"

#include "ads/AdsManager.h"

namespace Base::Ads {

std::string SampleUnitId(AdType type) {
    const auto unit = [](const char* onIos, const char* elsewhere) {
        return std::string("ca-app-pub-3940256099942544/") + (IsApplePlatform() ? onIos : elsewhere);
    };
    switch (type) {
        case AdType::Reward: return unit("1712485313", "5224354917");
        case AdType::Inter: return unit("4411468910", "1033173712");
        case AdType::RewardInter: return unit("6978759866", "5354046379");
        case AdType::AppOpen: return unit("5662855259", "3419835294");
        case AdType::Native: return unit("2247696110", "2247696110");
        default: return unit("2934735716", "6300978111");
    }
}

void UnitWaterfall::Take(std::vector<std::string> ids) {
    adUnitIdList = std::move(ids);
    if (adUnitId.empty()) adUnitId = AdUnitId::First(adUnitIdList);
}

void UnitWaterfall::Select(AdType type) {
    if (!adUnitIdList.empty()) {
        // Wraps an index that ran past the end: with three ids, 3 becomes 0.
        adUnitIdIndex %= int(adUnitIdList.size());
        adUnitId = adUnitIdList[adUnitIdIndex];
    }
    // Comes after the list lookup, so the sample id wins, even when the list is empty.
    if (AdsManager::SettingsAds().useAdmobTestAdUnitId) adUnitId = SampleUnitId(type);
}

std::string UnitWaterfall::trimmedId() const {
    return std::string(Trim(adUnitId));
}

std::string UnitWaterfall::Describe() const {
    return adUnitId + " Settings.useAdmobTestAdUnitId: " + ToText(AdsManager::SettingsAds().useAdmobTestAdUnitId);
}

}  // namespace Base::Ads
