#pragma once

#include "core/Prelude.h"

namespace Engine {
class AspectRatioFitter;
class RectTransform;
}  // namespace Engine

namespace Base::Ads {

/// Sits where the banner shows and sizes itself like one. Its height is what the banner areas keep free.
class AdsBannerObj : public Component {
public:
    Ref<AspectRatioFitter> aspectRatioFitter;  ///< its own when unset
    Ref<RectTransform> parent;                 ///< what it sizes itself from; the object above when unset
    float defaultScreenWidth = 480.f;          ///< canvas units
    float defaultAspectRatio = 6.8f;           ///< the banner's width over its height
    bool isDebug = false;

    void SetActive(bool active) { object().SetActive(active); }
    void CheckRatio();

private:
    void Awake() override;
    void LateUpdate() override { CheckRatio(); }

    Ref<RectTransform> rectTransform;
    float aspectRatio = 6.8f;
    Vec2 parentSizeDelta;
};

}  // namespace Base::Ads
