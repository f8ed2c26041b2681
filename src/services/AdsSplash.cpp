/*
 * Runs start-up behind a loading bar, from the consent checks to the running game. `Start` mutes
 * the sound and launches `DOLoad`, which takes the services one after another, mostly through
 * `Attempt`, so that a failing one is logged and the next still gets its turn. The run then goes
 * either to the age gate or to `IECheckToShowInterOpen`, which loads the scenes, shows the opening
 * ad, fades the sound in and destroys this object. `IsShowing` is set throughout and tells the
 * rest of the game to wait.
 */
#include "services/AdsSplash.h"

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/units/AdmobInterstitial.h"
#include "ads/units/AdmobMrec.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/base/InputError.h"
#include "services/ATTHelper.h"
#include "services/AppsFlyerHelper.h"
#include "services/FirebaseRemote.h"
#include "services/InAppUpdate.h"
#include "services/TikTokHelper.h"
#include "services/UMP.h"

namespace Game {
namespace {

constexpr float FadeInStep = 0.05f;   ///< volume gained in a frame
constexpr float AdsStartLimit = 5.f;  ///< seconds that start-up waits for the ad service to answer
constexpr char MustWait[] = "Game logic must wait while AdsSplash.IsShowing is set";

/// Runs on the adapter's object, which outlives start-up, so that an ad service that answers after start-up has gone
/// on still starts the ads: the loads that it was asked for meanwhile, and the banner if start-up has ended.
Routine StartAdsService(Ref<AdmobHelper> admob) {
    co_await admob->DOInit({});
    // While start-up is still showing, the banner is left to the end of `IECheckToShowInterOpen`.
    if (!AdsSplash::IsShowing && AdsManager::IsShowBannerRequest) AdsManager::InitBanner();
}

}  // namespace

void AdsSplash::Start() {
    IsShowing = true;
    // An ad that has been assigned already is kept; otherwise it is looked for on this object, and
    // may still be missing afterwards.
    if (!interAd) interAd = GetComponent<AdmobInterstitial>();
    if (!mrecAd) mrecAd = GetComponent<AdmobMrec>();
    actionScreen->SetActive(false);
    // Stays silent until the fade in `IECheckToShowInterOpen` brings the volume back to 1.
    AudioListener::setVolume(0.f);
    WireAgeGate();
    StartRoutine(DOLoad());
}

// Repeats part of the normal ending, so that the flag and the loading bar are also cleared when
// the object goes before start-up has finished.
void AdsSplash::OnDestroy() {
    IsShowing = false;
    AdsToast::HideLoading();
    AdsManager::SetStatus(AdMediation::ADMOB, AdType::InterOpen, AdEvent::None, "default", "default", "");
}

Routine AdsSplash::DOLoad() {
    AdsToast::ShowLoading("\"We\" asks for your consent to improve the best experience!", 60.f, false);
    AdsManager::Log("Checking App Tracking Transparency...");
    co_await waitForSeconds();
    co_await Attempt(ATTHelper::IECheck());

    Announce("Checking User Messaging Platform...", 0.05f);
    co_await waitForSeconds();
    co_await Attempt(UMP::IECheck(false));

    Announce("Checking AppsFlyer...", 0.1f);
    co_await Attempt(AppsFlyerHelper::IEStartSDK());

    Announce("Checking TikTok...", 0.15f);
    co_await Attempt(TikTokHelper::IEStartSDK());

    Announce("Data manager initialize....", 0.2f);
    co_await waitForSeconds();
    co_await Attempt(DataManager::DOLoad());

    AdsToast::SetUpdate("Firebase Manager initialize......", 0.25f, BarTime, true);
    AdsManager::Log("Firebase Manager initialize...");
    co_await waitForSeconds();
    co_await Attempt(FirebaseRemote::Init());

    Announce("Firebase manager getting remote config...", 0.3f);
    co_await waitForSeconds();
    co_await Attempt(FirebaseRemote::Get());

    co_await Attempt(CheckForUpdate());
    co_await Attempt(StartAdsNetwork());

    // The first-run ads wait for a service that has not answered yet, and stay due for the next start.
    const bool mayLoadFirstRunAds = !adsStart.IsRunning() && UMP::CanRequestAds() && !AdsManager::IsExemptOrInReview();
    if (mayLoadFirstRunAds) co_await Attempt(LoadFirstRunAds());
    // With a medium rectangle ready to show, the age gate takes over and this routine ends with
    // it; the lines below are for the other case.
    if (mrecAd && mrecAd->isCanShowAd()) co_return co_await RunAgeGate();
    co_await waitForSeconds();
    co_await IECheckToShowInterOpen();
}

// A forced update is checked for even when the configuration switches update checks off. Without
// an `inAppUpdate` neither happens.
Routine AdsSplash::CheckForUpdate() {
    const bool isForced = DataManager::IsForceUpdate();
    if (!inAppUpdate || !(isForced || AdsManager::GameConfig().inAppUpdate)) co_return;
    Announce("Checking new version...", 0.35f);
    co_await waitForSeconds();
    bool isAvailable = false;
    // The callback writes to a local variable, which lives in this coroutine's frame and so must
    // be awaited here, not left running.
    co_await inAppUpdate->CheckForUpdate([&isAvailable](bool answer) { isAvailable = answer; });
    if (isAvailable) co_await inAppUpdate->DOShow({}, isForced);
}

Routine AdsSplash::StartAdsNetwork() {
    FirebaseManager::LogATTrackingStatus();
    Announce("Ads manager init...", 0.4f);
    FirebaseManager::LogEvent("ad_manganger_init");
    co_await waitForSeconds();
    const Ref<AdmobHelper> admob = AdsManager::ADMOB();
    // Started on the adapter's object and not awaited directly, so that giving up the wait below
    // does not stop it. The handle is kept because `DOLoad` asks later whether it is still
    // running.
    adsStart = admob->StartRoutine(StartAdsService(admob));
    co_await Until([start = adsStart] { return !start.IsRunning(); }, AdsStartLimit);
    // The wait ends either way, on an answer or at the limit, and only this second look tells
    // which it was.
    if (adsStart.IsRunning())
        Log::Warning("{}The ad service has not answered in {} s: on without it", TAG, AdsStartLimit);
}

// The ad steps go through `Attempt`, so start-up survives their failure. The two scene steps do
// not: an exception from them leaves this routine, since there would be no game to go on to.
Routine AdsSplash::IECheckToShowInterOpen() {
    co_await Attempt(AdsManager::DOInit(false));
    co_await IELoadGameScene();
    co_await IEActiveScene();
    co_await Attempt(ShowInterOpen());
    AdsToast::HideLoading();

    // At 0.05 a frame the fade from silence takes about 20 frames, a third of a second at 60
    // frames per second.
    while (AudioListener::volume() < 1.f) {
        AudioListener::setVolume(AudioListener::volume() + FadeInStep);
        co_await NextFrame();
    }
    // Cleared here and not left to `OnDestroy`, which comes about a second later. It also precedes
    // the banner: from now on `StartAdsService` may bring up a requested banner itself if the ad
    // service answers late.
    IsShowing = false;
    Destroy(object(), 1.f);
    AdsManager::InitBanner();
}

Routine AdsSplash::IELoadGameScene() {
    co_await LoadScene(loadSceneMainIndex, loadSceneMainMode, "Loading main scene...", 0.85f, "load_scene_main");
    // An index of 0 or 1 means that there is no separate game scene. `IEActiveScene` applies the
    // same rule, so the two tests must change together.
    if (loadSceneGameIndex > 1) {
        co_await LoadScene(loadSceneGameIndex, loadSceneGameMode, "Loading game scene...", 0.9f, "load_scene_game");
    }
    co_await waitForSeconds();
}

Routine AdsSplash::LoadScene(int buildIndex, LoadMode mode, std::string message, float progress,
                             std::string eventName) {
    // A scene that is already loaded is neither announced nor loaded a second time.
    if (Scenes::Find(buildIndex)) co_return;
    AdsManager::LogWarning(TAG + MustWait);
    Announce(message, progress);
    co_await waitForSeconds();
    FirebaseManager::LogEvent(eventName);
    // The result may be empty, in which case the loop below is passed over at once.
    const auto load = Scenes::LoadAsync(buildIndex, mode);
    while (load && !load->isDone) co_await waitForSeconds();
}

Routine AdsSplash::IEActiveScene() {
    FirebaseManager::LogEvent("active_scene_game");
    // With a game index of 1 the main scene becomes active, with 2 the game scene does. The wait
    // below has no time limit, because the scene must be there before it can be made active.
    const int buildIndex = loadSceneGameIndex < 2 ? loadSceneMainIndex : loadSceneGameIndex;
    while (!Scenes::Find(buildIndex)) co_await waitForSeconds();
    AdsManager::LogWarning(TAG + MustWait);
    Scenes::setActive(*Scenes::Find(buildIndex));
    co_await waitForSeconds();
}

void AdsSplash::Announce(const std::string& message, float progress, float transition) {
    AdsToast::SetUpdate(message, progress, transition, true);
    AdsManager::Log(message);
}

// Ends the failing step where it threw and lets the caller carry on with the next one. Whatever
// the step had done by then stays done.
Routine AdsSplash::Attempt(Routine step) {
    try {
        co_await step;
    } catch (const InputError&) {
        // Bad input is the exception to that: it is passed on, ahead of the general handler,
        // instead of being merely logged.
        throw;
    } catch (const std::exception& error) {
        AdsManager::LogException(error);
    }
}

}  // namespace Game
