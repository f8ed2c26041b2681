#pragma once

#include "core/Prelude.h"
#include "core/state/GameStateManager.h"

namespace Game {

class ICharacterController;
class MissionDataComponent;
class VehicleBase;
enum class CharacterState;
enum class MissionStatus;
struct MissionResult;
struct RivalLineup;

/// Owns the racers of one mission: spawns the rivals, moves everyone through the run's states, and ranks them.
class RacingManager : public Component {
public:
    Template botControlTemplate;  ///< holds an `AIBikeController`

    /// In race order while a race runs. The play run appends the player once the rivals are there.
    std::vector<Ref<ICharacterController>> controllers;
    Ref<MissionDataComponent> currentMissionDataComponent;
    bool isUpdate = false;  ///< ranks the racers every frame

    /// Initialises the level, and spawns up to `remoteCarCount` rivals if it has a race path.
    Routine IEInitRace(Ref<MissionDataComponent> missionData, int remoteCarCount);
    Routine SpawnBot(Ref<MissionDataComponent> levelMap, const VehicleBase* current, int remodeCarCount);
    void Ready();
    void Run();
    void SkipMission();
    /// Reaches the player too.
    void SetBotState(CharacterState state);
    /// Destroys the rivals and forgets the player.
    void ClearBot();

    void UpdateOrders();
    /// Metres: the furthest that a finisher has come, else the path's length.
    float FindMaxRaceDistance() const;
    /// One result a racer. Those still on their way get the time that they would need at their pace so far.
    std::vector<MissionResult> SumaryRaceResult(MissionResult playerResult, MissionStatus levelState);

private:
    void Awake() override;
    void Update() override;

    void OnGameStateChanged(GameState current);
    void SpawnRival(const RivalLineup& lineup, int place, const Transform& spot);
};

}  // namespace Game
