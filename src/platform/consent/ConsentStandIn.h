#pragma once

#include "platform/consent/Consent.h"
#include "platform/standin/StandIn.h"
#include "platform/standin/StandInView.h"

namespace Platform {

/// Asks for consent on a test form, as the service "consent", and keeps the answer in the preferences.
///
/// Requests: "update"; "form" and "privacyOptions", which can be told to "accept" or "refuse" without the player.
/// Values: "required" (in this region), and "refusalForbidsAds", where a refusal otherwise leaves general ads allowed.
class ConsentStandIn : public Consent, StandIn {
public:
    ConsentStandIn();

    ConsentStatus status() const override;
    bool CanRequestAds() const override;
    void Update(const ConsentRequest& request, Handler onDone) override;
    void ShowFormIfRequired(Handler onDismissed) override;
    void ShowPrivacyOptionsForm(Handler onDismissed) override;
    void Reset() override;

private:
    void RequestForm(const std::string& request, Handler onDismissed);
    void ShowForm(const Handler& onDismissed);
    void Decide(bool accepted, const Handler& onDismissed);

    std::unique_ptr<StandInView> form;
};

}  // namespace Platform
