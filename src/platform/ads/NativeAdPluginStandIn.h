#pragma once

#include <map>

#include "platform/ads/NativeAdPlugin.h"
#include "platform/standin/StandIn.h"

namespace Platform {

/// Draws test ads for the native-ad plugin, as the service "nativeAds". Requests: "load", "show".
class NativeAdPluginStandIn : public NativeAdPlugin, NativeAdPlugin::Manager, StandIn {
public:
    NativeAdPluginStandIn() : StandIn({.name = "nativeAds", .requests = {{"load", {}}, {"show", {}}}}) {}

    Manager& getInstance(std::string_view) override { return *this; }
    std::shared_ptr<NativeAd> getOrCreateAdInstance(const std::string& placementName) override;
    void destroyAd(const std::string& placementName) override { placements.erase(placementName); }

private:
    class Placement;

    std::map<std::string, std::shared_ptr<NativeAd>> placements;
};

}  // namespace Platform
