/*
 * Turns the JSON of the plugin's loaded and paid messages into plain records. Texts of the loaded
 * message may be absent, while the amounts of the paid one have to be whole numbers. What does not
 * fit leaves as an exception, for the caller to catch.
 */
#include "ads/native/PluginRecords.h"

#include <nlohmann/json.hpp>

#include "engine/storage/OutsideJson.h"

namespace Base::Ads {

std::optional<AdResponseData> AdResponseData::Parse(const std::string& json) {
    if (json.empty()) return std::nullopt;
    const auto parsed = Engine::ParseOutsideJson(json);
    if (parsed.is_null()) return std::nullopt;
    const auto text = [&parsed](const char* key) -> std::optional<std::string> {
        // A missing key and an explicit null both give no value. A member of another type, such as
        // a number, makes the get below throw.
        const nlohmann::json member = parsed.value(key, nlohmann::json());
        if (member.is_null()) return std::nullopt;
        return member.get<std::string>();
    };
    return AdResponseData{text("responseId"),       text("adSourceId"),         text("adSourceName"),
                          text("adapterClassName"), text("adSourceInstanceId"), text("adSourceInstanceName")};
}

std::string AdResponseData::ToString() const {
    const auto text = [](const std::optional<std::string>& member) { return member.value_or("N/A"); };
    return fmt::format(
        "responseId: {}, adSourceId: {}, adSourceName: {}, adapter: {}, adSourceInstanceId: {}, adSourceInstanceName: "
        "{}",
        text(responseId), text(adSourceId), text(adSourceName), text(adapterClassName), text(adSourceInstanceId),
        text(adSourceInstanceName));
}

AdValueData AdValueData::Parse(const std::string& json) {
    const auto parsed = Engine::ParseOutsideJson(json);
    // A number with a fraction, or one beyond 64 bits, has no whole value to take.
    const auto whole = [&parsed](const char* key) {
        // A missing key counts as 0, but an explicit null fails the check below. So does
        // 2500000.0, which parses as a floating-point number, where 2500000 passes.
        const nlohmann::json member = parsed.value(key, nlohmann::json(0));
        if (!member.is_number_integer()) throw std::invalid_argument(fmt::format("{} is not a whole number", key));
        return member.get<int64_t>();
    };
    return {whole("valueMicros"), int(whole("precision")), parsed.value("currencyCode", "")};
}

}  // namespace Base::Ads
