/*
 * Starts the marketing service with the app ids held by the component and turns one ad's earnings
 * into one revenue event made of named values. LogRevenue gathers the unit, the format, the price
 * and the source, then hands them over in a single call. Only the start reads `instance`, so a
 * component must have been through Awake before IEStartSDK runs, while reporting needs none. The
 * two entry points share no other state.
 */
#include "services/TikTokHelper.h"

#include "core/debug/DebugMode.h"
#include "core/util/StringExtend.h"
#include "engine/host/App.h"
#include "platform/marketing/Marketing.h"

namespace Game {
namespace {

using Platform::AdSource;
using Platform::Marketing;

// InterOpen and NativeInter are reported under the same label as Inter, so the service cannot tell
// the three apart. A type without a case of its own gets a label made from its enum name, with
// underscores turned into spaces.
std::string FormatName(AdType type) {
    switch (type) {
        case AdType::Inter:
        case AdType::InterOpen:
        case AdType::NativeInter: return "interstitial";
        case AdType::Reward: return "rewarded";
        case AdType::AppOpen: return "app open ad";
        case AdType::RewardInter: return "rewarded interstitial";
        default: return ReplaceAll(StringExtend::RegexToId(EnumName(type)), "_", " ");
    }
}

AdSource SourceOf(const TikTokHelper::ResponseData& response) {
    // get_if gives null when the variant holds another alternative, so at most one of the two
    // branches applies. An answer without a response id does not count as a source.
    const auto* info = std::get_if<Platform::AdResponseInfo>(&response);
    if (info && !info->responseId.empty() && info->loadedSource) return *info->loadedSource;
    const auto* native = std::get_if<AdResponseData>(&response);
    // A missing id is treated like an empty one. Once the id is there, a missing field becomes an
    // empty string and not "unknown".
    if (native && !native->responseId.value_or("").empty()) {
        return {native->adSourceId.value_or(""), native->adSourceName.value_or(""),
                native->adSourceInstanceId.value_or(""), native->adSourceInstanceName.value_or("")};
    }
    return {"unknown", "unknown", "unknown", "unknown"};
}

}  // namespace

Routine TikTokHelper::IEStartSDK() {
    try {
        Platform::Get<Marketing>().Initialize({.iosServiceAppId = instance->iosTikTokAppId,
                                               .androidAppId = App::identifier,
                                               .androidServiceAppId = instance->androidTikTokAppId});
        Log::Info("{}InitializeSdk {} {}", TAG, instance->iosTikTokAppId, instance->androidTikTokAppId);
    } catch (const std::exception& error) {
        // A failed start ends here in the log, so the routine still finishes normally for whoever
        // waits on it.
        Log::Error("{}{}", TAG, error.what());
    }
    co_await NextFrame();
}

void TikTokHelper::LogRevenue(AdType adtype, const std::string& adUnitId,
                              const std::optional<Platform::AdValue>& adValue, const ResponseData& responseData) {
    Marketing::Values values{
        {"device_ad_mediation_platform", "admob_sdk"}, {"ad_unit_id", adUnitId}, {"ad_format", FormatName(adtype)}};
    // Without a price the three keys are left out altogether, so an unknown amount is not mistaken
    // for zero.
    if (adValue) {
        values["value"] = adValue->micros;
        values["precision"] = EnumName(adValue->precision);
        values["currency_code"] = adValue->currencyCode;
    }
    // With monostate the source keys are absent, whereas a response that names no source sends
    // them as "unknown".
    if (!std::holds_alternative<std::monostate>(responseData)) {
        const AdSource source = SourceOf(responseData);
        values["ad_source_id"] = source.id;
        values["ad_source_name"] = source.name;
        values["ad_source_instance_id"] = source.instanceId;
        values["ad_source_instance_name"] = source.instanceName;
    }
    try {
        Platform::Get<Marketing>().TrackAdRevenue(values, "EVENT_ID");
        if (DebugMode::IsOn()) Log::Info("{}LogRevenue {}", TAG, adUnitId);
    } catch (const std::exception& error) {
        Log::Error("{}{}", TAG, error.what());
    }
}

}  // namespace Game
