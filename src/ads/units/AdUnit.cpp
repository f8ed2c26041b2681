/*
 * Holds the status of an ad and the steps that its formats share: taking ids, walking them,
 * waiting for a load and reporting revenue. Status changes go through `setStatus`, which is what
 * tells the hub.
 */
#include "ads/units/AdUnit.h"

#include "ads/AdsManager.h"
#include "services/TikTokHelper.h"

namespace Base::Ads {

void AdUnit::setStatus(AdEvent value) {
    // The new value is stored before the hub hears of it, and setting the same status twice is
    // reported once.
    if (std::exchange(currentStatus, value) == value) return;
    AdsManager::SetStatus(mediation, type, value, placementName, itemName, adUnitId());
}

void AdmobUnit::InitAd(std::vector<std::string> ids, std::string placement, std::string item) {
    if (AdsManager::IsNotShowAds()) return;
    units.Take(std::move(ids));
    placementName = std::move(placement);
    itemName = std::move(item);
}

// `tryOne` must either load an ad or advance the index, or the loop would not end. With two ids
// that both fail, the index reaches 2 and is then rewound to 0.
Routine AdmobUnit::WalkUnits(std::function<Routine()> tryOne) {
    while (status() != AdEvent::LoadAvaiable && !units.IsExhausted()) co_await tryOne();
    units.Rewind();
}

bool AdmobUnit::SelectUnit(AdType format) {
    units.Select(format);
    if (!units.adUnitId.empty()) return true;
    AdsManager::LogError(TAG + "load FAILED: UnitId NULL or Empty --> RETURN!!!");
    units.Advance();
    return false;
}

Routine AdmobUnit::AwaitLoad(float limit) {
    for (float elapsed = 0.f; status() == AdEvent::LoadRequest && elapsed <= limit; elapsed += Time::delta()) {
        co_await NextFrame();
    }
}

Wait AdmobUnit::UntilOffScreen() {
    // The wait also ends when the unit itself has gone.
    return Until([self = Ref(this)] { return !self || !IsOnScreen(self->status()); });
}

void AdmobUnit::ReportPaid(const std::string& placement, const Platform::AdValue& value,
                           Platform::AdResponseInfo response) {
    AdsManager::LogImpressionData(mediation, placement, units.adUnitId, value);
    Game::TikTokHelper::LogRevenue(type, units.adUnitId, value, std::move(response));
}

}  // namespace Base::Ads
