#pragma once

// The ads subsystem without the start scene, and what a player would notice of it.

#include "ads/AdsManager.h"
#include "support/Screen.h"
#include "support/Screens.h"
#include "support/Services.h"

namespace Testing {

/// Starts analytics and the remote settings, and waits until they are up.
void StartAnalytics();
/// Loads the save and creates the manager with a consent gate that has no panel. Nothing is started.
AdsManager& CreateAds();
/// The same, then settles consent as the script says, starts the networks, and waits for their first loads. A consent
/// form that does come up is accepted.
AdsManager& StartAds();

/// A free ride on a screen of that shape, as a player who has not paid to remove the ads sees it, with the banner up.
void RideWithTheBannerAt(const ScreenShape& shape);

/// Waits until the full-screen ad can be closed, with its reward if it has one, and closes it.
void WatchAdToTheEnd();
bool IsAdBreakUp();
/// Whether the stand-ins' view of that name is in sight: "FullScreenAd", "NativeAd", "BannerAd" or "RectangleAd".
bool IsInSight(std::string_view view);
/// Where a view's picture is, in pixels from the lower left corner.
Rect ScreenRectOf(std::string_view view);
/// The unit ids that have been requested for one of the stand-in's formats, oldest first.
std::vector<std::string> RequestedUnits(std::string_view format);

/// Writes down each answer as "Status Format".
class AdAnswers {
public:
    AdCallback callback() const {
        return [list = heard](AdEvent status, AdType type) { list->push_back(fmt::format("{} {}", status, type)); };
    }
    const std::vector<std::string>& all() const { return *heard; }

private:
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace Testing
