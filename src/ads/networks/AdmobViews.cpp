// The adapter's banner, its medium rectangle, and the placing of both.

#include "ads/AdsManager.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/units/AdmobMrec.h"
#include "core/util/MainThreadDispatcher.h"
#include "data/records/GameConfig.h"
#include "engine/host/App.h"
#include "services/TikTokHelper.h"

namespace Base::Ads {
namespace {

using Platform::AdView;
using Platform::AdViewAnchor;
using Platform::AdViewSize;
using Platform::MobileAds;

// What is assumed of a device that does not tell.
constexpr Vec2 FallbackViewSize{320.f, 50.f};  ///< density units
constexpr float FallbackScale = 3.f;
constexpr float FallbackSafeWidth = 832.f;  ///< density units

AdViewAnchor BannerAnchor() {
    return AdsManager::SettingsAds().bannerPosition == BannerPos::TopCenter ? AdViewAnchor::Top : AdViewAnchor::Bottom;
}

/// The furthest that the view's top left corner can go from the screen's, in density units.
glm::ivec2 MeasureRoom(const AdView& view) {
    // The three references are the class's static fields, so what is measured or assumed here
    // stays for later calls.
    const MobileAds& service = Platform::Get<MobileAds>();
    float& scale = AdmobHelper::DeviceScalePixel;
    float& safeWidth = AdmobHelper::DeviceSafeWidthPixel;
    float& safeHeight = AdmobHelper::DeviceSafeHeightPixel;

    if (scale <= 0.f) scale = service.DeviceScale();
    // The size is taken before the fallback scale is stored, because zero is the sign that pixels
    // cannot be converted; the view then counts as 320 x 50 units. With a scale of 3, a view of
    // 960 x 150 pixels comes to the same size.
    const Vec2 size = scale == 0.f ? FallbackViewSize : Vec2{view.WidthInPixels(), view.HeightInPixels()} / scale;
    if (scale == 0.f) scale = FallbackScale;
    if (safeWidth <= 0.f) safeWidth = service.DeviceSafeWidth();
    if (safeWidth == 0.f) safeWidth = FallbackSafeWidth;

    const Rect safe = App::safeArea();
    // The height follows from the width through the pixel aspect ratio. A safe area of 1080 x 2160
    // pixels that is 360 units wide is 720 units high, which makes unitsPerPixel one third.
    safeHeight = safeWidth / (safe.size.x / safe.size.y);
    const float unitsPerPixel = safeHeight / safe.size.y;
    // The safe area's y grows upwards, so the gap above its upper edge is the top inset and its
    // min.y is the bottom one.
    const float topInset = App::screenSize.y - safe.max().y;
    // Fractions are cut off. With those numbers, a screen 2400 pixels high, a top inset of 100 and
    // a view of 320 x 50 units, x is 360 - 320 = 40 and y is 800 - 50 - 33.3, stored as 716.
    const glm::ivec2 room{safeWidth - size.x, unitsPerPixel * App::screenSize.y - size.y - topInset * unitsPerPixel};
    AdsManager::Log(
        fmt::format("------------------\nfullArea: {}x{} safeArea: {}x{} top: {} bottom: {}\nadScreen: {}x{} "
                    "scale: {} banner: {}x{} xMax: {} yMax: {}",
                    App::screenSize.x, App::screenSize.y, safe.size.x, safe.size.y, topInset, safe.min.y, safeWidth,
                    safeHeight, scale, size.x, size.y, room.x, room.y));
    return room;
}

// Here y grows downwards: (0, 0) is the top left corner and room the bottom right. The offset's y
// points upwards and is therefore negated. With a room of (40, 716), TopCenter and an offset of
// (5, -10) give (20, 0) + (5, 10) = (25, 10).
glm::ivec2 CornerOf(glm::ivec2 room, BannerPos position, AdOffset offset) {
    const glm::ivec2 middle = room / 2;
    const glm::ivec2 shift{offset.x, -offset.y};
    switch (position) {
        case BannerPos::Center: return middle + shift;
        case BannerPos::TopCenter: return glm::ivec2{middle.x, 0} + shift;
        case BannerPos::BottomCenter: return glm::ivec2{middle.x, room.y} + shift;
        case BannerPos::LeftCenter: return glm::ivec2{0, middle.y} + shift;
        case BannerPos::RightCenter: return glm::ivec2{room.x, middle.y} + shift;
        // Positions not named above go to the bottom centre, and the offset does not apply to
        // them.
        default: return {middle.x, room.y};
    }
}

}  // namespace

void AdmobHelper::Start() {
    // A zero that the service gives here is not final: MeasureRoom asks again before it falls back
    // on its constants.
    DeviceScalePixel = Platform::Get<MobileAds>().DeviceScale();
    DeviceSafeWidthPixel = Platform::Get<MobileAds>().DeviceSafeWidth();
}

void AdmobHelper::OnApplicationPause(bool paused) {
    if (!paused) UpdateBannerPos();
}

void AdmobHelper::BannerInit() {
    if (AdsManager::IsNotShowAds() || !serviceStarted) return;
    banner.units.Take(AdsManager::SettingsAds().admobIds().bannerIds);
    BannerLoad();
}

// Replaces the view with a new one for the unit now selected. The check for a running load must
// come first, since BannerDestroy drops the view and clears LoadRequest. The returns after
// BannerDestroy leave no view behind, so a banner that may no longer be shown is gone as well.
void AdmobHelper::BannerLoad() {
    if (banner.status == AdEvent::LoadRequest) return Log::Warning("{}BannerAd is LOADING --> RETURN", TAG());
    BannerDestroy();
    if (AdsManager::IsNotShowAds() || !MayRequestAds()) return;

    banner.units.Select(AdType::Banner);
    Print("BannerAd Load: " + banner.units.Describe());
    if (banner.units.adUnitId.empty()) return PrintWarning("BannerAd UnitId NULL or EMPTY --> RETURN");

    const auto size = AdsManager::SettingsAds().fixBannerSmallSize ? AdViewSize::Banner : AdViewSize::AdaptiveBanner;
    bannerView = Platform::Get<MobileAds>().CreateView(banner.units.trimmedId(), size, BannerAnchor());
    // Set before Load, so that the status cannot overwrite an answer that arrives during the call.
    // Until an answer or BannerDestroy changes it, it turns further loads away.
    SetStatus(banner, AdEvent::LoadRequest);
    bannerView->Load({.onLoaded = [this] { OnBannerLoaded(); },
                      .onLoadFailed = [this](const Platform::AdError& error) { OnBannerLoadFailed(error); },
                      .onClicked = [this] { SwitchBannerUnit(1.f); },
                      .onPaid = [this](const Platform::AdValue& value) { OnBannerPaid(value); }},
                     useCollapsible ? AdView::Extras{{"collapsible", "bottom"}} : AdView::Extras{});
}

void AdmobHelper::OnBannerLoaded() {
    SetStatus(banner, AdEvent::LoadAvaiable);
    // A banner can finish loading when nobody wants it on screen; it is then kept hidden until
    // BannerShow.
    if (AdsManager::IsShowBannerRequest) {
        UpdateBannerPos();
    } else {
        bannerView->Hide();
    }
    PrintBannerLoaded();
}

void AdmobHelper::OnBannerLoadFailed(const Platform::AdError& error) {
    PrintError("OnBannerAdLoadFailed: " + error.message);
    SetStatus(banner, AdEvent::LoadNotAvaiable);
    banner.units.Advance();
    if (const auto delay = NextReloadDelay(banner)) ScheduleBannerLoad(*delay);
}

void AdmobHelper::OnBannerPaid(const Platform::AdValue& value) {
    // Copied because SwitchBannerUnit may advance the units below, while the last log line still
    // has to name the unit that was paid for.
    const std::string unitId = banner.units.adUnitId;
    SetStatus(banner, AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(mediation, useCollapsible ? "banner_collapsible" : "banner_smart", unitId, value);
    Game::TikTokHelper::LogRevenue(AdType::Banner, unitId, value, bannerView->responseInfo());

    const int switchAfter = AdsManager::GameConfig().adUseBannerSwitch();
    const int reloadTime = AdsManager::GameConfig().adUseBannerTimeReLoad();
    // The counter goes up even when the reload time is below 1, which turns switching off. With a
    // limit of 3 and a time of 30, the third paid impression advances the unit, sets the counter
    // to 0 and plans a load in 30 seconds; the log line then reads 0/3.
    if (++adUseBannerSwitchCount >= switchAfter && reloadTime >= 1) SwitchBannerUnit(float(reloadTime));
    Log::Info("{}BannerAd ReLoad: {} adUseBannerSwitch: {}/{} adUseBannerTimeReLoad: {}", TAG(), unitId,
              adUseBannerSwitchCount, switchAfter, reloadTime);
}

void AdmobHelper::SwitchBannerUnit(float delay) {
    adUseBannerSwitchCount = 0;
    banner.units.Advance();
    ScheduleBannerLoad(delay);
}

void AdmobHelper::ScheduleBannerLoad(float delay) {
    // Loads share one name, so a new request replaces the pending one: a click's one-second delay
    // takes the place of a longer wait.
    CancelInvoke("BannerLoad");
    Invoke("BannerLoad", delay, [this] { BannerLoad(); });
}

void AdmobHelper::BannerShow() {
    Print(fmt::format("BannerShow {} bannerPosition: {}", banner.units.adUnitId,
                      AdsManager::SettingsAds().bannerPosition));
    // Without a view no status changes; a view that loads later goes by IsShowBannerRequest.
    if (!bannerView) return;
    SetStatus(banner, AdEvent::ShowRequest);
    bannerView->Show();
    UpdateBannerPos();
    SetStatus(banner, AdEvent::Show);
}

void AdmobHelper::BannerHide() {
    Print(fmt::format("BannerHide {} bannerPosition: {}", banner.units.adUnitId,
                      AdsManager::SettingsAds().bannerPosition));
    if (bannerView) bannerView->Hide();
}

void AdmobHelper::BannerDestroy() {
    bannerView.reset();
    // A destroyed view never answers, and a load left running would block every later one.
    if (banner.status == AdEvent::LoadRequest) banner.status = AdEvent::None;
}

void AdmobHelper::UpdateBannerPos() {
    if (!bannerView) return;
    const bool adaptiveAtBottom =
        !AdsManager::SettingsAds().fixBannerSmallSize && BannerAnchor() == AdViewAnchor::Bottom;
    // Only the adaptive banner at the bottom on an Apple platform is placed by measured
    // coordinates; the other cases use the view's own anchor.
    if (adaptiveAtBottom && IsApplePlatform()) return SetAdCustomPosition(bannerView, BannerPos::BottomCenter, {});
    bannerView->SetAnchor(BannerAnchor());
}

void AdmobHelper::SetAdCustomPosition(const std::shared_ptr<AdView>& view, BannerPos position, AdOffset offset) {
    if (!view) throw std::invalid_argument("Ad NULL");
    // The work runs later, when BannerDestroy may already have dropped the view. The weak pointer
    // does not keep it alive, and a placement for a dropped view does nothing. Measuring inside
    // the lambda uses the view's size at that moment.
    MainThreadDispatcher::Enqueue([weakView = std::weak_ptr(view), position, offset] {
        const auto liveView = weakView.lock();
        if (!liveView) return;
        const glm::ivec2 corner = CornerOf(MeasureRoom(*liveView), position, offset);
        liveView->SetPosition(corner.x, corner.y);
    });
}

void AdmobHelper::MrecShow(BannerPos position, AdOffset offset, std::string placementName, std::string itemName) {
    if (!mRec || !MayRequestAds()) return;
    // A rectangle that can be shown needs only its place. Units and names are handed over on the
    // loading path, where the position goes along with the load.
    if (mRec->isCanShowAd()) return mRec->ShowAd(position, offset);
    mRec->InitAd(AdsManager::SettingsAds().admobIds().mrecIds, std::move(placementName), std::move(itemName));
    StartRoutine(mRec->IELoadAd({}, position, offset));
}

void AdmobHelper::MrecHide() {
    if (mRec) mRec->HideAd();
}

}  // namespace Base::Ads
