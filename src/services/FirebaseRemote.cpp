/*
 * Lets remote values replace the settings in the loaded save. One table, UpdateSettings, pairs
 * each key with its setting and is walked twice: CurrentValues uses it to collect the present
 * values as defaults, and Apply uses it to write the fetched ones back. Init comes before Get, so
 * that the defaults are handed over before anything is fetched. Both directions go through
 * gameConfig, which throws while no save is loaded.
 */
#include "services/FirebaseRemote.h"

#include "data/DataManager.h"

namespace Game {
namespace {

// Given to Init and Get separately, so the two steps together have an allowance of 5 seconds.
constexpr float TimeLimit = 2.5f;  ///< seconds for each wait on the service
constexpr int CacheHours = 12;

/// Passes each setting that has a remote key through `update(key, value)`. The accessors repair what is out of range.
void UpdateSettings(GameConfig& config, auto update) {
    // The key text must match the name used by the service, as nothing here checks it. A new
    // setting needs just one line in this table to be both offered as a default and read back.
    config.bundleVersion = update("bundleVersion", config.bundleVersion);
    config.forceVersion = update("forceVersion", config.forceVersion);
    config.inAppUpdate = update("inAppUpdate", config.inAppUpdate);
    config.FTUE_Play = update("FTUE_Play", config.FTUE_Play);
    config.FTUE_Level = update("FTUE_Level", config.FTUE_Level);
    config.FTUE_LevelVariant = update("FTUE_LevelVariant", config.FTUE_LevelVariant);
    config.FTUE_Character = update("FTUE_Character", config.FTUE_Character);
    config.FTUE_CharacterSelect = update("FTUE_CharacterSelect", config.FTUE_CharacterSelect);
    config.timePlayToShowAd = update("timePlayToShowAd", config.timePlayToShowAd);
    config.timePlayToShowAdReduce = update("timePlayToShowAdReduce", config.timePlayToShowAdReduce);
    config.timePlayToShowOpenAd = update("timePlayToShowOpenAd", config.timePlayToShowOpenAd);
    config.timeToWaitOpenAd = update("timeToWaitOpenAd", config.timeToWaitOpenAd);
    config.adShowInterFTUE = update("adShowInterFTUE", config.adShowInterFTUE);
    // Settings behind accessors are read through the getter and written through the setter, so a
    // remote number gets the same repair as a local one. Assigning past the setter would lose
    // that.
    config.setAdShowFromLevel(update("adShowFromLevel", config.adShowFromLevel()));
    config.adInterOnStart = update("adInterOnStart", config.adInterOnStart);
    config.adInterOnComplete = update("adInterOnComplete", config.adInterOnComplete);
    config.adUseBackup = update("adUseBackup", config.adUseBackup);
    config.adUseBackupRewardInter = update("adUseBackupRewardInter", config.adUseBackupRewardInter);
    config.adUseBackupBannerInter = update("adUseBackupBannerInter", config.adUseBackupBannerInter);
    config.adUseOpenBackup = update("adUseOpenBackup", config.adUseOpenBackup);
    config.adUseNative = update("adUseNative", config.adUseNative);
    config.setAdUseNativeBannerHeight(update("adUseNativeBannerHeight", config.adUseNativeBannerHeight()));
    config.adUseNativeClickReLoad = update("adUseNativeClickReLoad", config.adUseNativeClickReLoad);
    config.setAdUseNativeTimeReLoad(update("adUseNativeTimeReLoad", config.adUseNativeTimeReLoad()));
    config.setAdUseNativeBannerSwitch(update("adUseNativeBannerSwitch", config.adUseNativeBannerSwitch()));
    config.setAdUseBannerTimeReLoad(update("adUseBannerTimeReLoad", config.adUseBannerTimeReLoad()));
    config.setAdUseBannerSwitch(update("adUseBannerSwitch", config.adUseBannerSwitch()));
    config.adUseInPlay = update("adUseInPlay", config.adUseInPlay);
    config.forceInterToReward = update("forceInterToReward", config.forceInterToReward);
    config.setRewardLevel(update("rewardLevel", config.rewardLevel()));
    config.setRewardLevelScale(update("rewardLevelScale", config.rewardLevelScale()));
    config.setRewardByAd(update("rewardByAd", config.rewardByAd()));
    config.settingCameraMode = update("settingCameraMode", config.settingCameraMode);
    config.settingHapticFeedback = update("settingHapticFeedback", config.settingHapticFeedback);
    config.setBehaviorTypeIndex(update("behaviorTypeIndex", config.behaviorTypeIndex()));
    config.setCarPriceRepairScale(update("carPriceRepairScale", config.carPriceRepairScale()));
    config.setQuestMission(update("questMission", config.questMission()));
    config.questMissionByTimeShowAds = update("questMissionByTimeShowAds", config.questMissionByTimeShowAds);
    config.setQuestTimeOut(update("questTimeOut", config.questTimeOut()));
    config.setTotalCarTraffic(update("totalCarTraffic", config.totalCarTraffic()));
    config.setTotalCarRace(update("totalCarRace", config.totalCarRace()));
}

// Picks the getter from the exact type of the setting. The type comes from the current value, so
// changing a field from int to float also changes how its remote value is read. A type other than
// bool, int or float ends up in the string branch.
template <class T>
T RemoteValue(std::string_view key, const T& fallback) {
    if constexpr (std::is_same_v<T, bool>) {
        return FirebaseManager::RemoteGetValueBoolean(key, fallback);
    } else if constexpr (std::is_same_v<T, int>) {
        return FirebaseManager::RemoteGetValueInt(key, fallback);
    } else if constexpr (std::is_same_v<T, float>) {
        return FirebaseManager::RemoteGetValueFloat(key, fallback);
    } else {
        return FirebaseManager::RemoteGetValueString(key, fallback);
    }
}

}  // namespace

GameConfig& FirebaseRemote::gameConfig() {
    if (!DataManager::GameConfig) throw std::runtime_error("Remote settings need the saved game to be loaded");
    return *DataManager::GameConfig;
}

Routine FirebaseRemote::Init() {
    co_await FirebaseManager::DoCheckStatus(CurrentValues(), TimeLimit);
}

// Does not look at the save itself. The settings are first touched in Apply, after a successful
// fetch, so the save must be loaded by then.
Routine FirebaseRemote::Get() {
    return FirebaseManager::DoFetchRemoteData(Apply, CacheHours, TimeLimit);
}

RemoteDefaults FirebaseRemote::CurrentValues() {
    RemoteDefaults values;
    // Takes each value as it passes and returns it unchanged, so this walk through the table
    // collects without altering a setting. The keys are string literals, so the pointers stay
    // valid.
    UpdateSettings(gameConfig(), [&values](const char* key, auto value) {
        values.emplace_back(key, value);
        return value;
    });
    return values;
}

void FirebaseRemote::Apply(FirebaseStatus status) {
    // On any other status not one setting is touched, and the game goes on with the values from
    // the save.
    if (status != FirebaseStatus::Success) return;
    // The current value serves as the fallback. With adShowInterFTUE at 2, a getter that falls
    // back returns 2 and the setting stays; a remote 3 replaces it.
    UpdateSettings(gameConfig(), [](const char* key, const auto& value) { return RemoteValue(key, value); });
    FirebaseManager::LogStatus();
}

}  // namespace Game
