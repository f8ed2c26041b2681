// The ads that sit on top of the game: the banner, the medium rectangle, and the app-open ad.

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/layout/AdsBannerArea.h"
#include "ads/layout/AdsBannerObj.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/networks/IronHelper.h"
#include "ads/networks/MaxHelper.h"
#include "core/ui/UIAnimManager.h"
#include "core/util/MainThreadDispatcher.h"
#include "data/records/GameConfig.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

// Returns an empty reference for `NONE` and for combined flags, so callers test the result. It
// reads `instance` unchecked; they call `HadInstance` first.
Ref<IAdsBase> AdsManager::BannerNetwork() {
    switch (SettingsAds().useBanner) {
        case AdMediation::IRON: return instance->iron;
        case AdMediation::MAX: return instance->max;
        case AdMediation::ADMOB: return instance->admob;
        default: return {};
    }
}

void AdsManager::InitBanner() {
    if (!HadInstance()) return;
    // The request flag records what the game wants, whether or not a network is there to serve it.
    IsShowBannerRequest = true;
    if (const auto network = BannerNetwork()) network->BannerInit();
}

void AdsManager::ShowBanner() {
    if (IsNotShowAds() || !HadInstance()) return;
    IsShowBannerRequest = true;
    if (const auto network = BannerNetwork()) network->BannerShow();
}

void AdsManager::HideBanner() {
    if (!HadInstance()) return;
    // Clears the request, so whoever hides the banner only for a while must save the flag
    // beforehand, as `IEShowAdOpen` does.
    IsShowBannerRequest = false;
    if (const auto network = BannerNetwork()) network->BannerHide();
}

void AdsManager::DestroyBanner() {
    if (!HadInstance()) return;
    // Leaves the request flag as it is, unlike `HideBanner`.
    if (const auto network = BannerNetwork()) network->BannerDestroy();
}

void AdsManager::ShowMrec(BannerPos position, AdOffset offsetPosition) {
    if (IsNotShowAds() || !HadInstance()) return;
    IsShowMrecRequest = true;
    // Position and offset are replaced as a pair or not at all; a call without a position or with
    // a zero offset reuses the pair stored last.
    if (position != BannerPos::None && offsetPosition != AdOffset{}) {
        lastMrecPos = position;
        lastOffsetPosition = offsetPosition;
    }
    // MAX is given no position here; every other setting goes to ADMOB.
    if (SettingsAds().useMRec == AdMediation::MAX) return instance->max->MrecShow();
    instance->admob->MrecShow(lastMrecPos, lastOffsetPosition, "default", "default");
}

void AdsManager::HideMrec() {
    if (!HadInstance()) return;
    IsShowMrecRequest = false;
    if (SettingsAds().useMRec == AdMediation::MAX) return instance->max->MrecHide();
    instance->admob->MrecHide();
}

// Tries the registered root, then a manager found in the scene, then an object by name. The result
// can still be null, which `UpdateBannerArea` allows for.
Ref<RectTransform> AdsManager::FindUiRoot() {
    if (const auto root = UIAnimManager::RootRectTransform()) return root;
    if (const auto manager = Scenes::FindComponent<UIAnimManager>()) return manager->GetComponent<RectTransform>();
    const Ref<SceneObject> named = Scenes::FindObject("UIManager");
    return named ? named->GetComponent<RectTransform>() : nullptr;
}

Routine AdsManager::UpdateBannerArea() {
    constexpr float SettleTime = 0.125f;  // seconds for a new screen to be laid out
    if (!instance || SettingsAds().useBanner == AdMediation::NONE) co_return;
    co_await Seconds(SettleTime);
    // Inactive objects are included because a placeholder switched off by an earlier pass has to
    // be found again to be switched back on.
    for (const auto& placeholder : Scenes::FindComponents<AdsBannerObj>(Search::IncludeInactive)) {
        placeholder->SetActive(!IsNotShowAds());
    }

    if (!instance->parentTransform) instance->parentTransform = FindUiRoot();
    const Ref<RectTransform> root = instance->parentTransform;
    // Waits until layout has given the root a height, since the share below divides by it. Without
    // a root the loop is skipped.
    for (float height = 0.f; root && height == 0.f;) {
        height = root->size().y;
        co_await Seconds(SettleTime);
    }
    if (root) {
        // With 50 units to keep free and a root 2000 high, the share is 0.025.
        const float share = float(SettingsAds().customSafeBannerArea) / root->size().y;
        // `None` makes each area return to its laid-out anchors, giving the banner's room back to
        // players without ads.
        const BannerPos position = IsNotShowAds() ? BannerPos::None : SettingsAds().bannerPosition;
        for (const Ref<AdsBannerArea>& area : AdsBannerAreaList) area->SetArea(share, position);
    }
    if (IsNotShowAds()) DestroyBanner();
}

void AdsManager::OnForegroundChanged(bool inForeground) {
    if (inForeground && IsInit && !IsNotShowAds()) MainThreadDispatcher::Enqueue(IEShowAdOpen());
}

Routine AdsManager::IEShowAdOpen() {
    co_await EndOfFrame();
    if (!instance->admob->isInit()) co_return LogError("[AdsManager] ADMOB is NOT init!!!");
    const float timeOut = GameConfig().timeToWaitOpenAd;
    // A wait time of 0 or less turns the app-open ad off; a loading view that is already up is
    // taken down on this path.
    if (!IsTimeToShowAdOpen() || timeOut <= 0.f) co_return AdsToast::HideLoading();
    Log(fmt::format("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", ToText(timeOut)));

    // Copied before the two hide calls below, which clear both flags; read afterwards they would
    // be false and neither view would come back.
    const bool bannerWanted = IsShowBannerRequest;
    const bool mrecWanted = IsShowMrecRequest;
    HideMrec();
    co_await NextFrame();
    HideBanner();
    co_await NextFrame();

    // The same time limit runs the overlay's bar and is handed to the ad call, so the overlay does
    // not wait longer than the ad is given.
    AdsToast::ShowLoading(AdsToast::messageDefault, timeOut, false);
    co_await instance->admob->DOShowAppOpen({}, "app_open", "default", timeOut);
    co_await NextFrame();

    // `ShowBanner` and `ShowMrec` check `IsNotShowAds` again, so a player who became exempt during
    // the ad gets neither back.
    if (bannerWanted) ShowBanner();
    if (mrecWanted) ShowMrec();
    Log(fmt::format("[AdsManager] ShowAdOpen --> ShowBanner: {} ShowMrec: {}", ToText(bannerWanted),
                    ToText(mrecWanted)));
    AdsToast::HideLoading();
}

}  // namespace Base::Ads
