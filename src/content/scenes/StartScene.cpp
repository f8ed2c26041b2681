/*
 * Builds what start-up needs: a backdrop, the dispatcher, Firebase, the data hub, the update
 * panel, and the ads manager with the services and the splash beneath it. The update component is
 * made before the splash, which takes a reference to it, and the finished splash is handed back to
 * the ads manager. The backdrop belongs to this scene, while whatever hangs under the ads manager
 * shares that object's life.
 */
#include "ads/AdsManager.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "content/scenes/SavedGame.h"
#include "content/scenes/Scenes.h"
#include "content/screens/ads/Ads.h"
#include "content/screens/start/LoadingPictures.h"
#include "content/screens/start/StartPanels.h"
#include "core/analytics/FirebaseManager.h"
#include "core/util/MainThreadDispatcher.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "services/ATTHelper.h"
#include "services/AdsSplash.h"
#include "services/AppsFlyerHelper.h"
#include "services/InAppUpdate.h"
#include "services/TikTokHelper.h"
#include "services/UMP.h"

namespace Content {
namespace {

/// What shows behind the age gate, for which the loading screen drops its own picture.
void BuildBackdrop(Scene& scene) {
    SceneObject& stage = scene.Add("Backdrop");
    stage.AddComponent<AudioListener>();
    // White shaded to 0.6 tints the picture down to 60 per cent of its brightness.
    AddLoadingPicture(AddScreenCanvas(stage, "Canvas", Theme::Order::Hud)).color = Colors::White.Shaded(0.6f);
}

/// Under the ads manager, so that they outlive this scene: consent is checked again later, and attribution may be late.
void BuildServices(SceneObject& keptRoot) {
    SceneObject& services = keptRoot.AddChild("Services");
    services.AddComponent<ATTHelper>();
    services.AddComponent<AppsFlyerHelper>();
    services.AddComponent<TikTokHelper>();
    BuildTrackingPanel(services.AddComponent<UMP>());
}

AdsSplash& BuildSplash(SceneObject& keptRoot, InAppUpdate& update) {
    SceneObject& object = keptRoot.AddChild("AdsSplash");
    object.AddComponent<AdmobInterstitial>().type = AdType::InterOpen;
    auto& rectangle = object.AddComponent<AdmobMrec>();
    rectangle.type = AdType::MrecOpen;
    rectangle.adPosition = BannerPos::Center;
    // The casts cut the fraction off towards zero: 12.7 would become 12, and -12.7 would become
    // -12.
    rectangle.adPositionOffset = {int(AgeGateAdOffset.x), int(AgeGateAdOffset.y)};

    auto& splash = object.AddComponent<AdsSplash>();
    splash.inAppUpdate = update;
    BuildAgeGate(splash);
    return splash;
}

}  // namespace

void BuildStartScene(Scene& scene) {
    BuildBackdrop(scene);
    scene.Add("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
    scene.Add("FirebaseManager").AddComponent<FirebaseManager>();
    SceneObject& savedGame = scene.Add("DataManager");
    AddDataManager(savedGame);
    // Cleared while the hub still sleeps; once it had started, this would come too late.
    savedGame.GetComponent<DataManager>()->loadOnStart = false;  // start-up loads it, after the consent
    auto& update = scene.Add("InAppUpdate").AddComponent<InAppUpdate>();
    BuildUpdatePanel(update);

    AdsManager& ads = BuildAdsManager(scene.Add("AdsManager"));
    BuildServices(ads.object());
    ads.adsSplash = BuildSplash(ads.object(), update);
}

}  // namespace Content
