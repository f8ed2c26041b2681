/*
 * Binds the names used in the record to the members of the settings object, after those of the
 * base class. The private numbers are bound raw, without the range checks of their getters, so
 * those checks act when a setting is read and not here.
 */
#include "data/records/GameConfig.h"

namespace Game {

void GameConfig::Describe(Nrbf::Fields& fields) {
    GameConfigBase::Describe(fields);
    fields("_adUseNativeBannerHeight", _adUseNativeBannerHeight);
    fields("_adUseNativeBannerSwitch", _adUseNativeBannerSwitch);
    fields("_adUseBannerTimeReLoad", _adUseBannerTimeReLoad);
    fields("_adUseBannerSwitch", _adUseBannerSwitch);
    // The string is the name in the record, so it keeps its underscore although the public member
    // has none.
    fields("_adRewardOnMissionComplete", adRewardOnMissionComplete);
    fields("_sugessionOnLoseStreak", _sugessionOnLoseStreak);
    fields("_vehiclePriceBase", _vehiclePriceBase);
    fields("_vehicleUnlockType", vehicleUnlockType);
    fields("_vehicleSpeedScale", vehicleSpeedScale);
    fields("_fakeMulti", fakeMulti);
    fields("_totalCarRace", _totalCarRace);
    fields("_totalCarMegaRamp", _totalCarMegaRamp);
    fields("_totalCarTraffic", _totalCarTraffic);
    // Enums are bound with their type name as a third argument.
    fields("_gameFlowMode", gameFlowMode, "GameFlowMode");
    fields("_gameFirstQuest", gameFirstQuest, "GameMode");
    fields("_healthPlayer", _healthPlayer);
    fields("_healthBot", _healthBot);
    fields("_questTimeOut", _questTimeOut);
    fields("_questMissionByTimeShowAds", questMissionByTimeShowAds);
    fields("_questMission", _questMission);
    fields("_behaviorTypeIndex", _behaviorTypeIndex);
    fields("_carPriceRepairScale", _carPriceRepairScale);
    fields("_FTUE_Vehicle", FTUE_Vehicle);
    fields("_FTUE_VehicleSelect", FTUE_VehicleSelect);
    fields("_settingHapticFeedback", settingHapticFeedback);
    fields("_settingCameraMode", settingCameraMode);
}

}  // namespace Game
