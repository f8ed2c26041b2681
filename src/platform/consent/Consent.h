#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
NAME_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

/// Where a test device pretends to be.
enum class DebugGeography { Disabled, EEA, NotEEA, RegulatedUSState, Other };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

/// The consent service. It keeps the player's answers between runs and always calls back, on a later frame.
class Consent {
public:
    /// Gets the message of the error, if there was one.
    using Handler = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    virtual ConsentStatus status() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual void Update(const ConsentRequest& request, Handler onDone) = 0;
    virtual void ShowFormIfRequired(Handler onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Handler onDismissed) = 0;
    virtual void Reset() = 0;
};

}  // namespace Platform
