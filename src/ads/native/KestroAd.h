#pragma once

#include "ads/units/AdUnit.h"
#include "core/state/GameStateManager.h"
#include "platform/ads/NativeAdPlugin.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Base::Ads {

// The plugin takes these as numbers.
enum class MediaAspectRatio { ANY = 1, LANDSCAPE = 2, PORTRAIT = 3, SQUARE = 4 };
enum class ImageScaleType { FIT_CENTER = 0, CENTER_INSIDE = 1, CENTER_CROP = 2 };

/// One placement of the native-ad plugin, which draws the ad over a placeholder of the UI. The component renames its
/// object to `placementName`, as that is where the plugin sends its messages. As `NativeInter` it pauses the game.
class KestroAd : public AdUnit, public Platform::PluginMessageReceiver {
public:
    static constexpr char ManagerClassName[] = "com.lumo.plugins.KestroAdManager";
    static constexpr int MAX_RETRY_ATTEMPTS = 3;
    static constexpr int MAX_RETRY_DELAY_SECONDS = 60;

    std::string adUnitId_Android = SampleUnitId(AdType::Native);
    std::string adUnitId_iOS = SampleUnitId(AdType::Native);
    std::string layoutName = "ad_native_layout";
    MediaAspectRatio desiredAspectRatio = MediaAspectRatio::ANY;
    ImageScaleType desiredScaleType = ImageScaleType::CENTER_CROP;
    int showCloseButtonAfterSeconds = 4;
    int enableCloseButtonAfterSeconds = 5;
    bool isSupportMedia = false;
    bool loadOnStart = true;
    bool showOnLoaded = true;
    bool closeOnClick = false;  ///< a click on a closable ad destroys it, where it would reload it
    int timeAutoReload = 20;    ///< seconds from a paid impression to the next load; 0 for no automatic loads at all
    int offsetTop = 24;         ///< canvas units
    float screenScale = 1.f;    ///< screen pixels to one of the plugin's
    Ref<Canvas> canvas;
    Ref<Camera> uiCamera;
    Ref<SceneObject> placeholderGo;

    KestroAd();

    std::string adUnitId() override { return adUnitId_Android; }
    bool isCanShowAd() const { return isLoaded; }
    const std::string& adSource() const { return loadedSource; }

    void LoadAd();
    void ShowAd();
    void DestroyAd();
    /// Loads anew after `delayTime` seconds, once no full-screen ad is under way.
    void ReloadAd(float delayTime);

    // An empty item name keeps the current one; time-outs are seconds of game time.
    Routine IELoadAd(AdCallback result, std::string item, float timeOut);
    Routine IEShowAd(AdCallback result, std::string item);
    Routine IELoadShowAd(AdCallback result, std::string item, float timeOut);

    void OnPluginMessage(std::string_view message, const std::string& argument) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnGameStateChanged(GameState current);
    void OnExemptionChanged(bool isExempt);

    // The plugin's messages (KestroAdMessages.cpp).
    void OnAdLoaded(const std::string& adResponseData);
    void OnAdFailedToLoad(const std::string& message);
    void OnAdFailedToShow(const std::string& message);
    void OnAdImpression(const std::string& text);
    void OnAdPaid(const std::string& adValueJson);
    void OnAdClicked(const std::string& text);
    void OnAdCanClose(const std::string& text);
    void OnAdDestroyed(const std::string& text);

    Routine ReloadAfter(float delayTime);
    void Listen(AdCallback result, const std::string& item);
    /// Sets the status and tells the caller.
    void Reach(AdEvent value);
    void Report() const;
    /// Runs a call into the plugin, whose errors never reach the game.
    void CallPlugin(std::string_view operation, const std::function<void(Platform::NativeAd&)>& call);
    bool IsBarred() const;
    bool isHasCamera();
    Rect GetScreenRect() const;
    void ShowPlaceholder(bool shown) const;
    void HideAdBreak() const;
    int SecondsSinceLoadRequest() const;
    /// In developer mode only, behind the placement's name.
    void Print(std::string_view text, Log::Level level = Log::Level::Info) const;

    std::shared_ptr<Platform::NativeAd> adInstance;
    AdCallback onResult;
    bool isLoaded = false;
    std::string loadedSource = "Unknown";
    int retryAttempt = 0;
    int64_t startTimeLoadRequest = 0;  ///< wall-clock ticks
    RoutineHandle pendingReload;
};

}  // namespace Base::Ads
