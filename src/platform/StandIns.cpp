#include "platform/StandIns.h"

#include "engine/base/InputError.h"
#include "engine/storage/Files.h"
#include "engine/storage/OutsideJson.h"
#include "platform/NetworkStandIn.h"
#include "platform/ads/MobileAdsStandIn.h"
#include "platform/ads/NativeAdPluginStandIn.h"
#include "platform/consent/ConsentStandIn.h"
#include "platform/device/VibratorStandIn.h"
#include "platform/marketing/MarketingStandIns.h"
#include "platform/remote/RemoteConfigStandIn.h"
#include "platform/reporting/AnalyticsStandIn.h"
#include "platform/standin/EventLog.h"
#include "platform/store/StoreStandIn.h"
#include "platform/updates/UpdateStandIns.h"

namespace Platform {
namespace {

void InstallServices() {
    Install<Network>(std::make_unique<NetworkStandIn>());
    Install<Analytics>(std::make_unique<AnalyticsStandIn>());
    Install<CrashReports>(std::make_unique<CrashReportsStandIn>());
    Install<RemoteConfig>(std::make_unique<RemoteConfigStandIn>());
    Install<MobileAds>(std::make_unique<MobileAdsStandIn>());
    Install<NativeAdPlugin>(std::make_unique<NativeAdPluginStandIn>());
    Install<Consent>(std::make_unique<ConsentStandIn>());
    Install<Attribution>(std::make_unique<AttributionStandIn>());
    Install<Marketing>(std::make_unique<MarketingStandIn>());
    Install<AppUpdates>(std::make_unique<AppUpdatesStandIn>());
    Install<Reviews>(std::make_unique<ReviewsStandIn>());
    Install<Store>(std::make_unique<StoreStandIn>());
    Install<Vibrator>(std::make_unique<VibratorStandIn>());
}

// Rethrows a parse error as an InputError with the source in front, as in "services.json: ...", so
// both entry points report bad scripts in one form.
Json ParseScript(std::string_view json, std::string_view source) {
    try {
        return Engine::ParseOutsideJson(json);
    } catch (const Engine::OutsideJsonError& error) {
        throw Engine::InputError(fmt::format("{}: {}", source, error.what()));
    }
}

}  // namespace

void InstallStandIns(const std::filesystem::path& servicesFile) {
    std::optional<Json> script;
    // Reading and parsing come before InstallServices, so an unreadable or malformed file throws
    // while the installed services are still untouched. An empty path leaves `script` without a
    // value, and ScriptAll is then skipped.
    if (!servicesFile.empty()) script = ParseScript(Engine::Files::ReadInput(servicesFile), servicesFile.string());
    InstallServices();
    if (script) StandIn::ScriptAll(*script, servicesFile.string());
    // Only once the script has been taken, so that a rejected one leaves the last run's events, or no folder at all.
    EventLog::Open();
}

void ScriptStandIns(std::string_view json, std::string_view source) {
    StandIn::ScriptAll(ParseScript(json, source), source);
}

}  // namespace Platform
