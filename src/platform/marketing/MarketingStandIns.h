#pragma once

#include "platform/marketing/Attribution.h"
#include "platform/marketing/Marketing.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// The service "attribution". Request: "conversion". Values: "conversionData", the object that it answers with, and
/// "installId".
class AttributionStandIn : public Attribution, StandIn {
public:
    AttributionStandIn();

    void WaitForTrackingAuthorization(int) override {}
    void SetDebug(bool) override {}
    void Initialize(const std::string&, const std::string&, std::optional<ConversionListener> listener) override;
    void Start() override;
    std::string InstallId() const override { return Value<std::string>("installId"); }
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    std::optional<ConversionListener> conversionListener;
};

/// The service "marketing". Told to "fail", its operations throw; without a network it takes events all the same.
class MarketingStandIn : public Marketing, StandIn {
public:
    MarketingStandIn() : StandIn({.name = "marketing"}) {}

    void Initialize(const Config& config) override;
    void TrackAdRevenue(const Values& values, const std::string& eventId) override;

private:
    void Send(std::string_view event, const Json& data) const;
};

}  // namespace Platform
