/*
 * Ties each setting to the name it is stored under. The raw fields are handed over, not the
 * getters, so an out-of-range value is repaired only when its getter is next called.
 */
#include "core/records/GameConfigBase.h"

namespace Base {

// The strings are the stored names and some begin with an underscore that the member lacks, so a
// member can be renamed freely but its string cannot.
void GameConfigBase::Describe(Nrbf::Fields& fields) {
    fields("bundleVersion", bundleVersion);
    fields("forceVersion", forceVersion);
    fields("inAppUpdate", inAppUpdate);
    fields("FTUE_Play", FTUE_Play);
    fields("_FTUE_Character", FTUE_Character);
    fields("_FTUE_CharacterSelect", FTUE_CharacterSelect);
    fields("_FTUE_Level", FTUE_Level);
    fields("_FTUE_LevelVariant", FTUE_LevelVariant);
    fields("_timePlayToShowAd", timePlayToShowAd);
    fields("_timePlayToShowAdReduce", timePlayToShowAdReduce);
    fields("_timeToWaitOpenAd", timeToWaitOpenAd);
    fields("_timePlayToShowOpenAd", timePlayToShowOpenAd);
    fields("_adShowFromLevel", _adShowFromLevel);
    fields("_adInterOnStart", adInterOnStart);
    fields("_adInterOnComplete", adInterOnComplete);
    fields("adShowInterFTUE", adShowInterFTUE);
    fields("adUseBackup", adUseBackup);
    fields("adUseBackupRewardInter", adUseBackupRewardInter);
    fields("adUseBackupBannerInter", adUseBackupBannerInter);
    fields("adUseOpenBackup", adUseOpenBackup);
    fields("adUseNative", adUseNative);
    fields("_adUseNativeClickReLoad", adUseNativeClickReLoad);
    fields("_adUseNativeTimeReLoad", _adUseNativeTimeReLoad);
    fields("adUseInPlay", adUseInPlay);
    fields("forceInterToReward", forceInterToReward);
    // A stored 0 here reads back as 10, although a fresh config starts at 50.
    fields("_rewardLevel", _rewardLevel);
    fields("_rewardByAd", _rewardByAd);
    fields("_rewardLevelScale", _rewardLevelScale);
    // Zero is valid for this one and the next two; only a negative value is repaired, here to 5.
    fields("_reviceCountDown", _reviceCountDown);
    fields("_reviceCountMax", _reviceCountMax);
    fields("_reviceNoThankCountDown", _reviceNoThankCountDown);
    fields("_reviceFree", reviceFree);
    fields("_reviceType", reviceType, "CurrencyType");
}

}  // namespace Base
