// The developer's prints, switches and test requests.

#include "ads/AdsManager.h"
#include "data/records/GameConfig.h"
#include "data/records/UserData.h"

namespace Base::Ads {
namespace {

AdCallback PrintStatus(std::string prefix) {
    return [prefix](AdEvent status, AdType) { AdsManager::Log(prefix + EnumName(status)); };
}

// Moves the shared clock of the last ad back, so an interval of up to `seconds` counts as over.
// The shift stays until the next ad is watched or closed.
void BackdateLastAd(int seconds) {
    AdsManager::LastTimeShowAd() = WallClock::ticks() - seconds * WallClock::TicksPerSecond;
}

/// The switches that are plain flags; null for any other name.
bool* FlagOf(std::string_view name) {
    // The pointers lead into live settings, so a write takes effect at once. Use them immediately:
    // `GameConfig()` may move to another object once the save is loaded.
    if (name == AdsManager::TestForceBackupName) return &AdsManager::TestForceBackup;
    if (name == AdsManager::AdUseTestIdName) return &AdsManager::SettingsAds().useAdmobTestAdUnitId;
    if (name == AdsManager::AdUseBackupName) return &AdsManager::GameConfig().adUseBackup;
    if (name == AdsManager::AdUseBackupBannerInterName) return &AdsManager::GameConfig().adUseBackupBannerInter;
    if (name == AdsManager::AdUseBackupRewardInterName) return &AdsManager::GameConfig().adUseBackupRewardInter;
    return nullptr;
}

}  // namespace

bool AdsManager::IsDebug() {
    return instance && instance->isDebug;
}

void AdsManager::SetIsDebug(bool value) {
    if (instance) instance->isDebug = value;
}

void AdsManager::Log(std::string_view value) {
    if (IsDebug()) Log::Info(value);
}

void AdsManager::LogWarning(std::string_view value) {
    if (IsDebug()) Log::Warning(value);
}

void AdsManager::LogError(std::string_view value) {
    if (IsDebug()) Log::Error(value);
}

// Unlike the three methods above, this prints outside developer mode too.
void AdsManager::LogException(const std::exception& ex) {
    Log::Error(ex.what());
}

void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
    if (!instance) return;
    // `isOn` matters to the switches alone; a name that stands for a test starts its request with
    // either value.
    if (bool* flag = FlagOf(eventName)) *flag = isOn;
    if (eventName == IsRemoveAdsName) UserData().setIsRemovedAds(isOn);
    if (eventName == TestInterstitialName) instance->TestInterstitial();
    if (eventName == TestVideoRewardName) instance->TestVideoReward();
    if (eventName == TestMrecDefaultName) ShowMrec(BannerPos::TopCenter, {0, -32});
}

std::optional<bool> AdsManager::SwitchState(std::string_view eventName) {
    if (const bool* flag = FlagOf(eventName)) return *flag;
    // Read from the player record, as `TriggerEvent` writes it through a setter and `FlagOf` has
    // no pointer for it.
    if (eventName == IsRemoveAdsName) return UserData().isRemovedAds();
    return std::nullopt;
}

void AdsManager::TestInterstitial() {
    // Forcing the request already skips the level and interval gates, but a VIP, a player without
    // ads or a build in review still gets `ShowNotTime`. The lowered level stays in the live
    // config for later requests.
    BackdateLastAd(180);
    GameConfig().setAdShowFromLevel(0);
    ShowInterstitial(PrintStatus("Test Interstitial: "), "default", "default", true);
}

void AdsManager::TestVideoReward() {
    BackdateLastAd(60);
    ShowVideoReward(PrintStatus("Test VideoReward: "), "default", "default");
}

}  // namespace Base::Ads
