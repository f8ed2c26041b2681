#pragma once

#include "platform/reporting/Analytics.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// Records each event under its own name with its parameters as data, and each user property as "user_property".
class AnalyticsStandIn : public Analytics, StandIn {
public:
    AnalyticsStandIn()
        : StandIn({.name = "analytics", .requests = {{"dependencies", {}}}, .values = {{"deviceId", "local-device"}}}) {
    }

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        // The check is made on the device, so it needs no network.
        Answer("dependencies", [answer](const Outcome& outcome) {
            answer(outcome == "fail" ? DependencyStatus::Unavailable : DependencyStatus::Available);
        });
    }

    void SetCollectionEnabled(bool isOn) override { isCollecting = isOn; }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        Json data = Json::object();
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { data[parameter.name] = value; }, parameter.value);
        if (isCollecting) Record(name, data);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        if (isCollecting) Record("user_property", {{"name", name}, {"value", value}});
    }

    std::string DeviceId() const override { return Value<std::string>("deviceId"); }

private:
    bool isCollecting = false;
};

class CrashReportsStandIn : public CrashReports, StandIn {
public:
    CrashReportsStandIn() : StandIn({.name = "crashes"}) {}

    void LogException(const std::exception& exception) override {
        Record("exception", {{"message", exception.what()}});
    }
};

}  // namespace Platform
