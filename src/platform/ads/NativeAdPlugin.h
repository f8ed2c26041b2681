#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Service.h"

namespace Platform {

/// A component that takes the messages which a plugin sends to its scene object by that object's name.
class PluginMessageReceiver {
public:
    virtual void OnPluginMessage(std::string_view message, const std::string& argument) = 0;

protected:
    ~PluginMessageReceiver() = default;
};

/// The plugin's ad of one placement. It answers with messages to the scene object named after the placement:
/// OnAdLoaded, OnAdFailedToLoad, OnAdFailedToShow, OnAdImpression, OnAdPaid, OnAdClicked, OnAdCanClose, OnAdDestroyed.
class NativeAd {
public:
    struct Request {
        std::string adUnitId;
        std::string layoutName;
        int aspectRatio = 0;
        int scaleType = 0;
        int showCloseButtonAfter = 0;    ///< seconds
        int enableCloseButtonAfter = 0;  ///< seconds
        int topOffset = 0;               ///< pixels
        bool supportMedia = false;
        bool developerMode = false;
    };

    virtual ~NativeAd() = default;

    virtual void loadAd(const Request& request) = 0;
    /// Pixels from the top left corner of the screen. The game keeps running behind the ad.
    virtual void showAd(int x, int y, int width, int height) = 0;
    virtual void destroyAd(bool removeView) = 0;
};

/// The native-ad plugin. The operations carry the names of the plugin's own methods.
class NativeAdPlugin {
public:
    /// The plugin's manager.
    class Manager {
    public:
        virtual ~Manager() = default;
        virtual std::shared_ptr<NativeAd> getOrCreateAdInstance(const std::string& placementName) = 0;
        virtual void destroyAd(const std::string& placementName) = 0;
    };

    virtual ~NativeAdPlugin() = default;

    /// Throws when the device has no plugin class of that name.
    virtual Manager& getInstance(std::string_view className) = 0;
};

}  // namespace Platform
