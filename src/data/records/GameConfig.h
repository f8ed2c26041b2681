#pragma once

#include <optional>

#include "core/records/GameConfigBase.h"
#include "data/records/GameMode.h"

namespace Game {

/// What the race button does: start a free ride at once, or open the level select.
enum class GameFlowMode { Quick = 0, StageList = 1 };
NAME_ENUM(GameFlowMode, Quick, StageList)

/// The game's tunable settings, reached as `DataManager::GameConfig`.
class GameConfig : public GameConfigBase {
public:
    int adRewardOnMissionComplete = 3;  ///< what an ad multiplies a stunt reward by
    int vehicleUnlockType = 1;
    float vehicleSpeedScale = 1.f;
    bool fakeMulti = false;  ///< present rivals as other players
    GameFlowMode gameFlowMode = GameFlowMode::Quick;
    GameMode gameFirstQuest = GameMode::All;
    bool questMissionByTimeShowAds = true;
    std::optional<std::string> FTUE_Vehicle;  ///< id of the bike given at the first run
    bool FTUE_VehicleSelect = false;          ///< let a new player choose a starter bike
    int settingHapticFeedback = 1;            ///< default of the vibration preference
    int settingCameraMode = 1;                ///< default of the camera preference

    int adUseNativeBannerHeight() { return AtLeast(_adUseNativeBannerHeight, 0, 54); }
    void setAdUseNativeBannerHeight(int value) { _adUseNativeBannerHeight = value; }
    int adUseNativeBannerSwitch() { return AtLeast(_adUseNativeBannerSwitch, 0, 2); }
    void setAdUseNativeBannerSwitch(int value) { _adUseNativeBannerSwitch = value; }
    /// Seconds between banner reloads.
    int adUseBannerTimeReLoad() { return AtLeast(_adUseBannerTimeReLoad, 0, 30); }
    void setAdUseBannerTimeReLoad(int value) { _adUseBannerTimeReLoad = value; }
    int adUseBannerSwitch() { return Above(_adUseBannerSwitch, 0, 2); }
    void setAdUseBannerSwitch(int value) { _adUseBannerSwitch = value; }
    int sugessionOnLoseStreak() { return Above(_sugessionOnLoseStreak, 0, 2); }
    void setSugessionOnLoseStreak(int value) { _sugessionOnLoseStreak = value; }
    int vehiclePriceBase() { return Above(_vehiclePriceBase, 0, 500); }
    void setVehiclePriceBase(int value) { _vehiclePriceBase = value; }
    /// Rivals in a race, per graphics tier.
    int totalCarRace() { return Above(_totalCarRace, 0, 2); }
    void setTotalCarRace(int value) { _totalCarRace = value; }
    int totalCarMegaRamp() { return Above(_totalCarMegaRamp, 0, 1); }
    void setTotalCarMegaRamp(int value) { _totalCarMegaRamp = value; }
    /// Cars in the city.
    int totalCarTraffic() { return Above(_totalCarTraffic, 0, 12); }
    void setTotalCarTraffic(int value) { _totalCarTraffic = value; }
    /// Hit points of the player's bike.
    int healthPlayer() { return Above(_healthPlayer, 0, 100); }
    void setHealthPlayer(int value) { _healthPlayer = value; }
    /// Hit points of a rival's bike.
    int healthBot() { return Above(_healthBot, 1, 50); }
    void setHealthBot(int value) { _healthBot = value; }
    /// Seconds.
    float questTimeOut() { return Above(_questTimeOut, 30.f, 90.f); }
    void setQuestTimeOut(float value) { _questTimeOut = value; }
    /// Seconds of free ride before a mission is offered.
    float questMission() { return Above(_questMission, 30.f, 90.f); }
    void setQuestMission(float value) { _questMission = value; }
    int behaviorTypeIndex() { return Above(_behaviorTypeIndex, 0, 2); }
    void setBehaviorTypeIndex(int value) { _behaviorTypeIndex = value; }
    /// The price of a full repair, as a share of the bike's price.
    float carPriceRepairScale() { return Above(_carPriceRepairScale, 0.f, 0.1f); }
    void setCarPriceRepairScale(float value) { _carPriceRepairScale = value; }

    static constexpr std::string_view recordName = "GameConfig";
    void Describe(Nrbf::Fields& fields);

private:
    int _adUseNativeBannerHeight = 54;
    int _adUseNativeBannerSwitch = 3;
    int _adUseBannerTimeReLoad = 30;
    int _adUseBannerSwitch = 3;
    int _sugessionOnLoseStreak = 0;
    int _vehiclePriceBase = 500;
    int _totalCarRace = 2;
    int _totalCarMegaRamp = 1;
    int _totalCarTraffic = 12;
    int _healthPlayer = 100;
    int _healthBot = 50;
    float _questTimeOut = 90.f;
    float _questMission = 90.f;
    int _behaviorTypeIndex = 0;
    float _carPriceRepairScale = 0.f;
};

}  // namespace Game
