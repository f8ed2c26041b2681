/*
 * Takes one plugin ad through load, show and destroy. Calls on the ad instance go through
 * CallPlugin, and the plugin's messages move the status and isLoaded on in return. The coroutines
 * wait by polling that status each frame. With showOnLoaded a finished load leads straight to a
 * show, and reloads share a single pending routine. Callers hear the outcome through onResult,
 * which holds one callback at a time.
 */
#include "ads/native/KestroAd.h"

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "core/debug/DebugMode.h"
#include "data/records/UserDataBase.h"
#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Base::Ads {
namespace {

using Game::UserDataBase;

Platform::NativeAdPlugin::Manager& PluginManager() {
    return Platform::Get<Platform::NativeAdPlugin>().getInstance(KestroAd::ManagerClassName);
}

}  // namespace

KestroAd::KestroAd() : AdUnit(AdType::Native) {
    placementName = "Kestro_Inter";
    itemName = "Inter";
}

void KestroAd::Awake() {
    ShowPlaceholder(false);
    object().name = placementName;
    try {
        adInstance = PluginManager().getOrCreateAdInstance(placementName);
    } catch (const std::exception& error) {
        // The component lives on with a null adInstance, and CallPlugin then answers each
        // operation with ShowFailed.
        Log::Error("[{}] Exception during Android plugin initialization: {}", placementName, error.what());
    }
}

void KestroAd::OnEnable() {
    GameStateManager::OnGameStateChanged.Subscribe(
        this, [this](GameState current, GameState, const Payload&) { OnGameStateChanged(current); });
    UserDataBase::OnVIPChanged.Subscribe(this, &KestroAd::OnExemptionChanged);
    UserDataBase::OnRemovedAdsChanged.Subscribe(this, &KestroAd::OnExemptionChanged);
}

void KestroAd::Start() {
    if (loadOnStart) LoadAd();
}

void KestroAd::OnDisable() {
    GameStateManager::OnGameStateChanged.Unsubscribe(this);
    UserDataBase::OnVIPChanged.Unsubscribe(this);
    UserDataBase::OnRemovedAdsChanged.Unsubscribe(this);
}

void KestroAd::OnDestroy() {
    // The pointer is cleared in the same step, so the plugin is asked at most once, and not at all
    // if Awake got no instance.
    if (std::exchange(adInstance, nullptr)) PluginManager().destroyAd(placementName);
}

void KestroAd::OnGameStateChanged(GameState current) {
    // A load, a loaded ad or a show in progress has another status, so changing from Main to Play
    // does not start a second load on top of it.
    const bool idle = status() == AdEvent::None || status() == AdEvent::LoadNotAvaiable;
    if (timeAutoReload > 0 && idle && (current == GameState::Main || current == GameState::Play)) LoadAd();
    itemName = EnumName(current);
}

void KestroAd::OnExemptionChanged(bool isExempt) {
    // The plugin draws the ad, not this object, so switching the object off does not stand in for
    // destroying the ad.
    if (isExempt) DestroyAd();
    object().SetActive(!isExempt);
}

void KestroAd::LoadAd() {
    if (IsBarred()) return;
    // A loaded ad is shown and not requested again. ReloadAd clears isLoaded first to get past
    // this line.
    if (isLoaded && showOnLoaded) return ShowAd();

    // Set ahead of the plugin call, so that a failure in CallPlugin has the last word with
    // ShowFailed.
    setStatus(AdEvent::LoadRequest);
    // A NativeInter covers the wait with a notice, an InterOpen shows nothing, and the other types
    // put up their placeholder.
    if (type == AdType::NativeInter) {
        AdsToast::ShowNotice(AdsToast::messageDefault, 10.f);
    } else if (type != AdType::InterOpen) {
        ShowPlaceholder(true);
    }
    startTimeLoadRequest = WallClock::ticks();
    CallPlugin("LoadAd", [this](Platform::NativeAd& ad) {
        const float scaleFactor = canvas->scaleFactor();
        // From canvas units to pixels: an offset of 24 at a scale factor of 1.5 becomes 36.
        const int topOffset = RoundToInt(scaleFactor * float(offsetTop));
        Print(fmt::format("LoadAd: OffsetTop: {} x {}px scaleFactor: {}", offsetTop, topOffset, ToText(scaleFactor)),
              Log::Level::Warning);
        ad.loadAd({adUnitId(), layoutName, int(desiredAspectRatio), int(desiredScaleType), showCloseButtonAfterSeconds,
                   enableCloseButtonAfterSeconds, topOffset, isSupportMedia, DebugMode::IsOn()});
    });
}

void KestroAd::ShowAd() {
    if (IsBarred()) return;
    // A second call during a show, or one without a loaded ad, leaves the status alone and only
    // reports it to the caller.
    if (IsShowUnderWay(status()) || !isLoaded) {
        Print(fmt::format("ShowAd: {} isCanShowAd: {} --> RETURN", status(), ToText(isLoaded)), Log::Level::Warning);
        return Report();
    }
    setStatus(AdEvent::ShowRequest);
    if (!isHasCamera()) {
        Print(fmt::format("ShowAd: {} IsReady: {} isHasCamera: False", status(), ToText(isLoaded)),
              Log::Level::Warning);
        // Without a camera the placeholder cannot be measured, so the loaded ad is given up.
        // DestroyAd brings the status back to None and answers the caller.
        HideAdBreak();
        return DestroyAd();
    }
    ShowPlaceholder(true);
    CallPlugin("ShowAd", [this](Platform::NativeAd& ad) {
        const Rect rect = GetScreenRect();
        Print(fmt::format("ShowAd: placeholderRect: {}, {}, {}, {}", rect.min.x, rect.min.y, rect.size.x, rect.size.y));
        ad.showAd(int(rect.min.x), int(rect.min.y), int(rect.size.x), int(rect.size.y));
        // Tells the caller of the request. Show and ShowSuccess follow later, with the impression
        // and paid messages.
        Report();
    });
}

void KestroAd::DestroyAd() {
    CallPlugin("DestroyAd", [this](Platform::NativeAd& ad) {
        ad.destroyAd(true);
        // Calls the message handler directly, so the pause, the status and the placeholder are
        // reset without waiting for the plugin to send its message.
        OnAdDestroyed("DestroyAd");
    });
}

void KestroAd::ReloadAd(float delayTime) {
    isLoaded = false;
    Print(fmt::format("Ad re-load in {}s", ToText(delayTime)));
    // The latest reload wins: a click's 0.5 second reload replaces the 20 second one that the paid
    // message had started.
    pendingReload.Stop();
    pendingReload = StartRoutine(ReloadAfter(delayTime));
}

Routine KestroAd::ReloadAfter(float delayTime) {
    co_await Seconds(delayTime);
    // The delay is a minimum. While the last ad event known to the manager is a load request or a
    // show, of this placement or another, the routine looks again every second.
    while (AdsManager::LastAdEvent == AdEvent::LoadRequest || IsShowUnderWay(AdsManager::LastAdEvent)) {
        Print(fmt::format("Ad re-load waits for {} {}", AdsManager::LastAdType, AdsManager::LastAdEvent));
        co_await Seconds(1.f);
    }
    LoadAd();
}

Routine KestroAd::IELoadAd(AdCallback result, std::string item, float timeOut) {
    Listen(std::move(result), item);
    if (!isLoaded) LoadAd();
    // The status is tested before the time, so an ad that arrives in the frame where the limit
    // passes still counts as loaded. With a limit of 0, an ad that is not there yet times out on
    // the first pass.
    for (float elapsed = 0.f; status() != AdEvent::LoadAvaiable; elapsed += Time::delta()) {
        if (elapsed >= timeOut) {
            HideAdBreak();
            // The load is not cancelled: the status stays as it is, and the plugin's answer may
            // still come in afterwards.
            co_return AnswerOnce(onResult, AdEvent::LoadTimeOut, type);
        }
        if (status() == AdEvent::LoadNotAvaiable) co_return AnswerOnce(onResult, AdEvent::LoadNotAvaiable, type);
        co_await NextFrame();
    }
}

Routine KestroAd::IEShowAd(AdCallback result, std::string item) {
    Listen(std::move(result), item);
    if (isLoaded) ShowAd();
    while (IsShowUnderWay(status())) co_await NextFrame();
}

Routine KestroAd::IELoadShowAd(AdCallback result, std::string item, float timeOut) {
    // Both halves register the same callback. The show half also runs after a failed load, where
    // isLoaded is false and it shows nothing.
    co_await IELoadAd(result, item, timeOut);
    co_await EndOfFrame();
    co_await IEShowAd(result, item);
    co_await EndOfFrame();
}

void KestroAd::Listen(AdCallback result, const std::string& item) {
    // Takes the place of an earlier request's callback, so two requests must not overlap if both
    // need their answer.
    onResult = std::move(result);
    if (!item.empty()) itemName = item;
}

void KestroAd::Reach(AdEvent value) {
    setStatus(value);
    Report();
}

void KestroAd::Report() const {
    Answer(AdCallback(onResult), status(), type);  // a copy, as the caller may start its next request from here
}

void KestroAd::CallPlugin(std::string_view operation, const std::function<void(Platform::NativeAd&)>& call) {
    if (!adInstance) {
        Print(fmt::format("{}: adInstance is NULL", operation), Log::Level::Warning);
        return Reach(AdEvent::ShowFailed);
    }
    try {
        call(*adInstance);
    } catch (const std::exception& error) {
        Log::Error("[{}] {} Exception {}, Stacktrade: KestroAd::{}", placementName, operation, error.what(), operation);
        Reach(AdEvent::ShowFailed);  // or a show would stay requested for good
    }
}

bool KestroAd::IsBarred() const {
    // LoadAd and ShowAd both ask here, so an exemption gained between the two still stops the
    // show.
    if (!AdsManager::IsExemptOrInReview()) return false;
    Print("LoadAd: Ads removed for VIP/RemovedAds/InReview users.", Log::Level::Warning);
    return true;
}

bool KestroAd::isHasCamera() {
    // Searches the scenes only while the component or its canvas lacks a camera, and gives both
    // the first orthographic one. Without a canvas the answer is false even when uiCamera is set.
    if (canvas && (!uiCamera || !canvas->camera)) {
        const auto cameras = Scenes::FindComponents<Camera>();
        const auto flat = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return camera->orthographic; });
        if (flat != cameras.end()) canvas->camera = uiCamera = *flat;
    }
    if (canvas && canvas->camera && uiCamera) return true;
    Log::Warning("[{}] No UI Camera found. Please assign a Camera to the 'uiCamera' field.", placementName);
    return false;
}

/// From the top left corner of the screen. Measured for every show, as the window may have changed its size.
Rect KestroAd::GetScreenRect() const {
    const Ref<RectTransform> placeholder = placeholderGo ? placeholderGo->GetComponent<RectTransform>() : nullptr;
    if (!placeholder) {
        Log::Error("NormalizedRectProvider: Placeholder or Parent Canvas is not assigned.");
        return {};
    }
    const auto corners = placeholder->worldCorners();
    // Corners 0 and 2 are the bottom left and the top right one.
    const Vec2 bottomLeft = uiCamera->WorldToScreenPoint(corners[0]);
    const Vec2 topRight = uiCamera->WorldToScreenPoint(corners[2]);
    const float scale = screenScale == 0.f ? 1.f : screenScale;
    // Screen points count up from the bottom, the result down from the top. On a screen 1920 high,
    // a top edge at 1800 gives a y of 120, or 60 with a screenScale of 2.
    const Rect rect{Vec2{bottomLeft.x, App::screenSize.y - topRight.y} / scale, (topRight - bottomLeft) / scale};
    Print(fmt::format("GetScreenRect: Screen({}x{}) ScreenScale: {} ScaleFactor: {} -> PixelRect({}, {}, {}, {})",
                      App::screenSize.x, App::screenSize.y, scale, canvas->scaleFactor(), rect.min.x, rect.min.y,
                      rect.size.x, rect.size.y));
    return rect;
}

void KestroAd::ShowPlaceholder(bool shown) const {
    if (placeholderGo) placeholderGo->SetActive(shown);
}

/// Takes down the overlay that the load had put up.
void KestroAd::HideAdBreak() const {
    if (type == AdType::NativeInter) AdsToast::HideLoading();
}

int KestroAd::SecondsSinceLoadRequest() const {
    return int((WallClock::ticks() - startTimeLoadRequest) / WallClock::TicksPerSecond);
}

void KestroAd::Print(std::string_view text, Log::Level level) const {
    if (DebugMode::IsOn()) Log::Write(level, fmt::format("[{}] {}", placementName, text));
}

}  // namespace Base::Ads
