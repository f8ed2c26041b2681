/*
 * Brings up the ads subsystem in layers and reports what it shows. StartAds takes the existing
 * manager or calls CreateAds, which loads the save if needed and then starts analytics. The
 * start-up routines go through RunToTheEnd, so each layer has finished before the next begins. The
 * queries look up views by object name and read requests from the recorded events.
 */
#include "support/Ads.h"

#include "ads/AdsToast.h"
#include "engine/host/App.h"
#include "engine/ui/RectTransform.h"
#include "services/AdsSplash.h"
#include "services/FirebaseRemote.h"
#include "services/UMP.h"
#include "support/Ride.h"
#include "support/SavedGame.h"

namespace Testing {
namespace {

void RunToTheEnd(Component& owner, Routine routine) {
    const RoutineHandle running = owner.StartRoutine(std::move(routine));
    const auto hasEnded = [&running] {
        if (CanTap("GiveConsent")) Tap("GiveConsent");
        return !running.IsRunning();
    };
    // Throws instead of returning, so that no caller goes on with a half-started manager.
    if (!RunUntil(hasEnded)) throw std::runtime_error("A step of the ads' start-up did not end");
}

}  // namespace

void StartAnalytics() {
    RunToTheEnd(Spawn<FirebaseManager>(), FirebaseRemote::Init());
}

AdsManager& CreateAds() {
    // No start scene runs here to end the splash, so it is marked as over by hand.
    AdsSplash::IsShowing = false;
    if (!DataManager::IsLoaded) LoadSavedGame();
    StartAnalytics();
    AdsManager::CheckInstance();
    AdsManager::instance->object().AddComponent<UMP>();
    RunFrames();
    return *AdsManager::instance;
}

AdsManager& StartAds() {
    AdsManager& manager = AdsManager::instance ? *AdsManager::instance : CreateAds();
    // Consent is settled before DOInit, which starts the networks.
    RunToTheEnd(manager, UMP::IECheck(false));
    RunFrames(2);
    RunToTheEnd(manager, AdsManager::DOInit(false));
    RunFrames(2);
    return manager;
}

void WatchAdToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return IsInSight("FullScreenAd") || IsInSight("NativeAd"); }));
    RunFrames();
    // A close button is not enough: the reward countdown must be gone too, or the ad would be
    // closed before its reward is due.
    ASSERT_TRUE(RunUntil([] { return CanTap("CloseAd") && !Contains(ScreenText(), "Reward in"); }));
    Tap("CloseAd");
    RunFrames(3);
}

bool IsAdBreakUp() {
    return AdsToast::instance->content->activeSelf();
}

bool IsInSight(std::string_view view) {
    return bool(Scenes::FindObject(view));
}

// The view must be in sight and have an "Advert" below it; nothing is checked on the way.
Rect ScreenRectOf(std::string_view view) {
    return Scenes::FindObject(view)
        ->transform()
        .FindDeep("Advert")
        ->object()
        .GetComponent<RectTransform>()
        ->screenRect();
}

std::vector<std::string> RequestedUnits(std::string_view format) {
    std::vector<std::string> units;
    for (const auto& request : RecordedEvents("ads", "request"))
        if (request["format"] == format) units.push_back(request["unit"]);
    return units;
}

// System and screen size are set before anything starts, so that ads and ride meet the final
// shape. Without shape.phone the system stays as it was.
void RideWithTheBannerAt(const ScreenShape& shape) {
    if (shape.phone) App::operatingSystem = App::OperatingSystem::Android;
    App::screenSize = shape.size;
    StartAds();
    LoadRide();
    DataManager::UserData->setIsRemovedAds(false);
    AdsManager::InitBanner();
}

}  // namespace Testing
