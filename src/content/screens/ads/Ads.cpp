/*
 * Builds the object tree behind the ads: one root receives the manager, its network adapters and
 * ad units, and a canvas on which the ad screens stand. Registration only hands over the builder
 * as a template, and the builder then runs on the root it is given. The manager's fields are
 * filled as the parts are made, so a part that hangs on another, such as a unit on its adapter,
 * has to come after it.
 */
#include "content/screens/ads/Ads.h"

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/layout/AdsBannerObj.h"
#include "ads/native/KestroAd.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/networks/IronHelper.h"
#include "ads/networks/MaxHelper.h"
#include "ads/units/AdmobAppOpen.h"
#include "ads/units/AdmobMrec.h"
#include "content/scenes/MainCamera.h"
#include "engine/render/Camera.h"

namespace Content {
namespace {

/// The screen's height over that of the adaptive banner.
constexpr float BannerRatio = 12.5f;

void BuildBannerPlaceholder(Canvas& screen) {
    SceneObject& placeholder = AddRect(screen, "BannerPlaceholder", At(Align::Bottom, {}, {})).object();
    placeholder.AddComponent<AspectRatioFitter>().aspectRatio = BannerRatio;
    placeholder.AddComponent<AdsBannerObj>().defaultAspectRatio = BannerRatio;
}

/// On an object of its own, which it renames. It must load only when an interstitial is asked for.
KestroAd& BuildNativeInterstitial(SceneObject& root, Canvas& screen) {
    auto& native = root.AddChild("NativeInterstitial").AddComponent<KestroAd>();
    native.type = AdType::NativeInter;
    native.loadOnStart = false;
    native.showOnLoaded = false;
    native.timeAutoReload = 0;
    native.closeOnClick = true;
    native.showCloseButtonAfterSeconds = 0;
    // Two separate delays: the close button is set to show from 0 seconds and to be enabled from
    // 2.
    native.enableCloseButtonAfterSeconds = 2;
    native.canvas = screen;
    // One new camera goes to both the canvas and the ad, so the two refer to the same view. It is
    // a child of the root, not of the ad's own object.
    native.uiCamera = screen.camera = AddInterfaceCamera(root.AddChild("AdsCamera"));
    native.placeholderGo = AddRect(screen, "NativePlaceholder").object();
    return native;
}

}  // namespace

void RegisterAds() {
    Resources::Add<AdsSettings>(AdsSettings::fileName, [] { return AdsSettings::Read("ads.json"); });
    Resources::AddTemplate("AdsManager", BuildAdsManager);
}

AdsManager& BuildAdsManager(SceneObject& root) {
    auto& manager = root.AddComponent<AdsManager>();
    manager.iron = root.AddComponent<IronHelper>();
    manager.max = root.AddComponent<MaxHelper>();
    manager.admob = root.AddComponent<AdmobHelper>();
    // The units are stored through `manager.admob`, so that field has to be set first; the native
    // interstitial below depends on it too.
    manager.admob->mRec = root.AddComponent<AdmobMrec>();
    manager.admob->appOpen = root.AddComponent<AdmobAppOpen>();

    Canvas& screen = AddScreenCanvas(root, "AdsScreen", Theme::Order::AdBreak);
    manager.admob->interKestroAd = BuildNativeInterstitial(root, screen);
    BuildBannerPlaceholder(screen);
    BuildAdsDebugPanel(screen);
    manager.adsToast = BuildAdsOverlay(screen);
    return manager;
}

}  // namespace Content
