#pragma once

#include "gameplay/missions/MissionResult.h"

namespace Engine {
struct Sprite;
}

namespace Game {

/// A mission that watches the bike all the time and reports each stunt. It never closes.
class MiniMission : public MissionBase {
public:
    using MiniMissionResult = Game::MiniMissionResult;
    using OnGetResultDelegate = Event<MiniMissionResult>;

    MiniMission(MissionType type, Ref<ICharacterController> watched, std::string label, std::string unit);

    // What the HUD shows.
    std::string title;
    std::string valueUnit;
    std::shared_ptr<Sprite> icon;
    int secsionId;            ///< tells one stunt from the next, and from those of other kinds
    float value1 = 0.f;       ///< seconds, or km/h at a speed trap
    float totalReward = 0.f;  ///< cash for the stunt so far

    float value2 = 0.f;           ///< the goal, at a speed trap
    float lastValue = 0.f;        ///< `value1` when it was last above 0
    float rewardPerSecond = 0.f;  ///< cash
    OnGetResultDelegate OnGetResult;

    void MissionUpdate() override {}
    /// Reports the stunt; the mission's own status stays.
    void SetResult(MissionStatus result) override;
    void Reset() override { totalReward = value1 = value2 = 0.f; }
    virtual bool CheckCondition() { return false; }
    virtual float CalculateTotalReward() const { return 0.f; }
};

/// Pays by the second for a stunt that is held long enough.
class DriftMission : public MiniMission {
public:
    DriftMission(MissionType type, Ref<ICharacterController> watched, float cashPerSecond);

    void MissionUpdate() override;
    bool CheckCondition() override;
    float CalculateTotalReward() const override { return value1 * rewardPerSecond; }

protected:
    /// Takes the stunt's seconds so far, and tells whether they count.
    bool Exceeds(float seconds, float threshold);

private:
    bool lastState = false;
};

class AirTimeMission : public DriftMission {
public:
    using DriftMission::DriftMission;
    bool CheckCondition() override;
};

class StoppieMission : public DriftMission {
public:
    using DriftMission::DriftMission;
    bool CheckCondition() override;
};

class WheelieMission : public DriftMission {
public:
    using DriftMission::DriftMission;
    bool CheckCondition() override;
};

/// Runs only when a speed trap feeds it.
class SpeedCaptureMission : public MiniMission {
public:
    SpeedCaptureMission(MissionType type, Ref<ICharacterController> watched);

    void MissionUpdate() override;
    bool CheckCondition() override { return value1 >= value2; }
};

}  // namespace Game
