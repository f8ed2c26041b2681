/*
 * Imitates a consent service on the device, with the status and the player's answer kept in the
 * preferences and read back at each question, so nothing is cached here. An update settles whether
 * consent is required, and a form then turns that into an answer. Both kinds of form take the same
 * path: a request, a reply from the script or the network state, then either a visible form or a
 * scripted answer, and at the end one step that stores, records and calls back.
 */
#include "platform/consent/ConsentStandIn.h"

#include "engine/storage/Preferences.h"

namespace Platform {
namespace {

using namespace Engine;

// The status is saved as the number of its enumerator, so renumbering ConsentStatus would change
// the meaning of preferences already saved.
constexpr char StatusKey[] = "consentService.status";
constexpr char AcceptedKey[] = "consentService.accepted";

// Writes both keys each time, so storing a status without an answer also clears an earlier
// acceptance.
void Store(ConsentStatus status, bool accepted = false) {
    Preferences::SetInt(StatusKey, int(status));
    Preferences::SetInt(AcceptedKey, accepted);
    Preferences::Save();
}

std::string ErrorOf(const Outcome& outcome) {
    return outcome == "offline" ? "No network connection" : "The consent service is not available";
}

}  // namespace

ConsentStandIn::ConsentStandIn()
    : StandIn({.name = "consent",
               .requests = {{"update", {}}, {"form", {"accept", "refuse"}}, {"privacyOptions", {"accept", "refuse"}}},
               .values = {{"required", true}, {"refusalForbidsAds", false}}}) {}

ConsentStatus ConsentStandIn::status() const {
    return ConsentStatus(Preferences::GetInt(StatusKey));
}

bool ConsentStandIn::CanRequestAds() const {
    // Without an answer only NotRequired allows ads; Unknown and Required do not.
    if (status() != ConsentStatus::Obtained) return status() == ConsentStatus::NotRequired;
    // A refusal stores 0, and then the script decides: with "refusalForbidsAds" false ads are
    // still allowed, with true they are not.
    return Preferences::GetInt(AcceptedKey) != 0 || !Value<bool>("refusalForbidsAds");
}

void ConsentStandIn::Update(const ConsentRequest& request, Handler onDone) {
    // The geography is copied because the reply runs after this call has returned, when the
    // request may be gone.
    AlwaysAnswer("update", [this, geography = request.debugGeography, onDone](const Outcome& outcome) {
        if (outcome.failed()) return onDone(ErrorOf(outcome));
        // The scripted value counts only while no geography is set. EEA requires consent, and the
        // other settings, RegulatedUSState among them, do not.
        const bool required =
            geography == DebugGeography::Disabled ? Value<bool>("required") : geography == DebugGeography::EEA;
        // An answer already given outlives later updates; any other status is decided anew.
        if (status() != ConsentStatus::Obtained) Store(required ? ConsentStatus::Required : ConsentStatus::NotRequired);
        onDone(std::nullopt);
    });
}

void ConsentStandIn::ShowFormIfRequired(Handler onDismissed) {
    if (status() == ConsentStatus::Required) return RequestForm("form", std::move(onDismissed));
    // With nothing to ask, which includes a status still Unknown, the handler is called without an
    // error, and through the clock so that it too runs on a later frame.
    ServiceClock::Later(this, 0.f, [onDismissed] { onDismissed(std::nullopt); });
}

void ConsentStandIn::ShowPrivacyOptionsForm(Handler onDismissed) {
    RequestForm("privacyOptions", std::move(onDismissed));
}

void ConsentStandIn::Reset() {
    Store(ConsentStatus::Unknown);
}

void ConsentStandIn::RequestForm(const std::string& request, Handler onDismissed) {
    AlwaysAnswer(request, [this, onDismissed](const Outcome& outcome) {
        if (outcome.failed()) return onDismissed(ErrorOf(outcome));
        // Checked when the reply arrives, not when the form is asked for: of two requests made
        // together, the first shows its form and the second gets this error.
        if (form) return onDismissed("A form is already showing");
        if (outcome.ok()) return ShowForm(onDismissed);
        // "accept" accepts; any other word that gets this far counts as a refusal.
        Decide(outcome == "accept", onDismissed);
    });
}

void ConsentStandIn::ShowForm(const Handler& onDismissed) {
    using namespace SystemLook;
    form = std::make_unique<StandInView>("ConsentForm", StandInView::Layer::Dialog);
    Image& sheet = AddSheet(form->root(), "verified_user", "Your privacy choices",
                            "This game is free because it shows ads. May its ad partners use data from this device to "
                            "pick ads for you?\nYou can change your mind in the settings at any time.",
                            "Test form: your answer stays on this device.");
    const auto bind = [&](Button& button, bool accepted) {
        button.onClick.Subscribe(*form, [this, accepted, onDismissed] {
            form.reset();
            Decide(accepted, onDismissed);
        });
    };
    bind(
        AddPill(sheet, "RefuseConsent", At(Align::Bottom, {-215.f, 72.f}, {400.f, 96.f}), "Do not consent", Wash, Tint),
        false);
    bind(AddPill(sheet, "GiveConsent", At(Align::Bottom, {215.f, 72.f}, {400.f, 96.f}), "Consent"), true);
    form->SetVisible(true);
}

void ConsentStandIn::Decide(bool accepted, const Handler& onDismissed) {
    // Stored before the handler runs, so that a handler asking for the status or for CanRequestAds
    // sees the new answer.
    Store(ConsentStatus::Obtained, accepted);
    Record("answer", {{"accepted", accepted}});
    onDismissed(std::nullopt);
}

}  // namespace Platform
