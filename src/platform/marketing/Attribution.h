#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/Service.h"

namespace Platform {

/// The attribution service's codes for the mediation that served an ad.
enum class MediationNetwork { Admob = 1 };

struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::Admob;
    std::string currency;
    double revenue = 0.0;  ///< currency units
    std::map<std::string, std::string> additionalValues;
};

/// The install-attribution service: which campaign, if any, brought this player.
class Attribution {
public:
    /// Data comes as the text of a JSON object.
    struct ConversionListener {
        std::function<void(const std::string& data)> onConversionDataSuccess;
        std::function<void(const std::string& error)> onConversionDataFail;
        std::function<void(const std::string& data)> onAppOpenAttribution;
        std::function<void(const std::string& error)> onAppOpenAttributionFailure;
    };

    virtual ~Attribution() = default;

    /// Holds data back for up to `timeOut` seconds while the system asks the player about tracking.
    virtual void WaitForTrackingAuthorization(int timeOut) = 0;
    virtual void SetDebug(bool isOn) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& storeAppId,
                            std::optional<ConversionListener> listener) = 0;
    virtual void Start() = 0;
    /// The service's own id for this install; empty when it has none.
    virtual std::string InstallId() const = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Platform
