#pragma once

#include "content/screens/Widgets.h"

namespace Base::Ads {
class AdsManager;
class AdsToast;
}  // namespace Base::Ads

namespace Content {

/// The ads settings, the loading pictures, and the template "AdsManager".
void RegisterAds();
/// Fills in a root that has not woken yet: the manager with its adapters, units and screens.
AdsManager& BuildAdsManager(SceneObject& root);

/// The loading screen, which is also the ad break and, without its picture, the notice about ads.
AdsToast& BuildAdsOverlay(Parent parent);
/// The switches and test requests of developer mode.
void BuildAdsDebugPanel(Parent parent);

}  // namespace Content
