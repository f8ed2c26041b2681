#pragma once

#include <string>

#include "core/records/CurrencyType.h"
#include "engine/storage/nrbf/Records.h"

namespace Base {

/// The settings that any game on this framework has. A setting's name is also its remote key.
///
/// Values arrive from old saves and from the remote service, so a setting with a range has a getter that repairs the
/// stored value. The repair value is not always the default.
class GameConfigBase {
public:
    int bundleVersion = 999999999;       ///< the newest released build; a higher one is in store review
    std::string forceVersion = "0.0.0";  ///< older versions must update
    bool inAppUpdate = true;             ///< offer the store's update
    bool FTUE_Play = true;               ///< the first run goes straight to a ride
    std::string FTUE_Character = "masarati";
    bool FTUE_CharacterSelect = false;
    std::string FTUE_Level;
    std::string FTUE_LevelVariant;        ///< "A" or "B" picks a variant of the stages
    float timePlayToShowAd = 15.f;        ///< seconds between interstitials
    float timePlayToShowAdReduce = 15.f;  ///< seconds added for each of the first ads seen
    float timeToWaitOpenAd = 8.6f;        ///< seconds
    float timePlayToShowOpenAd = 8.6f;    ///< seconds
    bool adInterOnStart = true;
    bool adInterOnComplete = true;
    int adShowInterFTUE = 1;
    bool adUseBackup = false;
    bool adUseBackupRewardInter = false;
    bool adUseBackupBannerInter = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;
    bool adUseNativeClickReLoad = true;
    bool adUseInPlay = false;
    bool forceInterToReward = false;
    int reviceFree = 1;                             ///< free revives
    CurrencyType reviceType = CurrencyType::Level;  ///< what a revive costs

    /// Completed runs before interstitials start.
    int adShowFromLevel() { return AtLeast(_adShowFromLevel, 0, 0); }
    void setAdShowFromLevel(int value) { _adShowFromLevel = value; }
    /// Seconds.
    float adUseNativeTimeReLoad() { return Above(_adUseNativeTimeReLoad, 0.f, 15.f); }
    void setAdUseNativeTimeReLoad(float value) { _adUseNativeTimeReLoad = value; }
    /// Cash for a finished mission.
    int rewardLevel() { return Above(_rewardLevel, 0, 10); }
    void setRewardLevel(int value) { _rewardLevel = value > 0 ? value : _rewardLevel; }
    /// Cash for a rewarded ad.
    int rewardByAd() { return Above(_rewardByAd, 0, 100); }
    void setRewardByAd(int value) { _rewardByAd = value > 0 ? value : _rewardByAd; }
    /// How fast rewards grow.
    float rewardLevelScale() { return Above(_rewardLevelScale, 0.f, 0.05f); }
    void setRewardLevelScale(float value) { _rewardLevelScale = value > 0 ? value : _rewardLevelScale; }
    /// Seconds that a revive is on offer.
    int reviceCountDown() { return AtLeast(_reviceCountDown, 0, 5); }
    void setReviceCountDown(int value) { _reviceCountDown = value; }
    /// Revives offered per run.
    int reviceCountMax() { return AtLeast(_reviceCountMax, 0, 0); }
    void setReviceCountMax(int value) { _reviceCountMax = value; }
    /// Seconds before a decline button shows.
    int reviceNoThankCountDown() { return AtLeast(_reviceNoThankCountDown, 0, 2); }
    void setReviceNoThankCountDown(int value) { _reviceNoThankCountDown = value; }

    void Describe(Nrbf::Fields& fields);

protected:
    template <class T>
    static T AtLeast(T& stored, T bound, T repair) {
        if (stored < bound) stored = repair;
        return stored;
    }

    template <class T>
    static T Above(T& stored, T bound, T repair) {
        if (stored <= bound) stored = repair;
        return stored;
    }

private:
    int _adShowFromLevel = 0;
    float _adUseNativeTimeReLoad = 15.f;
    int _rewardLevel = 50;
    int _rewardByAd = 500;
    float _rewardLevelScale = 0.05f;
    int _reviceCountDown = 5;
    int _reviceCountMax = 3;
    int _reviceNoThankCountDown = 2;
};

}  // namespace Base
