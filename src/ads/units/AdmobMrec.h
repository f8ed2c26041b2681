#pragma once

#include "ads/units/AdUnit.h"
#include "platform/ads/MobileAds.h"

namespace Base::Ads {

/// A medium rectangle at an exact place on the screen. Once loaded it stays ready through hides and shows.
class AdmobMrec : public AdmobUnit {
public:
    /// Hears the view, if there is one, and how the load went.
    using Result = std::function<void(std::shared_ptr<Platform::AdView>, AdEvent)>;

    BannerPos adPosition = BannerPos::TopCenter;
    AdOffset adPositionOffset;

    AdmobMrec() : AdmobUnit(AdType::Mrec, "ADMOB MREC") {}

    bool isCanShowAd() const { return isReady && ad; }
    void setIsCanShowAd(bool value) { isReady = value; }

    /// Tries each id once, until one loads.
    Routine IELoadAds(Result result) { return IELoadAds(std::move(result), adPosition, adPositionOffset); }
    Routine IELoadAds(Result result, BannerPos position, AdOffset offset);
    /// Tries the current id. The ad shows itself when it loads while the manager wants a rectangle.
    Routine IELoadAd(Result result) { return IELoadAd(std::move(result), adPosition, adPositionOffset); }
    Routine IELoadAd(Result result, BannerPos position, AdOffset offset);

    void ShowAd() { ShowAd(adPosition, adPositionOffset); }
    void ShowAd(BannerPos position, AdOffset offset);
    void HideAd();
    void DestroyAd();

private:
    void OnDestroy() override { DestroyAd(); }

    void RequestView();
    void Place() const;
    void OnLoaded();
    void OnLoadFailed(const std::string& reason);
    void OnPaid(const Platform::AdValue& value);

    std::shared_ptr<Platform::AdView> ad;
    bool isReady = false;
    Result onLoadResult;
};

}  // namespace Base::Ads
