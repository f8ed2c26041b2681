/*
 * Keeps interface rectangles clear of the banner in two ways. One component registers itself in a
 * shared list, and the routine it starts on being enabled calls back with the share of the height
 * to give up. The other needs no routine: it switches between its laid-out offsets and none
 * whenever the player's exemption may have changed.
 */
#include "ads/layout/AdsBannerArea.h"

#include "ads/AdsManager.h"
#include "data/records/UserDataBase.h"
#include "engine/ui/RectTransform.h"

namespace Base::Ads {

void AdsBannerArea::Awake() {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    if (rectTransform) {
        anchorMin = rectTransform->anchorMin();
        anchorMax = rectTransform->anchorMax();
    }
    // Registered after the anchors are stored, because `SetArea` starts from them.
    AdsManager::AdsBannerAreaList.emplace_back(this);
}

void AdsBannerArea::OnEnable() {
    StartRoutine(AdsManager::UpdateBannerArea());
}

void AdsBannerArea::OnDestroy() {
    // Keeps `UpdateBannerArea` from reaching a destroyed area through the list.
    std::erase(AdsManager::AdsBannerAreaList, Ref(this));
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    if (AdsManager::SettingsAds().useBanner == AdMediation::NONE) return;
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    if (!rectTransform) return Log::Error("{} AdsBannerArea rectTransform NULL", name());

    const Vec2 room{0.f, newAnchor};
    if (bannerPos == BannerPos::TopCenter) return rectTransform->setAnchorMax(anchorMax - room);
    // A bottom anchor laid out at 0 with a share of 0.025 moves to 0.025, on every call alike.
    if (bannerPos == BannerPos::BottomCenter) return rectTransform->setAnchorMin(anchorMin + room);
    rectTransform->setAnchorMin(anchorMin);
    rectTransform->setAnchorMax(anchorMax);
}

void AdsBannerAreaCustom::Awake() {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    // Has to come before the first `Refresh`, which may overwrite the offsets with zero.
    StoreOffsets();
    Game::UserDataBase::OnRemovedAdsChanged.Subscribe(this, [this](bool) { Refresh(); });
    Game::UserDataBase::OnVIPChanged.Subscribe(this, [this](bool) { Refresh(); });
}

void AdsBannerAreaCustom::OnEnable() {
    Refresh();
}

void AdsBannerAreaCustom::StoreOffsets() {
    offsetMin = rectTransform->offsetMin();
    offsetMax = rectTransform->offsetMax();
}

void AdsBannerAreaCustom::Refresh() {
    if (AdsManager::IsExemptOrInReview()) return rectTransform->SetOffsets({}, {});
    rectTransform->SetOffsets(offsetMin, offsetMax);
}

}  // namespace Base::Ads
