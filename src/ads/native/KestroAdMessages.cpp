// What the native-ad plugin tells its placement.

#include "ads/AdsManager.h"
#include "ads/native/KestroAd.h"
#include "ads/native/PluginRecords.h"

namespace Base::Ads {

// Finds the handler by the message's exact name and passes the argument on. A name that is not in
// the table is ignored.
void KestroAd::OnPluginMessage(std::string_view message, const std::string& argument) {
    using Handler = void (KestroAd::*)(const std::string&);
    static constexpr std::pair<std::string_view, Handler> Handlers[] = {
        {"OnAdLoaded", &KestroAd::OnAdLoaded},
        {"OnAdFailedToLoad", &KestroAd::OnAdFailedToLoad},
        {"OnAdFailedToShow", &KestroAd::OnAdFailedToShow},
        {"OnAdImpression", &KestroAd::OnAdImpression},
        {"OnAdPaid", &KestroAd::OnAdPaid},
        {"OnAdClicked", &KestroAd::OnAdClicked},
        {"OnAdCanClose", &KestroAd::OnAdCanClose},
        {"OnAdDestroyed", &KestroAd::OnAdDestroyed},
    };
    for (const auto& [name, handler] : Handlers)
        if (name == message) (this->*handler)(argument);
}

void KestroAd::OnAdLoaded(const std::string& adResponseData) {
    // Must come before ShowAd, which turns back while isLoaded is false.
    isLoaded = true;
    retryAttempt = 0;
    Reach(AdEvent::LoadAvaiable);
    // The show does not wait for the response record, which only feeds loadedSource and the log. A
    // record that cannot be parsed therefore costs no show.
    if (showOnLoaded) ShowAd();
    try {
        const auto response = AdResponseData::Parse(adResponseData);
        if (!response) return Print("Ad loaded, but no ResponseInfo was received.");
        loadedSource = response->adSourceName.value_or("");
        Print(fmt::format("Ad loaded successfully: ResponseInfo ID: {}, Adapter: {}, isCanShowAd: {} timeResponse {}",
                          response->responseId.value_or(""), response->adapterClassName.value_or(""), ToText(isLoaded),
                          SecondsSinceLoadRequest()));
    } catch (const std::exception& error) {
        Print(fmt::format("Failed to parse AdResponseData JSON: {}", error.what()), Log::Level::Error);
    }
}

void KestroAd::OnAdFailedToLoad(const std::string& message) {
    Reach(AdEvent::LoadNotAvaiable);
    ShowPlaceholder(false);
    HideAdBreak();
    if (timeAutoReload > 0 && retryAttempt < MAX_RETRY_ATTEMPTS) {
        // The count goes up before the shift, so failures in a row wait 4, 8 and 16 seconds. A
        // fourth one schedules nothing, and the count starts over only when a load succeeds. Until
        // then a change of game state to Main or Play can still start a load.
        ReloadAd(float(std::min(2 << ++retryAttempt, MAX_RETRY_DELAY_SECONDS)));
    }
    Print(fmt::format("OnAdFailedToLoad: + {} reload {}/{}", message, retryAttempt, MAX_RETRY_ATTEMPTS),
          Log::Level::Error);
}

void KestroAd::OnAdFailedToShow(const std::string& message) {
    // The caller hears of the failure first, as DestroyAd moves the status on to None.
    Reach(AdEvent::ShowFailed);
    DestroyAd();
    Print("OnAdFailedToShow: + " + message, Log::Level::Error);
}

void KestroAd::OnAdImpression(const std::string& text) {
    Print("OnAdImpression: + " + text);
    Reach(AdEvent::Show);
}

void KestroAd::OnAdPaid(const std::string& adValueJson) {
    Print("OnAdPaid: + " + adValueJson);
    // The paid message is what counts as a successful show; the impression alone only reaches
    // Show.
    Reach(AdEvent::ShowSuccess);
    // An impression whose value cannot be read goes unlogged; the reload and the pause follow all the same.
    std::optional<AdValueData> value;
    try {
        value = AdValueData::Parse(adValueJson);
    } catch (const std::exception& error) {
        Print(fmt::format("Failed to parse AdValueData JSON: {}", error.what()), Log::Level::Error);
    }
    if (value) AdsManager::LogImpressionData(mediation, placementName, adUnitId(), value->ToAdValue());
    if (timeAutoReload > 0) ReloadAd(float(timeAutoReload));
    // OnAdDestroyed ends this pause.
    if (type == AdType::NativeInter) AdsManager::PauseApp(true);
}

void KestroAd::OnAdClicked(const std::string&) {
    // Read before the status becomes Click. Close is set by OnAdCanClose, so a click that comes
    // earlier reloads the ad even with closeOnClick on.
    const bool closes = closeOnClick && status() == AdEvent::Close;
    Print(closes ? "OnAdClicked: --> Close on click is enabled, destroying ad."
                 : "OnAdClicked: --> Close on click is disabled, reloading ad.");
    setStatus(AdEvent::Click);
    if (closes) return DestroyAd();
    ReloadAd(0.5f);
}

void KestroAd::OnAdCanClose(const std::string& text) {
    Print("OnAdCanClose: + " + text);
    if (closeOnClick) currentStatus = AdEvent::Close;  // not for the hub: the ad is still up
}

// Runs for the plugin's message and also directly from DestroyAd, so it has to work from any
// status.
void KestroAd::OnAdDestroyed(const std::string& text) {
    Print("OnAdDestroyed: + " + text);
    if (type == AdType::NativeInter) AdsManager::PauseApp(false);
    // The status and isLoaded are reset before the caller is answered, so that a new request made
    // from the callback finds the placement idle.
    setStatus(AdEvent::None);
    isLoaded = false;
    AnswerOnce(onResult, AdEvent::None, type);
    ShowPlaceholder(false);
}

}  // namespace Base::Ads
