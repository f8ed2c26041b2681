#pragma once

#include "ads/AdTypes.h"
#include "core/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Base::Ads {

/// A rectangle that pulls its top or bottom anchor in to stay clear of the banner.
class AdsBannerArea : public Component {
public:
    Ref<RectTransform> rectTransform;  ///< its own when unset

    /// `newAnchor` is the banner's height as a share of the UI root's.
    void SetArea(float newAnchor, BannerPos bannerPos);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // As laid out, so that repeated calls never add up.
    Vec2 anchorMin;
    Vec2 anchorMax;
};

/// A rectangle whose offsets, as laid out, keep room for the banner; it drops them for players who see no ads.
class AdsBannerAreaCustom : public Component {
public:
    Ref<RectTransform> rectTransform;  ///< its own when unset

    /// For whoever changes the layout after the object has woken.
    void StoreOffsets();

private:
    void Awake() override;
    void OnEnable() override;

    void Refresh();

    Vec2 offsetMin;
    Vec2 offsetMax;
};

}  // namespace Base::Ads
