#pragma once

#include "gameplay/missions/MissionResult.h"
#include "gameplay/run/PlayerVehicleStats.h"

namespace Engine {
struct Sprite;
}

namespace Game {

class VehicleBase;

/// The local rider: spawns the bike once a scene, wires it to the controls and the missions, pays for stunts, keeps
/// the nitro stock, and offers repairs. Without a bike, the operations on it do nothing.
class Player : public Component {
public:
    std::shared_ptr<PlayerVehicleStats> vehicleStats;
    bool isRequestCrashUp = true;                 ///< offers repairs, and spends nitro
    float minimumRewardValueToShowBonus = 100.f;  ///< cash from which a stunt in free ride opens the reward popup
    float scaleReward = 2.5f;                     ///< what an ad multiplies that by

    bool registerDriftMission = true;
    bool registerAirTimeMission = true;
    bool registerWheelieMission = true;
    bool registerStoppieMission = true;
    bool registeSpeedCaptureMission = true;
    float driftRewardPerSecond = 50.f;  ///< cash, as are the next three
    float airTimeRewardPerSecond = 50.f;
    float wheelieRewardPerSecond = 50.f;
    float stoppieRewardPerSecond = 50.f;
    std::shared_ptr<Sprite> driftIcon, airTimeIcon, wheelieIcon, stoppieIcon, speedCaptureIcon;

    Ref<ICharacterController> currentController;

    /// True until the first-run bike has been given.
    bool isFTUE() const;
    void setIsFTUE(bool value);

    /// Spawns the bike there, or moves it there, and readies it half a second later.
    Routine InitVehicle(Vec3 position, Quat rotation);
    /// Makes that bike the player's: its controls, its camera and its missions.
    void RegisterPlayer(Ref<ICharacterController> bike);
    void SetState(CharacterState state);
    void SetVehiclePosition(Vec3 position, Quat rotation);
    void DoTeleport();
    /// Keeps the bike's safe point.
    void DoTeleport(Vec3 position, Quat rotation);
    void RepairBike();
    void Save();

    void SkipMisson(MissionType type);
    /// Closes the timed mission unless it is closed already. Without one, the result's type is `Unknow`.
    MissionResult SetPlayerMissionResult(MissionType type, MissionStatus status);

    /// Offers to repair a wrecked bike.
    static void RequestCrashUp(Ref<ICharacterController> controller);

private:
    void Awake() override;

    bool AwaitsFirstRunBike() const;
    std::shared_ptr<VehicleBase> ChooseBike();
    void SpawnBike(VehicleBase& bike, Vec3 position, Quat rotation);
    void RegisterStunts();

    void OnMissionRequest(MissionType type);
    void OnMissionResult(MissionResult result);
    void OnMiniMissionResult(MiniMissionResult result);
    void OnActiveNitro();
    void OnGetNitroByAds(int value);
};

}  // namespace Game
