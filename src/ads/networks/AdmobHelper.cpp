/*
 * Starts the ads service behind the consent check and answers those who asked for it. DOInit makes
 * the first caller wait until OnServiceStarted has recorded the outcome in serviceStarted and
 * isInitializing; callers that come in between are queued and get the final answer from there.
 * MayRequestAds joins the started flag with the consent of the moment, and the app-open ad is
 * shown only if it agrees.
 */
#include "ads/networks/AdmobHelper.h"

#include "ads/units/AdmobAppOpen.h"
#include "core/util/MainThreadDispatcher.h"
#include "services/UMP.h"

namespace Base::Ads {

using Platform::MobileAds;

Routine AdmobHelper::DOInit(InitCallback onInitDone) {
    if (!onInitDone) onInitDone = [](bool) {};
    // A start that ended without adapters leaves both flags false, so the next call counts as a
    // first caller and tries again.
    const bool isFirstCaller = !serviceStarted && !isInitializing;
    if (isFirstCaller && !Game::UMP::CanRequestAds()) {
        PrintError(fmt::format("UMP ConsentStatus --> {} CanRequestAds: FALSE --> NOT INIT",
                               Platform::Get<Platform::Consent>().status()));
        onInitDone(false);
        MainThreadDispatcher::Enqueue(Game::UMP::IECheck(true));
    } else if (isFirstCaller) {
        isInitializing = true;
        Platform::Get<MobileAds>().Initialize(
            {.raiseEventsOnMainThread = true, .pauseAppBehindAdsOnIos = true},
            Guarded(this, [this, onInitDone](const auto& adapters) { OnServiceStarted(adapters, onInitDone); }));
        co_await Until([this] { return !isInitializing; });
    } else if (isInitializing) {
        // Answered now with false; the service's own answer follows, so that a start-up that gave up on a slow
        // service still has its loads made when the service comes.
        lateCallers.push_back(onInitDone);
    }
    onInitDone(serviceStarted);
    co_await NextFrame();
}

void AdmobHelper::OnServiceStarted(const std::optional<MobileAds::AdapterStates>& adapters,
                                   const InitCallback& onInitDone) {
    if (adapters) {
        const std::string rule(48, '-');
        Log::Info("{} Adapter Status Map CHECK {}", TAG(), rule);
        for (const auto& [adapter, state] : *adapters) Log::Info("{} Adapter {} is {}", TAG(), adapter, state);
        Log::Info("{} Adapter Status Map DONE {}", TAG(), rule);
        serviceStarted = true;
    }
    // Clearing this also ends the first caller's wait in DOInit, which then reports the result to
    // that caller once more.
    isInitializing = false;
    onInitDone(serviceStarted);
    // The list is emptied before the loop, so a callback that calls DOInit again cannot change the
    // vector being walked.
    for (const InitCallback& caller : std::exchange(lateCallers, {})) caller(serviceStarted);
    Print("Initialize: DONE " + ToText(serviceStarted));
}

/// Consent can be withdrawn after the service has started.
bool AdmobHelper::MayRequestAds() const {
    return serviceStarted && Game::UMP::CanRequestAds();
}

Routine AdmobHelper::DOShowAppOpen(AdCallback result, std::string placement, std::string item, float timeOut) {
    if (appOpen && MayRequestAds()) co_await appOpen->WaitUntilShow(result, placement, item, timeOut);
}

}  // namespace Base::Ads
