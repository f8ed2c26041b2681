/*
 * Starts the attribution service and turns its answer about the install into the player's
 * non-organic mark. That answer and the saved game can arrive in either order, so the mark waits
 * in pendingMark, and both arrivals call MarkPlayer, which acts once the two are there. IEStartSDK
 * is static and works through the instance that Awake sets, so Awake must have run first. UserId
 * stands apart and settles on one stored id.
 */
#include "services/AppsFlyerHelper.h"

#include <nlohmann/json.hpp>
#include <random>

#include "ads/AdsManager.h"
#include "core/debug/DebugMode.h"
#include "data/DataManager.h"
#include "engine/storage/Preferences.h"
#include "platform/marketing/Attribution.h"

namespace Game {
namespace {

using Platform::Attribution;

constexpr int TrackingPromptTime = 60;  ///< seconds

// Parsing runs without exceptions: malformed text gives a discarded value, which is no object, so
// the answer is false. The same goes for a missing af_status.
bool IsOrganic(const std::string& conversionData) {
    const auto data = nlohmann::json::parse(conversionData, nullptr, false);
    return data.is_object() && data.contains("af_status") && data["af_status"] == "Organic";
}

/// Not from the game's stream: two installs with one seed must still differ.
std::string NewGuid() {
    // Each word has 16 random bits. The third group is a fixed 4 and 12 bits; the fourth keeps 14
    // bits under the leading bits 10, so 0xFFFF becomes 0x3FFF and then 0xBFFF. This is the layout
    // of a version 4 UUID.
    std::random_device source;
    const auto word = [&source] { return source() & 0xFFFF; };
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", word(), word(), word(), word() >> 4,
                       word() >> 2 | 0x8000, word(), word(), word());
}

}  // namespace

void AppsFlyerHelper::Awake() {
    instance = this;
    DataManager::OnLoaded.Subscribe(this, &AppsFlyerHelper::MarkPlayer);
}

void AppsFlyerHelper::Start() {
    Platform::Get<Attribution>().WaitForTrackingAuthorization(TrackingPromptTime);
}

Routine AppsFlyerHelper::IEStartSDK() {
    if (!instance) co_return;
    const Attribution::ConversionListener listener{
        .onConversionDataSuccess = Guarded(instance, [](const auto& data) { instance->onConversionDataSuccess(data); }),
        .onConversionDataFail = onConversionDataFail,
        .onAppOpenAttribution = onAppOpenAttribution,
        .onAppOpenAttributionFailure = onAppOpenAttributionFailure};

    Attribution& service = Platform::Get<Attribution>();
    service.SetDebug(DebugMode::IsOn());
    // With getConversionData off, no listener is passed at all, and the player's mark stays as it
    // was saved.
    service.Initialize(devKey(), appID(), instance->getConversionData ? std::optional(listener) : std::nullopt);
    service.Start();
    if (DebugMode::IsOn()) Log::Info("[AppsFlyer] Started, appID: {}", appID());
    co_await Seconds(0.25f);
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& conversionData) {
    if (conversionData.empty()) return;
    pendingMark = !IsOrganic(conversionData);
    Log::Info("[AppsFlyer] isNonOrganic: {}onConversionDataSuccess: {}", ToText(*pendingMark), conversionData);
    MarkPlayer();
}

void AppsFlyerHelper::MarkPlayer() {
    // The exchange empties pendingMark as it is read, so each answer is written to the save once,
    // and a later load does not repeat it.
    if (pendingMark && DataManager::UserData) DataManager::UserData->setIsNonOrganic(*std::exchange(pendingMark, {}));
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
    if (DebugMode::IsOn()) Log::Error("[AppsFlyer] onConversionDataFail: {}", error);
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& attributionData) {
    if (DebugMode::IsOn()) Log::Info("[AppsFlyer] onAppOpenAttribution {}", attributionData);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
    if (DebugMode::IsOn()) Log::Error("[AppsFlyer] onAppOpenAttributionFailure: {}", error);
}

// The first id found is stored and wins from then on, even if the service could offer another one
// later. The random id is used only when the service has none.
std::string AppsFlyerHelper::UserId() {
    std::string userId = Preferences::GetString("UserId");
    if (!userId.empty()) return userId;
    userId = Platform::Get<Attribution>().InstallId();
    Log::Info("[AppsFlyer] userId: {}", userId);
    if (userId.empty()) {
        userId = NewGuid();
        Log::Warning("[AppsFlyer] Created Guid userId: {}", userId);
    }
    Preferences::SetString("UserId", userId);
    Preferences::Save();
    return userId;
}

const std::string& AppsFlyerHelper::devKey() {
    return AdsManager::SettingsAds().AppsFlyerDevKey;
}

const std::string& AppsFlyerHelper::appID() {
    return AdsManager::SettingsAds().AppleAppId;
}

}  // namespace Game
