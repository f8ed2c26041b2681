/*
 * Runs the consent check that decides whether ads may be requested. IECheck settles the tracking
 * permission first, then asks the consent service for an update and waits. OnConsentUpdated either
 * ends the check or shows the form, and then OnFormDismissed ends it. The callbacks and the
 * waiting routine meet in `isChecking`, while `HasError` carries a failure over to CanRequestAds.
 */
#include "services/UMP.h"

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "core/analytics/FirebaseManager.h"
#include "core/ui/UIToast.h"
#include "engine/host/App.h"
#include "engine/ui/Button.h"
#include "services/ATTHelper.h"

namespace Game {
namespace {

using Platform::ConsentStatus;

constexpr float NoticeTime = 3.f;  ///< seconds

Platform::Consent& Service() {
    return Platform::Get<Platform::Consent>();
}

std::string StatusName() {
    return EnumName(Service().status());
}

/// How the log lines of a check begin.
std::string Prefix() {
    return UMP::TAG + ToUpper(StatusName());
}

EventParameters Circumstances() {
    return {{"internet", AdsManager::InternetStatus()}, {"status", StatusName()}};
}

/// A consent service that fails must not cost the game its ads.
void NoteFailure(std::string_view eventName, const std::string& message) {
    Log::Error("{} --> {}", Prefix(), message);
    EventParameters parameters = Circumstances();
    // The message goes in front of the circumstances, which makes it the first parameter of the
    // event.
    parameters.insert(parameters.begin(), {"errordescription", message});
    FirebaseManager::LogEvent(eventName, parameters);
    // Nothing here sets this back to false, so one failure keeps CanRequestAds true for the rest
    // of the run.
    UMP::HasError = true;
}

}  // namespace

void UMP::Awake() {
    instance = this;
    // `instance` is already set by now, so a component without a panel can still run checks.
    if (!content) return;
    content->SetActive(false);
    privacyPolicyButton->onClick.Subscribe(this, OpenPrivacy);
    continueButton->onClick.Subscribe(this, [this] {
        // This change of status is what ends the wait in AskTrackingPermission.
        ATTHelper::SetStatus(ATTStatus::AUTHORIZED);
        content->SetActive(false);
    });
}

bool UMP::CanRequestAds() {
    return Service().CanRequestAds() || HasError;
}

Routine UMP::IECheck(bool reset) {
    if (!instance) throw std::runtime_error(std::string(TAG) + " NULL");
    if (ATTHelper::Status() == ATTStatus::DENIED) {
        HasError = true;
        co_return Log::Error("{}ATT DENIED --> RETURN", std::string(TAG));
    }
    co_await instance->AskTrackingPermission();
    // The exchange tests and takes the flag in one step. A second check leaves here without
    // clearing the flag, which belongs to the check under way.
    if (std::exchange(isChecking, true)) co_return Log::Error(Prefix() + " CHECKING --> RETURN");

    // Comes after the flag is taken, so a check that is turned away drops no answers.
    if (reset) ResetConsentInformation();
    FirebaseManager::LogEvent(reset ? "ump_check_again" : "ump_check");
    Log::Info(Prefix() + " --> UPDATE");
    // The flag must be set before this call: even a callback that ran at once would then clear it
    // and let the wait below end.
    Service().Update({.debugGeography = instance->debugGeography, .testDeviceIds = instance->testDeviceIds},
                     OnConsentUpdated);
    Log::Info(Prefix() + " --> WAIT!");
    // The status alone can end the wait too, so an answer obtained earlier may let the routine go
    // on before the callback has cleared the flag.
    co_await Until([] {
        const ConsentStatus status = Service().status();
        return !isChecking || status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
    });

    FirebaseManager::LogEvent("ump_status_" + StatusName());
    FirebaseManager::LogEvent("ump_can_request_" + ToText(CanRequestAds()), Circumstances());
    Log::Info(Prefix());
}

Routine UMP::AskTrackingPermission() {
    const bool asks = content && ATTHelper::Status() == ATTStatus::NOT_DETERMINED;
    if (content) content->SetActive(asks);
    // Without a panel there is nothing the player could answer, so the status is settled here and
    // the wait below cannot hang. DENIED does not get this far, as IECheck has returned by then.
    if (!asks) co_return ATTHelper::SetStatus(ATTStatus::AUTHORIZED);
    co_await Until([] { return ATTHelper::Status() != ATTStatus::NOT_DETERMINED; });
}

void UMP::OnConsentUpdated(const std::optional<std::string>& error) {
    // On this path `isChecking` stays true, as the check is not over until the form is dismissed.
    if (!error && !CanRequestAds()) {
        Log::Info(Prefix() + " --> LOAD AND SHOW ConsentForm If Required");
        FirebaseManager::LogEvent("ump_loadshow");
        return Service().ShowFormIfRequired(OnFormDismissed);
    }
    isChecking = false;
    if (error) return NoteFailure("ump_update_error_" + StatusName(), *error);
    Log::Info(TAG + ("Update " + ToUpper(StatusName())) + " -- Consent has already been gathered or not required");
    FirebaseManager::LogEvent("ump_update_success_" + StatusName());
}

void UMP::OnFormDismissed(const std::optional<std::string>& error) {
    // Cleared with or without an error, or IECheck could wait for ever. A dismissal without an
    // error does not mean consent: CanRequestAds still asks the service.
    isChecking = false;
    if (error) return NoteFailure("ump_loadshow_error", *error);
    Log::Info(Prefix() + " --> LOAD AND SHOW SUCCESS");
    FirebaseManager::LogEvent("ump_loadshow_success");
}

void UMP::ShowPrivacyOptionsForm() {
    const std::string showing = std::string(TAG) + "Showing privacy options form";
    Log::Info(showing + "...");
    FirebaseManager::LogEvent("ump_option_show");
    // The callback holds its own copy of the text, as it may run after this function has returned.
    Service().ShowPrivacyOptionsForm([showing](const std::optional<std::string>& error) {
        if (!error) {
            Log::Info(showing + " - SUCCESS");
            return FirebaseManager::LogEvent("ump_option_show_success");
        }
        Log::Error("{} - ERROR {}", showing, *error);
        UIToast::ShowLoading("ERROR: " + *error, NoticeTime);
        FirebaseManager::LogEvent("ump_option_show_error", {{"error", *error}});
    });
}

void UMP::ResetConsentInformation() {
    AdsToast::ShowNotice("Ooop...! \"We\" want asks for your consent to improve the best experience!", NoticeTime);
    FirebaseManager::LogEvent("ump_reset");
    Service().Reset();
}

void UMP::OpenPrivacy() {
    const bool onAndroid = App::operatingSystem == App::OperatingSystem::Android;
    App::OpenUrl(onAndroid ? SettingsAds().urlPrivacyPolicyANDROID : SettingsAds().urlPrivacyPolicyIOS);
}

AdsSettings& UMP::SettingsAds() {
    // Loaded at first use and kept, unless SetSettingsAds has supplied settings before. If Require
    // throws, the pointer stays empty and the next call tries again.
    if (!settingsAds) settingsAds = AdsSettings::Require();
    return *settingsAds;
}

}  // namespace Game
