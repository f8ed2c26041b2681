#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdValue.h"

namespace Base::Ads {

/// Where a native ad came from, as the plugin's loaded message tells it.
struct AdResponseData {
    std::optional<std::string> responseId;
    std::optional<std::string> adSourceId;
    std::optional<std::string> adSourceName;
    std::optional<std::string> adapterClassName;
    std::optional<std::string> adSourceInstanceId;
    std::optional<std::string> adSourceInstanceName;

    /// Nothing for an empty message. Throws on one that is not a JSON object of texts.
    static std::optional<AdResponseData> Parse(const std::string& json);
    std::string ToString() const;
};

/// What a native ad earned, as the plugin's paid message tells it.
struct AdValueData {
    int64_t valueMicros = 0;
    int precision = 0;
    std::string currencyCode;

    /// Throws on a malformed message, or one whose numbers are not whole.
    static AdValueData Parse(const std::string& json);
    Platform::AdValue ToAdValue() const { return {valueMicros, Platform::AdValuePrecision(precision), currencyCode}; }
};

}  // namespace Base::Ads
