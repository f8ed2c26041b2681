#pragma once

#include "ads/units/AdUnit.h"

namespace Engine {
class AspectRatioFitter;
class BoxCollider;
class Image;
class RectTransform;
struct Sprite;
class Text;
}  // namespace Engine

namespace Base::Ads {

/// The parts, settings and click counters of a native ad laid out inside a screen. It loads nothing: native ads are
/// drawn by the plugin behind `KestroAd`.
class AdmobNativeUI : public AdUnit {
public:
    std::string TAG = "ADMOB NATIVE ";
    std::vector<std::string> _adUnitIdAndroidList;
    std::vector<std::string> _adUnitIdIPhoneList;
    int showSuccessToSwitch = 3;  ///< shows of one unit before the next
    bool isDebug = false;
    bool autoLoadOnStart = false;
    bool isAutoReload = false;
    float timeAutoReload = 15.f;  ///< seconds
    float timeToReload = 30.f;    ///< seconds after which a loaded ad is stale
    bool isShowOnLoaded = true;
    bool onClickReload = true;
    bool isTest = false;  ///< use the network's sample unit
    Action onClick;

    Ref<SceneObject> containter;
    Ref<Text> adHeadLine;
    int adHeadLineMaxLenght = 24;  ///< characters
    Ref<Text> advertiser;
    Ref<Text> adBody;
    int adBodyMaxLenght = 256;  ///< characters
    Ref<Image> adIcon;
    std::shared_ptr<Sprite> adIconSprite;
    Ref<AspectRatioFitter> adIconAspectRatioFitter;
    glm::ivec2 iconMaxSize{50, 50};  ///< canvas units
    Ref<Image> adChoice;
    Ref<Image> adImage;
    std::shared_ptr<Sprite> adImageSprite;
    Ref<AspectRatioFitter> adImageAspectRatioFitter;
    glm::ivec2 adImageMaxSize{200, 200};  ///< canvas units
    Ref<RectTransform> adImageMask;
    Ref<BoxCollider> adImageCollider;
    Ref<SceneObject> callToAction;
    Ref<Text> callToActionText;
    Ref<SceneObject> installGroup;
    Ref<Image> starRatingFill;
    Ref<Text> store;
    Ref<Text> price;

    // The state of a load, for a network that fills the view.
    int adUnitIdIndex = 0;
    float countShowSuccessToSwitch = 0.f;
    int reloadCount = 0;
    int64_t timeStartLoad = 0;   ///< wall-clock ticks
    int64_t lastTimeLoaded = 0;  ///< wall-clock ticks
    AdCallback onResult;

    AdmobNativeUI() : AdUnit(AdType::Native) {}

    std::string adUnitId() override;
    void setAdUnitId(std::string value) { _adUnitId = std::move(value); }
    const std::vector<std::string>& adUnitIdList() const;
    int reloadMax() const { return int(adUnitIdList().size()); }

    // Kept between runs, for this placement and item.
    float totalClick() const;
    void setTotalClick(float value);
    float totalShowSuccess() const;
    void setTotalShowSuccess(float value);
    float clickRate() const { return totalClick() / totalShowSuccess(); }

    void LoadAd() {}

private:
    std::string CounterKey(std::string_view counter) const;
    void StoreCounter(std::string_view counter, float value) const;

    std::string _adUnitId;
};

}  // namespace Base::Ads
