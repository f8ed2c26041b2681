#pragma once

#include "gameplay/missions/MissionResult.h"

namespace Game {

class MissionDataComponent;

/// A mission with a level, a time limit, targets and a rank. Races, megaramps and stunt runs use it as it is.
class TimeLimitedMission : public MissionBase {
public:
    using MissionTarget = Game::MissionTarget;
    using MissionResult = Game::MissionResult;
    using OnGetResultDelegate = Event<MissionResult>;
    using OnTargetUpdateDelegate = Event<MissionTarget>;

    /// Resets the bike's mission figures.
    TimeLimitedMission(MissionType type, Ref<ICharacterController> watched, float timeOut, std::string title);

    std::string missionTitle;
    float missionTimeout;  ///< seconds left
    float missionTime;     ///< the limit, seconds
    std::vector<MissionTarget> targets;
    Template levelTemplate;
    MissionResult missionResult;            ///< once it is closed
    Ref<MissionDataComponent> missionData;  ///< once its level is made

    OnGetResultDelegate OnGetResult;
    OnTargetUpdateDelegate OnTargetUpdate;

    void AddTarget(MissionTarget target) { targets.push_back(target); }
    /// Both do nothing without such a target, or once the mission is closed.
    void AddTargetValue(int index, int value, bool isCheckComplete);
    void SetTargetValue(int index, int value, bool isCheckComplete);
    bool GetTargetValue(int index, float& currentValue) const;
    /// The index is clamped; empty without targets.
    std::string GetCurrentTargetString(int targetIndex) const;
    std::string ToString() const;

    void MissionUpdate() override;
    /// Closes the mission, and works out its rank and its pay.
    void SetResult(MissionStatus result) override;
    void Reset() override {}

    virtual void CheckCompleted();
    virtual int GetRank() const;
    /// Makes the level; empty when that fails.
    virtual Ref<MissionDataComponent> CreateInstance(Ref<Transform> parent);
    virtual Vec3 GetPlayerPosition(const MissionDataComponent& currentMissionObject, Vec3 playerPosition, Quat rot,
                                   Quat& rotation) const;

private:
    bool HasTarget(int index) const { return size_t(index) < targets.size(); }
    void ChangeTarget(int index, float value, bool isCheckComplete);
};

}  // namespace Game
