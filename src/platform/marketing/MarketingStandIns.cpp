#include "platform/marketing/MarketingStandIns.h"

namespace Platform {

AttributionStandIn::AttributionStandIn()
    : StandIn({.name = "attribution",
               .requests = {{"conversion", {}}},
               .values = {{"conversionData", Json::object({{"af_status", "Organic"}})}, {"installId", ""}}}) {}

void AttributionStandIn::Initialize(const std::string&, const std::string&,
                                    std::optional<ConversionListener> listener) {
    conversionListener = std::move(listener);
}

void AttributionStandIn::Start() {
    Record("start");
    // Without a listener the request is not made at all, so no scripted "conversion" outcome is
    // used up.
    if (!conversionListener) return;
    Answer("conversion", [this](const Outcome& outcome) {
        // The listener gets the bare outcome word as its error, such as "offline".
        if (!outcome.ok()) return conversionListener->onConversionDataFail(outcome.word);
        conversionListener->onConversionDataSuccess(Value("conversionData").dump());
    });
}

void AttributionStandIn::LogAdRevenue(const AdRevenue& revenue) {
    Json data = revenue.additionalValues;
    // Applied after the additional values, so these four fields win over additional ones of the
    // same name.
    data.update({{"monetization_network", revenue.monetizationNetwork},
                 {"mediation_network", int(revenue.mediationNetwork)},
                 {"currency", revenue.currency},
                 {"revenue", revenue.revenue}});
    Record("ad_revenue", data);
}

void MarketingStandIn::Initialize(const Config& config) {
    Send("initialize", {{"app_id", config.androidAppId}});
}

void MarketingStandIn::TrackAdRevenue(const Values& values, const std::string& eventId) {
    Json data{{"event_id", eventId}};
    // Each value keeps its own type: a number is logged as a number, not as text.
    for (const auto& [name, value] : values)
        data[name] = std::visit([](const auto& held) { return Json(held); }, value);
    Send("ad_revenue", data);
}

void MarketingStandIn::Send(std::string_view event, const Json& data) const {
    // Thrown before recording, so a failed operation leaves no event.
    if (mode() == "fail") throw std::runtime_error("The marketing service is not available");
    Record(event, data);
}

}  // namespace Platform
