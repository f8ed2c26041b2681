// The adapter's three full-screen formats. They load alike, and differ in what counts as watched.

#include "ads/AdsManager.h"
#include "ads/AdsToast.h"
#include "ads/native/KestroAd.h"
#include "ads/networks/AdmobHelper.h"
#include "core/debug/DebugMode.h"
#include "data/records/UserData.h"
#include "services/TikTokHelper.h"
#include "services/UMP.h"

namespace Base::Ads {
namespace {

// Limits the wait for the load only; a show that has begun may last longer.
constexpr float NativeLoadTimeOut = 5.f;  ///< seconds

}  // namespace

// What the formats share

bool AdmobHelper::TakeUnits(AdSlot& slot, const std::vector<std::string>& ids) const {
    if (!MayRequestAds()) return false;
    // The ids are taken on the first permitted call only. Later calls still return true, so an
    // Init also serves to load again. Without permission isInit stays false, and a later call can
    // take the ids.
    if (!std::exchange(slot.isInit, true)) slot.units.Take(ids);
    return true;
}

// The load path of all three formats. An ad that is still ready calls onReady at once; otherwise
// the network's answer leads to onReady or onFailed. The early returns, for no permission, a load
// in progress or an empty unit id, call neither.
void AdmobHelper::Load(Channel& channel, Action onReady, std::function<void(const Error&)> onFailed) {
    AdSlot& slot = channel.slot;
    if (!MayRequestAds()) return;
    Print(fmt::format("{}Load: Status: {}", channel.wording.shortName, slot.status));
    if (slot.status == AdEvent::LoadRequest)
        return PrintWarning(fmt::format("{} is loading --> return", channel.wording.adName));

    slot.units.Select(slot.type);
    Print(fmt::format("{} Load: {}", channel.wording.adName, slot.units.Describe()));
    if (slot.units.adUnitId.empty()) {
        return PrintWarning(fmt::format("{} UnitId NULL or Empty --> return", channel.wording.adName));
    }
    if (channel.isReady()) return onReady();

    channel.ad.reset();
    if (!channel.wording.requestLine.empty()) Print(channel.wording.requestLine);
    // Holds back further loads through the check above until the status moves on.
    SetStatus(slot, AdEvent::LoadRequest);
    const auto onAnswer = [this, &channel, onReady, onFailed](auto ad, const Error& error) {
        // A request that finds no ad loads again, so an older load may answer while a newer one's ad is in use.
        if (channel.isReady() || (channel.ad && IsOnScreen(channel.slot.status))) return;
        if (!ad || error) return onFailed(error);
        channel.ad = std::move(ad);
        const std::string loadedLine(channel.wording.loadedLine);
        if (!loadedLine.empty()) Print(loadedLine + channel.ad->responseInfo().responseId);
        onReady();
    };
    const std::string unitId = slot.type == AdType::Reward ? slot.units.adUnitId : slot.units.trimmedId();
    // The answer works on the channel by reference, so the channel has to outlive the request.
    Platform::Get<Platform::MobileAds>().Load(channel.format, unitId, Guarded(this, onAnswer));
}

void AdmobHelper::NoteLoadError(Channel& channel, const Error& error) const {
    // An answer with neither ad nor error ends up here with an empty error, and the units then
    // stay where they are.
    if (!error) return;
    UnitWaterfall& units = channel.slot.units;
    PrintError(fmt::format("{}OnLoadFailed: {} {} index: {}", channel.wording.shortName, error->message, units.adUnitId,
                           units.adUnitIdIndex));
    // Comes after the log line, which has to name the unit that failed.
    units.Advance();
}

void AdmobHelper::NoteShowError(const Channel& channel, const Error& error) const {
    if (error) PrintError(fmt::format("{}OnShowFailed: {}", channel.wording.shortName, error->message));
}

// The start of the listener for each format; the show routines add their own callbacks to it.
AdmobHelper::Listener AdmobHelper::PaidListener(const Channel& channel) {
    return {.onPaid = Guarded(this, [this, &channel](const Platform::AdValue& value) {
                const AdSlot& slot = channel.slot;
                AdsManager::LogImpressionData(mediation, slot.placementName, slot.units.adUnitId, value);
                Game::TikTokHelper::ResponseData response;
                // The ad may be gone when the payment arrives. The revenue is logged all the same,
                // with an empty response.
                if (channel.ad) response = channel.ad->responseInfo();
                Game::TikTokHelper::LogRevenue(slot.type, slot.units.adUnitId, value, response);
            })};
}

/// The ad expired between its announcement and its show: undoes the announcement.
void AdmobHelper::AbandonShow(Channel& channel) const {
    AdsManager::PauseApp(false);
    channel.slot.onShowSuccess = {};
    AdsToast::HideLoading();
}

/// The hub hears it even when the status stays the same, as it is waiting for the end of this request.
void AdmobHelper::AnswerNotReady(Channel& channel, const AdCallback& onSuccess) const {
    channel.slot.status = channel.notReady;
    // The show routines start a load right after this answer, and it begins with a fresh count of
    // reloads.
    channel.slot.reloadCount = 0;
    Report(channel.slot, channel.notReady);
    Answer(onSuccess, channel.notReady, channel.slot.type);
}

// Rewarded video

void AdmobHelper::RewardInit() {
    if (TakeUnits(reward, AdsManager::SettingsAds().admobIds().rewardIds)) RewardLoad();
}

void AdmobHelper::RewardLoad() {
    Load(rewarded, [this] { RewardOnReady(); }, [this](const Error& error) { RewardOnLoadFailed(error); });
}

void AdmobHelper::RewardOnLoadFailed(const Error& error) {
    // Goes first, so that the base class finds the units already moved on.
    NoteLoadError(rewarded, error);
    AdsBase::RewardOnLoadFailed(error);
}

void AdmobHelper::RewardOnShowFailed(const Error& error) {
    NoteShowError(rewarded, error);
    AdsBase::RewardOnShowFailed(error);
}

void AdmobHelper::RewardOnShowSuscess() {
    AdsBase::RewardOnShowSuscess();
    reward.reloadCount = 0;
    reward.units.Rewind();
}

void AdmobHelper::ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) {
    // The names are in the slot before the routine starts, as the revenue log reads the placement
    // from there.
    reward.Label(std::move(placementName), std::move(itemName));
    StartRoutine(RewardShow(std::move(onSuccess)));
}

Routine AdmobHelper::RewardShow(AdCallback onSuccess) {
    if (rewarded.isReady()) {
        Print("ShowRewarded -> Ready");
        co_await BeginShow(reward, onSuccess);
        // BeginShow suspends the routine, and the ad can expire meanwhile. An ad that was not
        // ready to begin with skips this step, as nothing was announced for it.
        if (!rewarded.isReady()) AbandonShow(rewarded);
    }
    // Reached by an ad that was never ready and by one that has just expired. Either way the
    // caller gets an answer and a new load begins.
    if (!rewarded.isReady()) {
        AnswerNotReady(rewarded, onSuccess);
        co_return RewardInit();
    }
    Listener listener = PaidListener(rewarded);
    listener.onFailed = Guarded(this, [this](const Platform::AdError& error) { RewardOnShowFailed(error); });
    listener.onClosed = Guarded(this, [this] { RewardOnClose([this] { reward.units.Rewind(); }); });
    listener.onRewardEarned = Guarded(this, [this](const Platform::AdReward& earned) {
        Print("RewardShow userEarnedRewardCallback: " + earned.type);
        // Earning the reward counts as success here, not the impression or the close.
        RewardOnShowSuscess();
    });
    rewarded.ad->Show(std::move(listener));
}

// Interstitial

bool AdmobHelper::IsNonOrganic() const {
    // Requires interKestroAd in both cases, so the native path can use it without a check of its
    // own.
    return (AdsManager::UserData().isNonOrganic() || DebugMode::IsOn()) && interKestroAd;
}

bool AdmobHelper::InterIsReady() const {
    // The native ad is loaded as part of its show, so permission to request ads is enough here.
    // The ordinary interstitial has to be loaded already.
    return IsNonOrganic() ? Game::UMP::CanRequestAds() : interstitial.isReady();
}

void AdmobHelper::InterInit() {
    if (TakeUnits(inter, AdsManager::SettingsAds().admobIds().interIds)) InterLoad();
}

void AdmobHelper::InterLoad() {
    // Nothing is loaded ahead on the native path; NativeInterShow loads when it is asked to show.
    if (IsNonOrganic()) return;
    Load(interstitial, [this] { InterOnReady(); }, [this](const Error& error) { InterOnLoadFailed(error); });
}

void AdmobHelper::InterOnLoadFailed(const Error& error) {
    NoteLoadError(interstitial, error);
    AdsBase::InterOnLoadFailed(error);
}

void AdmobHelper::InterOnShowFailed(const Error& error) {
    NoteShowError(interstitial, error);
    AdsBase::InterOnShowFailed(error);
}

void AdmobHelper::ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
    // Without permission the call goes on to InterShow, which answers not ready unless an
    // interstitial is still loaded. The native ad gets the item name only and keeps its own
    // placement name.
    if (IsNonOrganic() && InterIsReady()) {
        StartRoutine(NativeInterShow(std::move(onSuccess), std::move(itemName)));
        return;
    }
    inter.Label(std::move(placementName), std::move(itemName));
    StartRoutine(InterShow(std::move(onSuccess)));
}

Routine AdmobHelper::InterShow(AdCallback onSuccess) {
    if (interstitial.isReady()) {
        Print("ShowInterstitial -> Ready");
        co_await BeginShow(inter, onSuccess);
        // As in RewardShow, the ad is checked again after the wait, and an expired one has its
        // announcement undone.
        if (!interstitial.isReady()) AbandonShow(interstitial);
    }
    if (!interstitial.isReady()) {
        AnswerNotReady(interstitial, onSuccess);
        co_return InterInit();
    }
    Listener listener = PaidListener(interstitial);
    // An interstitial has no reward to earn, so its impression is what counts as success.
    listener.onImpression = Guarded(this, [this] { InterOnShowSuscess(); });
    listener.onFailed = Guarded(this, [this](const Platform::AdError& error) { InterOnShowFailed(error); });
    listener.onClosed = Guarded(this, [this] { InterOnClose([this] { inter.units.Rewind(); }); });
    interstitial.ad->Show(std::move(listener));
}

Routine AdmobHelper::NativeInterShow(AdCallback onSuccess, std::string itemName) {
    inter.status = AdEvent::ShowRequest;  // as the hub has it, so that any ending is a change
    const auto relay = [this, onSuccess](AdEvent status, AdType type) {
        // The native ad reports its own success; relayed as well, it would be counted twice.
        if (status == AdEvent::ShowSuccess) inter.status = status;
        SetStatus(inter, status);
        // The caller hears the steps on the way as well as the ending, for example LoadAvaiable,
        // ShowRequest, Show and ShowSuccess in turn.
        Answer(onSuccess, status, type);
    };
    co_await interKestroAd->IELoadShowAd(Guarded(this, relay), itemName, NativeLoadTimeOut);
}

// Rewarded interstitial

void AdmobHelper::RewardInterInit() {
    if (TakeUnits(rewardInter, AdsManager::SettingsAds().admobIds().rewardInterIds)) RewardInterLoad();
}

void AdmobHelper::RewardInterLoad() {
    Load(
        rewardedInterstitial, [this] { SetStatus(rewardInter, AdEvent::LoadAvaiable); },
        [this](const Error& error) { RewardInterOnLoadFailed(error); });
}

// Handles the failure and its retry here in full, where the other two formats hand over to
// AdsBase.
void AdmobHelper::RewardInterOnLoadFailed(const Error& error) {
    NoteLoadError(rewardedInterstitial, error);
    Fail(rewardInter, AdEvent::LoadNotAvaiable);
    RetryLater(rewardInter, [this] { RewardInterLoad(); });
}

void AdmobHelper::RewardInterOnShowFailed(const Error& error) {
    NoteShowError(rewardedInterstitial, error);
    Fail(rewardInter, AdEvent::ShowFailed);
    // A failed show loads again at once, while a failed load goes through RetryLater.
    RewardInterLoad();
}

void AdmobHelper::RewardInterOnClose() {
    Print("RewardInterOnClose: " + EnumName(rewardInter.status));
    AdsManager::PauseApp(false);
    // Read before the status turns to Close. An earned reward has left ShowSuccess there; an ad
    // closed early is answered as Close.
    const bool watched = rewardInter.status == AdEvent::ShowSuccess;
    AnswerOnce(rewardInter.onShowSuccess, watched ? AdEvent::ShowSuccess : AdEvent::Close, AdType::RewardInter);
    SetStatus(rewardInter, AdEvent::Close);
    rewardInter.units.Rewind();
    RewardInterLoad();
}

void AdmobHelper::ShowRewardedInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) {
    rewardInter.Label(std::move(placementName), std::move(itemName));
    StartRoutine(RewardInterShow(std::move(onSuccess)));
}

Routine AdmobHelper::RewardInterShow(AdCallback onSuccess) {
    if (rewardedInterstitial.isReady()) {
        // The game keeps running through the delay below and is paused only just before the show.
        AdsManager::PauseApp(false);
        Print("RewardInterShow -> Ready");
        SetStatus(rewardInter, AdEvent::Show);
        rewardInter.reloadCount = 0;
        rewardInter.onShowSuccess = onSuccess;
        co_await Seconds(ShowDelay);
    }
    if (!rewardedInterstitial.isReady()) {
        // The ad can expire during the delay, after the callback was stored. AnswerNotReady
        // answers onSuccess directly, so a stored copy left behind could answer the same request
        // again later.
        rewardInter.onShowSuccess = {};
        AnswerNotReady(rewardedInterstitial, onSuccess);
        co_return RewardInterInit();
    }
    Listener listener = PaidListener(rewardedInterstitial);
    listener.onFailed = Guarded(this, [this](const Platform::AdError& error) { RewardInterOnShowFailed(error); });
    listener.onClosed = Guarded(this, [this] { RewardInterOnClose(); });
    listener.onRewardEarned = Guarded(this, [this](const Platform::AdReward& earned) {
        Print("RewardInterShow userEarnedRewardCallback: " + earned.type);
        // RewardInterOnClose relies on this status to tell a watched ad from one closed early.
        SetStatus(rewardInter, AdEvent::ShowSuccess);
        AnswerOnce(rewardInter.onShowSuccess, AdEvent::ShowSuccess, AdType::Reward);
    });
    // Comes after the last check of the ad, so the not-ready path above has no pause to undo.
    // RewardInterOnClose ends it.
    AdsManager::PauseApp(true);
    rewardedInterstitial.ad->Show(std::move(listener));
}

}  // namespace Base::Ads
