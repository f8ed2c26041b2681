#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Enum.h"

namespace Platform {

enum class AdValuePrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
NAME_ENUM(AdValuePrecision, Unknown, Estimated, PublisherProvided, Precise)

/// What one impression earned.
struct AdValue {
    std::int64_t micros = 0;  ///< millionths of the currency unit
    AdValuePrecision precision = AdValuePrecision::Unknown;
    std::string currencyCode;
};

/// The advertiser network that filled a request.
struct AdSource {
    std::string id;
    std::string name;
    std::string instanceId;
    std::string instanceName;
};

/// Where a loaded ad came from.
struct AdResponseInfo {
    std::string responseId;
    std::optional<AdSource> loadedSource;
};

}  // namespace Platform
