#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Enum.h"
#include "platform/Service.h"

namespace Platform {

enum class DependencyStatus { Available, Unavailable };
NAME_ENUM(DependencyStatus, Available, Unavailable)

/// The analytics service.
class Analytics {
public:
    struct Parameter {
        std::string name;
        std::variant<int64_t, double, std::string> value;
    };

    virtual ~Analytics() = default;

    /// Whether the device has what analytics, crash reports and remote settings need. May answer on any thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetCollectionEnabled(bool isOn) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual std::string DeviceId() const = 0;
};

class CrashReports {
public:
    virtual ~CrashReports() = default;
    virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace Platform
