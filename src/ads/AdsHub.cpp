// The one place where an ad's status becomes an effect in the game, and the analytics of ads.

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/networks/AdmobHelper.h"
#include "core/analytics/FirebaseManager.h"
#include "core/util/MainThreadDispatcher.h"
#include "core/util/StringExtend.h"
#include "data/DataManager.h"
#include "platform/marketing/Attribution.h"
#include "platform/reporting/Analytics.h"

namespace Base::Ads {
namespace {

constexpr float AdBreakTime = 10.f;  ///< seconds after which the overlay gives up on an ad
constexpr float NoticeTime = 1.5f;   ///< seconds
constexpr char Thanks[] = "Thanks for watching video...!";
constexpr int Milestones[] = {1, 2, 3, 5, 10, 25, 50, 99};  ///< ads watched

void Send(std::string_view eventName, const AdsManager::Params& params) {
    FirebaseManager::LogEvent(eventName, {params.begin(), params.end()});
}

// Analytics values are never sent empty: an empty label becomes the fallback, and other text is
// lower-cased.
std::string LowerOr(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : ToLower(text);
}

/// What one impression earned, as the services are told.
struct PaidImpression {
    std::string ad_network;
    std::string ad_unit_name;
    std::string ad_format;
    std::string country;
    std::string currency;
    double revenue = 0.0;  ///< currency units
    double lifetime_revenue = 0.0;
};

// Turns the network's value into what the services receive. Micros are millionths, so 1250000
// becomes 1.25. Without a value the revenue is 0 and the currency is the last one seen, or USD
// before the first. Country and lifetime revenue keep their defaults here.
PaidImpression Describe(const std::string& placement, const std::string& adUnitId,
                        const std::optional<Platform::AdValue>& value) {
    constexpr size_t LongestName = 40;
    static std::string lastCurrency = "USD";
    if (!value) return {.currency = lastCurrency};
    lastCurrency = value->currencyCode;
    return {.ad_network = "googleadmob",
            .ad_unit_name = Utf16Prefix(adUnitId, LongestName),
            .ad_format = Utf16Prefix(placement, LongestName),
            .currency = lastCurrency,
            .revenue = double(value->micros) / 1e6};
}

/// Straight to the service: revenue is reported in developer mode too.
void SendToAnalytics(AdMediation mediation, const PaidImpression& paid) {
    using StringExtend::RegexToId;
    const std::vector<Platform::Analytics::Parameter> parameters{{"ad_platform", RegexToId(EnumName(mediation))},
                                                                 {"ad_source", RegexToId(paid.ad_network)},
                                                                 {"ad_unit_name", RegexToId(paid.ad_unit_name)},
                                                                 {"ad_format", RegexToId(paid.ad_format)},
                                                                 {"value", paid.revenue},
                                                                 {"currency", paid.currency},
                                                                 {"country", paid.country},
                                                                 {"lifetime_revenue", paid.lifetime_revenue}};
    auto& analytics = Platform::Get<Platform::Analytics>();
    // `ad_impression` goes out only when ADMOB is neither the default network nor the one
    // reporting; `paid_ad_impression` goes out in both cases.
    if (AdsManager::DefaultMediation() != AdMediation::ADMOB && mediation != AdMediation::ADMOB) {
        analytics.LogEvent("ad_impression", parameters);
    }
    analytics.LogEvent("paid_ad_impression", parameters);
}

void SendToAttribution(const PaidImpression& paid) {
    Platform::Get<Platform::Attribution>().LogAdRevenue(
        {.monetizationNetwork = paid.ad_network,
         .mediationNetwork = Platform::MediationNetwork::Admob,
         .currency = paid.currency,
         .revenue = paid.revenue,
         .additionalValues = {{"country", paid.country}, {"ad_unit", paid.ad_unit_name}, {"ad_type", paid.ad_format}}});
}

}  // namespace

// One status with its labels, held by value because it waits in the work queue after the caller's
// strings are gone.
struct AdsManager::Status {
    AdMediation mediation;
    AdType type;
    AdEvent event;
    std::string placement;
    std::string item;
    std::string unitId;
};

int64_t& AdsManager::LastTimeShowAd() {
    // Set on the first call, not at program start, which is why `Awake` calls this early. The
    // reference lets the hub restart the interval and the debug tests shift it.
    static int64_t lastTimeShowAd = WallClock::ticks();
    return lastTimeShowAd;
}

// Reads the cached reachability, refreshed at start-up and on each full-screen load or show
// request; it does not query the network itself.
std::string AdsManager::InternetStatus() {
    if (internetStatus == Platform::Reachability::LocalArea) return "Wifi";
    return internetStatus == Platform::Reachability::Carrier ? "Carrier" : "None";
}

// The entry to the hub. Without a manager the status is dropped. Otherwise it is queued, so
// `LastAdEvent` still holds the previous status right after this returns, and statuses must be
// reported in the order in which they happen.
void AdsManager::SetStatus(AdMediation mediation, AdType adType, AdEvent adEvent, std::string placementName,
                           std::string itemName, std::string adUnitId) {
    if (!instance) return;
    Status status{mediation, adType, adEvent, std::move(placementName), std::move(itemName), std::move(adUnitId)};
    MainThreadDispatcher::Enqueue([status = std::move(status)] { ApplyStatus(status); });
}

void AdsManager::ApplyStatus(const Status& status) {
    // Banners and rectangles skip this block, so they cannot overwrite the last full-screen status
    // on which the request gates rely.
    if (IsFullScreen(status.type)) {
        LastAdEvent = status.event;
        LastAdType = status.type;
        LastMediation = status.mediation;
        ReactToFullScreenStatus(status);
    }
    // Raised after the state and counters are updated, so listeners that read `LastAdEvent` or the
    // totals see this status included. `None` reaches the listeners but is not logged.
    OnStateChanged.Raise(status.type, status.event, status.placement, status.item);
    if (status.event == AdEvent::None) return;
    LogEvent(status.type, status.event,
             ParamsBase(status.type, status.placement, status.item, status.mediation, status.unitId));
}

// Maps a full-screen status to its effect on the overlay, the counters, the backup network and the
// clock. Statuses that are not listed, such as `Click` or `Offer`, change nothing here.
void AdsManager::ReactToFullScreenStatus(const Status& status) {
    switch (status.event) {
        case AdEvent::LoadRequest:
        case AdEvent::ShowRequest: internetStatus = Platform::Get<Platform::Network>().reachability(); break;
        case AdEvent::LoadNotAvaiable: StartBackup(status); break;
        // The overlay goes up when the ad is handed over and gives up after `AdBreakTime`, so an
        // ad that reports nothing further does not leave it there.
        case AdEvent::Show: AdsToast::ShowLoading(AdsToast::messageDefault, AdBreakTime, false); break;
        case AdEvent::ShowFailed:
        case AdEvent::ShowNotAvailable:
            AdsToast::ShowNotice("Video not ready, please try again...!", NoticeTime);
            break;
        case AdEvent::ShowNoInternet:
            AdsToast::ShowNotice("Please check your internet connection...!", NoticeTime);
            break;
        case AdEvent::ShowSuccess:
            if (status.type != AdType::AppOpen) AdsToast::ShowNotice(Thanks, NoticeTime);
            CountWatchedAd(status);
            break;
        case AdEvent::Close:
            AdsToast::ShowNotice(Thanks, NoticeTime);
            // The clock was already set when the ad was watched; setting it again here makes the
            // interval count from the moment the player leaves the ad.
            LastTimeShowAd() = WallClock::ticks();
            break;
        default: break;
    }
}

// Reacts to another network having no ad by starting ADMOB, if it is listed. Say MAX has no
// interstitial: with `adUseBackup` on and that format not yet initialised, ADMOB starts it. If it
// is already initialised, or the flag is off, the rewarded interstitial is started instead, given
// its own flag. A failure of ADMOB itself starts nothing.
void AdsManager::StartBackup(const Status& status) {
    if (status.mediation == AdMediation::ADMOB || !SettingsAds().Lists(AdMediation::ADMOB)) return;
    const AdmobHelper& admob = *instance->admob;
    const bool formatIsIdle = (status.type == AdType::Inter && !admob.IsInitInter()) ||
                              (status.type == AdType::Reward && !admob.IsInitReward());
    if (GameConfig().adUseBackup && formatIsIdle) return QueueAdmobStartUp(status.type);
    if (GameConfig().adUseBackupRewardInter) QueueAdmobStartUp(AdType::RewardInter);
}

// Updates the totals of this run and those in the player record. The record's counters stop at
// their maximum rather than wrap around. A rewarded ad is saved at once; an interstitial does not
// trigger a save here.
void AdsManager::CountWatchedAd(const Status& status) {
    Game::UserData& player = UserData();
    if (IsRewarded(status.type)) {
        ++TotalRewardSuccess;
        player.setAdRewarded(SaturatingSum<int64_t>(player.adRewarded(), 1));
        Game::DataManager::Save();
    } else {
        ++TotalInterSuccess;
        player.setAdInterstitial(SaturatingSum<int64_t>(player.adInterstitial(), 1));
    }
    LastTimeShowAd() = WallClock::ticks();
    ++TotalSuccess;
    // Must follow the counting, since the queued event reads the new total to find milestones.
    LogEventTotalAds(status.type, status.placement, status.item, status.mediation, status.unitId);
}

void AdsManager::LogEvent(AdType adType, std::string eventName, std::optional<Params> eventParams) {
    MainThreadDispatcher::Enqueue([adType, name = std::move(eventName), params = std::move(eventParams)] {
        // Default parameters are built when the queue is drained, so they carry the counters of
        // that moment; parameters given by the caller keep the values they were built with.
        Send(name, params ? *params : ParamsBase(adType, "default", "default", AdMediation::NONE, "none"));
    });
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<Params> eventParams) {
    // `Inter` with `ShowSuccess` gives `ad_inter_showsuccess`. Renaming an enumerator would
    // therefore start a new event in analytics.
    LogEvent(adType, ToLower(fmt::format("ad_{}_{}", adType, adEvent)), std::move(eventParams));
}

// The common parameters of ad events. `in_session` counts ads watched in this run, while the `ad_`
// counts come from the player record and span sessions.
AdsManager::Params AdsManager::ParamsBase(AdType adType, const std::string& placementName, const std::string& itemName,
                                          AdMediation mediation, const std::string& adUnitId) {
    const Game::UserData& player = UserData();
    return {{"internet", InternetStatus()},
            {"in_session", ToText(TotalSuccess)},
            {"session", ToText(player.session())},
            {"ad_interstitial", ToText(player.adInterstitial())},
            {"ad_rewarded", ToText(player.adRewarded())},
            {"ad_total", ToText(player.adTotal())},
            {"ad_platform", EnumName(mediation)},
            {"placement", LowerOr(placementName, "default")},
            {"item", LowerOr(itemName, "default")},
            {"id", LowerOr(adUnitId, "empty")},
            {"type", EnumName(adType)}};
}

void AdsManager::LogEventTotalAds(AdType adType, std::string placementName, std::string itemName, AdMediation mediation,
                                  std::string adUnitId) {
    MainThreadDispatcher::Enqueue([=] {
        const Params params = ParamsBase(adType, placementName, itemName, mediation, adUnitId);
        Send("ad_success", params);
        const int64_t total = UserData().adTotal();
        // A total of 5 also sends `ad_success_05`; a total of 4 sends just `ad_success`. The
        // two-digit padding is part of the event name.
        if (std::ranges::count(Milestones, total) > 0) Send(fmt::format("ad_success_{:02}", total), params);
    });
}

// The arguments are copied into the task, so a network may call this with short-lived data. A
// missing value is still reported, as an impression with zero revenue.
void AdsManager::LogImpressionData(AdMediation mediation, std::string placement, std::string adUnitId,
                                   std::optional<Platform::AdValue> data) {
    MainThreadDispatcher::Enqueue([=] {
        if (!data) Log::Warning("LogImpressionData: data NULL");
        const PaidImpression paid = Describe(placement, adUnitId, data);
        // Analytics is skipped until Firebase is initialised, and nothing is kept for later;
        // attribution does not depend on it.
        if (FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized) SendToAnalytics(mediation, paid);
        SendToAttribution(paid);
        Log(fmt::format("--------> ad_impression {} {} {} {} {} {} {}", mediation, FormatNumber(paid.revenue, "F6"),
                        paid.currency, paid.ad_network, paid.ad_unit_name, paid.ad_format, placement));
    });
}

}  // namespace Base::Ads
