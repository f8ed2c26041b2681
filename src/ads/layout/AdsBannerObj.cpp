/*
 * Keeps a banner-shaped rectangle in step with its parent. Each late update compares the parent's
 * size with the last one handled and, on a change, resizes the rectangle and hands the new height
 * to the ad settings.
 */
#include "ads/layout/AdsBannerObj.h"

#include "ads/AdsManager.h"
#include "engine/ui/Layout.h"

namespace Base::Ads {

void AdsBannerObj::Awake() {
    if (!aspectRatioFitter) aspectRatioFitter = GetComponent<AspectRatioFitter>();
    rectTransform = GetComponent<RectTransform>();
}

void AdsBannerObj::CheckRatio() {
    if (!parent && aspectRatioFitter) parent = rectTransform->parentRect();
    if (!parent || SqrLength(parent->size() - parentSizeDelta) < 1e-10f) return;

    parentSizeDelta = parent->size();
    // The shorter side counts, so a 1080 by 1920 parent gives a height of 158 in either
    // orientation.
    const float width = std::min(parentSizeDelta.x, parentSizeDelta.y);
    const float height = width / defaultAspectRatio;
    aspectRatio = width / defaultScreenWidth;
    rectTransform->setSizeDelta({width, height});
    AdsManager::SettingsAds().customSafeBannerArea = int(height);
    if (isDebug) {
        Log::Info("customSafeBannerArea Changed: {} aspectRatio: {}", int(height), FormatNumber(aspectRatio, "#0.000"));
    }
}

}  // namespace Base::Ads
