#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "platform/Service.h"
#include "platform/ads/AdValue.h"

namespace Platform {

struct AdError {
    std::string message;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

enum class FullScreenFormat { Rewarded, Interstitial, RewardedInterstitial, AppOpen };

/// A loaded ad that covers the screen, good for one show. Dropping the last pointer to it destroys it.
class FullScreenAd {
public:
    /// A show reports opened, impression, paid, the reward if it is earned, then closed; or failed alone.
    struct Listener {
        std::function<void()> onOpened;
        std::function<void()> onImpression;
        std::function<void(const AdValue&)> onPaid;
        std::function<void(const AdReward&)> onRewardEarned;
        std::function<void()> onClosed;
        std::function<void(const AdError&)> onFailed;
    };

    virtual ~FullScreenAd() = default;

    /// False once it has been shown or has expired.
    virtual bool CanShow() const = 0;
    /// The game is suspended for as long as the ad is up.
    virtual void Show(Listener listener) = 0;
    virtual AdResponseInfo responseInfo() const = 0;
};

enum class AdViewSize {
    Banner,           ///< 320 x 50 density units
    AdaptiveBanner,   ///< the screen's full width, at a height that the service picks
    MediumRectangle,  ///< 300 x 250 density units
};

enum class AdViewAnchor { Top, Bottom, Center };

/// A banner or rectangle above all of the game's UI. It appears by itself once loaded, unless it was hidden, and
/// refreshes while visible. Dropping the last pointer to it destroys it; nothing is reported after that.
class AdView {
public:
    struct Listener {
        std::function<void()> onLoaded;
        std::function<void(const AdError&)> onLoadFailed;
        std::function<void()> onClicked;
        std::function<void(const AdValue&)> onPaid;
    };
    using Extras = std::map<std::string, std::string>;

    virtual ~AdView() = default;

    virtual void Load(Listener listener, const Extras& extras = {}) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetAnchor(AdViewAnchor anchor) = 0;
    /// Density units from the screen's top left corner to the view's.
    virtual void SetPosition(int x, int y) = 0;
    virtual float WidthInPixels() const = 0;
    virtual float HeightInPixels() const = 0;
    virtual AdResponseInfo responseInfo() const = 0;
};

/// The mobile ads service. Every answer comes on a later frame.
class MobileAds {
public:
    struct Options {
        bool raiseEventsOnMainThread = false;
        bool pauseAppBehindAdsOnIos = false;
    };
    /// The state ("Ready", "NotReady") of each advertiser network's adapter, by name.
    using AdapterStates = std::map<std::string, std::string>;
    /// Gets either an ad or an error.
    using LoadHandler = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<AdError>&)>;

    virtual ~MobileAds() = default;

    /// Always completes; without states, the service could not start.
    virtual void Initialize(Options options, std::function<void(const std::optional<AdapterStates>&)> onDone) = 0;
    virtual void Load(FullScreenFormat format, const std::string& unitId, LoadHandler onAnswer) = 0;
    virtual std::shared_ptr<AdView> CreateView(const std::string& unitId, AdViewSize size, AdViewAnchor anchor) = 0;

    /// Screen pixels in one density unit.
    virtual float DeviceScale() const = 0;
    /// Width of the screen's safe area in density units.
    virtual float DeviceSafeWidth() const = 0;

    /// The player left the app (false) or came back to it (true). Not raised at launch, nor around the service's own
    /// ads.
    Engine::Event<bool> OnForegroundChanged;
};

}  // namespace Platform
