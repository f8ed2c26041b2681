/*
 * Picks the ad unit for the running platform and keeps the click and show counters in the
 * preferences, under keys built from the placement and item names.
 */
#include "ads/native/AdmobNativeUI.h"

#include "ads/AdsSettings.h"
#include "engine/storage/Preferences.h"

namespace Base::Ads {

std::string AdmobNativeUI::adUnitId() {
    if (isTest) return SampleUnitId(AdType::Native);
    // The list is read only while no id is held, so an id set from outside wins over it.
    if (_adUnitId.empty()) _adUnitId = AdUnitId::First(adUnitIdList());
    return _adUnitId;
}

const std::vector<std::string>& AdmobNativeUI::adUnitIdList() const {
    return IsApplePlatform() ? _adUnitIdIPhoneList : _adUnitIdAndroidList;
}

float AdmobNativeUI::totalClick() const {
    return Preferences::GetFloat(CounterKey("totalClick"));
}

void AdmobNativeUI::setTotalClick(float value) {
    StoreCounter("totalClick", value);
}

float AdmobNativeUI::totalShowSuccess() const {
    return Preferences::GetFloat(CounterKey("totalShowSuccess"), 0.001f);  // above 0, as it divides the clicks
}

void AdmobNativeUI::setTotalShowSuccess(float value) {
    StoreCounter("totalShowSuccess", value);
}

std::string AdmobNativeUI::CounterKey(std::string_view counter) const {
    // Changing either name moves on to another set of counters and leaves the old values stored.
    return fmt::format("{}_{}_{}", counter, placementName, itemName);
}

void AdmobNativeUI::StoreCounter(std::string_view counter, float value) const {
    Preferences::SetFloat(CounterKey(counter), value);
    Preferences::Save();
}

}  // namespace Base::Ads
