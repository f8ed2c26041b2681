#pragma once

#include "ads/networks/UnitWaterfall.h"
#include "core/Prelude.h"
#include "platform/ads/MobileAds.h"

namespace Base::Ads {

/// Readiness reports and banner control, which every network adapter has.
class IAdsBase {
public:
    virtual void RewardOnReady() = 0;
    virtual void InterOnReady() = 0;
    virtual void BannerInit() = 0;
    virtual void BannerLoad() = 0;
    virtual void BannerShow() = 0;
    virtual void BannerHide() = 0;
    virtual void BannerDestroy() = 0;

protected:
    ~IAdsBase() = default;
};

/// What an adapter knows about one format.
struct AdSlot {
    AdType type;
    std::string placementName = "default";
    std::string itemName = "default";
    int reloadMax = 3;       ///< automatic reloads after failed loads
    float reloadStep = 5.f;  ///< seconds that each of them waits longer than the one before

    AdEvent status = AdEvent::None;
    AdCallback onShowSuccess;  ///< of the show under way
    UnitWaterfall units;
    bool isInit = false;
    int reloadCount = 0;

    void Label(std::string placement, std::string item) {
        placementName = std::move(placement);
        itemName = std::move(item);
    }
};

/// The base of the network adapters: the state of each format, and what follows when its ad loads, shows or closes.
class AdsBase : public Component, public IAdsBase {
public:
    using Error = std::optional<Platform::AdError>;

    const AdMediation mediation;

    /// The prefix of the adapter's log lines.
    std::string TAG() const { return EnumName(mediation) + " "; }
    AdEvent StatusReward() const { return reward.status; }
    AdEvent StatusInter() const { return inter.status; }
    AdEvent StatusBanner() const { return banner.status; }
    bool IsInitReward() const { return reward.isInit; }
    bool IsInitInter() const { return inter.isInit; }

    virtual bool RewardIsReady() const { return false; }
    virtual void ShowVideoRewarded(AdCallback onSuccess, std::string placementName, std::string itemName) = 0;
    virtual void RewardInit() = 0;
    virtual void RewardLoad() = 0;
    virtual void RewardOnLoadFailed(const Error& error);
    virtual void RewardOnShowFailed(const Error& error);
    virtual void RewardOnShowSuscess();
    virtual void RewardOnClose(const Action& actionOnClose);

    virtual bool InterIsReady() const { return false; }
    virtual void ShowInterstitial(AdCallback onSuccess, std::string placementName, std::string itemName) = 0;
    virtual void InterInit() = 0;
    virtual void InterLoad() = 0;
    virtual void InterOnLoadFailed(const Error& error);
    virtual void InterOnShowFailed(const Error& error);
    virtual void InterOnShowSuscess();
    virtual void InterOnClose(const Action& actionOnClose);

protected:
    /// Seconds of game time between the ad-break overlay and the ad.
    static constexpr float ShowDelay = 0.5f;

    explicit AdsBase(AdMediation network) : mediation(network) {}

    /// A real change goes to the hub.
    void SetStatus(AdSlot& slot, AdEvent status) const;
    /// Goes to the hub, whatever the slot's status is.
    void Report(const AdSlot& slot, AdEvent status) const;
    void MarkReady(AdSlot& slot) const;
    /// Announces the ad, waits, and pauses the game for it.
    Routine BeginShow(AdSlot& slot, AdCallback result);
    /// Resumes the game and gives the caller the bad news.
    void Fail(AdSlot& slot, AdEvent status) const;
    /// Counts one more automatic reload and gives its delay in seconds; nothing once they are used up.
    static std::optional<float> NextReloadDelay(AdSlot& slot);
    void RetryLater(AdSlot& slot, Action load);
    /// For a network that has nothing to show.
    void RefuseShow(AdSlot& slot, const AdCallback& onSuccess, std::string placementName, std::string itemName) const;
    void PrintBannerLoaded() const;

    // In developer mode only, behind the tag.
    void Print(std::string_view text) const;
    void PrintWarning(std::string_view text) const;
    void PrintError(std::string_view text) const;

    AdSlot reward{AdType::Reward};
    AdSlot inter{AdType::Inter};
    AdSlot banner{AdType::Banner};

private:
    void Succeed(AdSlot& slot) const;
    void Close(AdSlot& slot, const Action& actionOnClose) const;
};

}  // namespace Base::Ads
