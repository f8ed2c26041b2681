// Requests for full-screen ads: the gates, the pacing, and the choice of who serves them.

#include "ads/AdsManager.h"
#include "ads/networks/AdmobHelper.h"
#include "ads/networks/IronHelper.h"
#include "ads/networks/MaxHelper.h"
#include "core/util/MainThreadDispatcher.h"
#include "data/DataManager.h"
#include "engine/audio/AudioListener.h"
#include "services/UMP.h"

namespace Base::Ads {
namespace {

/// Whether `interval` seconds have passed since the last ad, with none under way. A close counts as under way until
/// the reload that follows it.
bool IsIntervalOver(float interval, std::string_view traceName) {
    const AdEvent last = AdsManager::LastAdEvent;
    // Whole seconds, rounded down: after 14.9 s this is 14, so an interval of 15 is not over yet.
    const int64_t elapsed = (WallClock::ticks() - AdsManager::LastTimeShowAd()) / WallClock::TicksPerSecond;
    const bool underWay = IsFullScreen(AdsManager::LastAdType) && (IsShowUnderWay(last) || last == AdEvent::Close);
    const bool isTime = !underWay && interval <= float(elapsed);
    Log::Info("[AdsManager] ----------------> {}{} {}/{} {} {}", traceName, ToText(isTime),
              FormatNumber(elapsed, "#0.0"), ToText(interval), AdsManager::LastAdType, last);
    return isTime;
}

// The order matters: exemption and review refuse even a forced request, while force skips both the
// level and the interval. With 3 levels completed and 5 needed, the answer is no, whatever the
// time.
bool MayInterruptPlay(bool forceToShow) {
    if (AdsManager::IsExemptOrInReview()) return false;
    if (forceToShow) return true;
    const int completed = AdsManager::UserData().totalComplete;
    const int needed = AdsManager::GameConfig().adShowFromLevel();
    if (completed >= needed) return AdsManager::IsTimeToShowAds();
    Log::Info("[AdsManager] ShowInterstitial totalComplete: {} < adShowFromLevel: {}", completed, needed);
    return false;
}

bool IsRewardedAdOverdue() {
    const float ratio = AdsManager::SettingsAds().ratioInterPerReward;
    // Interstitials per rewarded ad in this run. With a ratio of 3, three interstitials and no
    // reward give 3.001 / 1, so a rewarded ad is due; after it, 3.001 / 2 is below 3 until the
    // sixth interstitial. The 0.001 absorbs rounding at the limit, the + 1 avoids dividing by
    // zero, and a ratio of 0 turns this off.
    return ratio > 0.f && (AdsManager::TotalInterSuccess + 0.001) / (AdsManager::TotalRewardSuccess + 1) >= ratio;
}

// Needs a manager, as it dereferences `ADMOB()`. A pending request of any full-screen format
// blocks, but an ad already showing blocks only if it is rewarded.
bool IsAnotherRequestInTheWay() {
    return AdsManager::ADMOB()->IsRewardAtStake() || AdsManager::LastAdEvent == AdEvent::ShowRequest ||
           (AdsManager::LastAdEvent == AdEvent::Show && IsRewarded(AdsManager::LastAdType));
}

std::string OrDefault(const std::string& name) {
    return name.empty() ? "default" : name;
}

}  // namespace

/// An interstitial or rewarded request that has passed the gates, on its way to a network.
class AdsManager::Request {
public:
    AdType format;
    AdCallback callback;
    std::string placement;
    std::string item;

    void Serve() {
        // Reported before routing, so the hub queues `ShowRequest` ahead of whatever the network
        // reports while serving.
        Report(AdEvent::ShowRequest);
        placement = OrDefault(placement);
        item = OrDefault(item);
        try {
            Route();
        } catch (const std::exception&) {
            Report(AdEvent::ShowFailed);  // or the hub would wait on this request for good
            // Rethrown so that the public method logs the error and answers the caller; this level
            // informs the hub alone.
            throw;
        }
    }

private:
    static AdmobHelper& admob() { return *instance->admob; }
    bool isInter() const { return format == AdType::Inter; }
    bool IsFormatReady() const { return isInter() ? admob().InterIsReady() : admob().RewardIsReady(); }
    bool IsFormatInitialised() const { return isInter() ? admob().IsInitInter() : admob().IsInitReward(); }

    // A fallback must not take over the video that another caller is waiting to be paid for.
    static bool CanFallBackToRewardInter() { return admob().RewardInterIsReady() && !admob().IsRewardAtStake(); }
    static bool CanFallBackToReward() { return admob().RewardIsReady() && !admob().IsRewardAtStake(); }

    // Carries the default network even when ADMOB ends up serving the ad, and no ad unit, since
    // none has been chosen yet.
    void Report(AdEvent status) const { SetStatus(DefaultMediation(), format, status, placement, item, ""); }

    // Hands the request to the default network's strategy. With no usable network, nobody else
    // would answer the callback, so this does it here.
    void Route() const {
        switch (DefaultMediation()) {
            case AdMediation::ADMOB: return ServeByAdmob();
            case AdMediation::IRON: return ServeByPlaceholder(*instance->iron, "_iron");
            case AdMediation::MAX: return ServeByPlaceholder(*instance->max, "_max");
            default:
                LogError("[AdsManager] No ad network is configured");
                Report(AdEvent::ShowNotAvailable);
                Answer(callback, AdEvent::ShowNotAvailable, format);
        }
    }

    // Tries the requested format, then a rewarded interstitial, then, for interstitials and if the
    // config allows, a rewarded video. The callback may therefore hear a format other than the one
    // requested.
    void ServeByAdmob() const {
        if (IsFormatReady()) return ShowBy(admob());
        if (CanFallBackToRewardInter()) return FallBackToRewardInter("");
        if (isInter() && GameConfig().forceInterToReward && CanFallBackToReward()) {
            LogFallback("_" + EnumName(AdType::Reward));
            return admob().ShowVideoRewarded(callback, placement, item);
        }
        // Nothing is ready: start what is missing for next time, then still pass the request to
        // the network so that it can report the outcome.
        PrepareNextRequest(true);
        ShowBy(admob());
    }

    // Used when IRON or MAX is the default. ADMOB takes over if it is listed and has the format or
    // a rewarded interstitial ready; otherwise the request goes to the default network.
    void ServeByPlaceholder(AdsBase& placeholder, const std::string& suffix) const {
        const bool hasAdmob = SettingsAds().Lists(AdMediation::ADMOB);
        if (hasAdmob && IsFormatReady()) {
            // The suffix records the path taken: an interstitial moved from MAX to ADMOB logs
            // `ad_Inter_max_admob_inter`. The case is kept, unlike in the events named after a
            // status.
            LogFallback(suffix + (isInter() ? "_admob_inter" : "_admob_reward"));
            return ShowBy(admob());
        }
        if (hasAdmob && CanFallBackToRewardInter()) return FallBackToRewardInter(suffix);

        ShowBy(placeholder);
        // Its own interstitial is already on the way, so no backup is started for it.
        if (isInter() && placeholder.StatusInter() == AdEvent::LoadRequest) {
            return LogWarning(placeholder.TAG() + "Interstitial is loading");
        }
        PrepareNextRequest(GameConfig().adUseBackup);
    }

    void ShowBy(AdsBase& network) const {
        if (isInter()) return network.ShowInterstitial(callback, placement, item);
        network.ShowVideoRewarded(callback, placement, item);
    }

    void FallBackToRewardInter(const std::string& suffix) const {
        LogFallback(suffix + "_admob_reward_inter");
        admob().ShowRewardedInterstitial(callback, placement, item);
    }

    void LogFallback(const std::string& ending) const {
        LogEvent(format, "ad_" + EnumName(format) + ending,
                 ParamsBase(format, placement, item, AdMediation::ADMOB, "none"));
    }

    /// Starts whatever was missing for this request, which itself is not tried again.
    void PrepareNextRequest(bool mayStartFormat) const {
        // Without permission to request ads, the consent check is queued and no format is started;
        // a later request gets past this point once permission is there.
        if (!Game::UMP::CanRequestAds()) return MainThreadDispatcher::Enqueue(Game::UMP::IECheck(true));
        if (!SettingsAds().Lists(AdMediation::ADMOB)) return;
        // At most one format is started per call: the requested one first, and the rewarded
        // interstitial when that is already initialised or may not be started.
        if (mayStartFormat && !IsFormatInitialised()) return QueueAdmobStartUp(format);
        if (GameConfig().adUseBackupRewardInter && !admob().IsInitRewardInter()) QueueAdmobStartUp(AdType::RewardInter);
    }
};

void AdsManager::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName,
                                  bool forceToShow) {
    // The block also covers creating the manager, which throws if its template is missing, so the
    // caller still gets an answer.
    try {
        CheckInstance();
        Init(true);
        Log::Info(
            "[AdsManager] ShowInterstitial IRON {} MAX {} ADMOB {} ADMOB InterReward {} LastAdEvent {} Placement {} "
            "Item {}",
            ToText(instance->iron->InterIsReady()), ToText(instance->max->InterIsReady()), ToText(InterIsReady()),
            ToText(instance->admob->RewardInterIsReady()), LastAdEvent, placementName, itemName);
        if (!MayInterruptPlay(forceToShow)) return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Inter);
        // The rewarded request replaces this one, and the callback then hears `Reward` statuses.
        // It goes through that method's own check for other requests.
        if (IsRewardedAdOverdue()) return ShowVideoReward(onSuccess, placementName, itemName);
        // The callback is copied rather than moved, because the handler below needs it if serving
        // throws.
        Request{AdType::Inter, onSuccess, placementName, itemName}.Serve();
    } catch (const std::exception& error) {
        LogException(error);
        Answer(onSuccess, AdEvent::ShowFailed, AdType::Inter);
    }
}

void AdsManager::ShowVideoReward(AdCallback onSuccess, std::string placementName, std::string itemName) {
    // Unlike `ShowInterstitial`, this does not create a missing manager; it answers at once.
    if (!instance) {
        Log::Error("[AdsManager] ShowVideoReward: the AdsManager object is missing");
        return Answer(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
    }
    try {
        Init(true);
        if (IsAnotherRequestInTheWay()) {
            Log::Info("[AdsManager] ShowVideoReward - is ShowRequest --> RETURN");
            return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Reward);
        }
        Log::Info(
            "[AdsManager] ShowVideoReward IRON {} MAX {} ADMOB Reward {} ADMOB InterReward {} LastAdEvent {} Placement "
            "{} Item {}",
            ToText(instance->iron->RewardIsReady()), ToText(instance->max->RewardIsReady()), ToText(RewardIsReady()),
            ToText(instance->admob->RewardInterIsReady()), LastAdEvent, placementName, itemName);
        Request{AdType::Reward, onSuccess, placementName, itemName}.Serve();
    } catch (const std::exception& error) {
        LogException(error);
        // Failures here arrive as `Exception`, where the interstitial path answers `ShowFailed`;
        // callers that compare statuses must expect both.
        Answer(onSuccess, AdEvent::Exception, AdType::Reward);
    }
}

int AdsManager::SoftCurrencyByReward() {
    return Game::DataManager::SoftCurrencyByReward();
}

bool AdsManager::IsTimeToShowAds() {
    // The adjustment grows with the first two ads in the player's total and then stays. With 60 s
    // and a step of -10, the interval is 60, 50, then 40 from the second ad on; a positive step
    // lengthens it instead.
    const float steps = float(std::min<int64_t>(UserData().adTotal(), 2));
    return IsIntervalOver(GameConfig().timePlayToShowAd + GameConfig().timePlayToShowAdReduce * steps,
                          "timePlayToShowAds: ");
}

// Has its own interval but shares the clock, so an interstitial or rewarded ad also delays the
// app-open ad.
bool AdsManager::IsTimeToShowAdOpen() {
    return IsIntervalOver(GameConfig().timePlayToShowOpenAd, "isTimeToShowAdOpen:  ");
}

bool AdsManager::IsNotShowAds() {
    return UserData().isVIP() || UserData().isRemovedAds();
}

bool AdsManager::IsExemptOrInReview() {
    return IsNotShowAds() || Game::DataManager::InReview();
}

// Asks ADMOB alone, whichever network is the default, and is false without a manager.
bool AdsManager::RewardIsReady() {
    return instance && instance->admob->RewardIsReady();
}

bool AdsManager::InterIsReady() {
    return instance && instance->admob->InterIsReady();
}

void AdsManager::PauseApp(bool pause) {
    // Queued like the statuses, so pausing and resuming take effect in the order in which they
    // were asked for.
    MainThreadDispatcher::Enqueue([level = pause ? 0.f : 1.f] {
        AudioListener::setVolume(level);
        Time::setScale(level);
    });
}

}  // namespace Base::Ads
