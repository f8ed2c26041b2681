/*
 * An abstract interface that sets up a marketing service with app ids for both mobile platforms,
 * then sends it ad revenue as named texts or whole numbers together with an event id.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/Service.h"

namespace Platform {

/// The marketing-events service. Its operations throw when they fail.
class Marketing {
public:
    struct Config {
        std::string iosAppId;
        std::string iosServiceAppId;
        std::string androidAppId;
        std::string androidServiceAppId;
    };
    using Values = std::map<std::string, std::variant<std::string, std::int64_t>>;

    virtual ~Marketing() = default;

    virtual void Initialize(const Config& config) = 0;
    virtual void TrackAdRevenue(const Values& values, const std::string& eventId) = 0;
};

}  // namespace Platform
