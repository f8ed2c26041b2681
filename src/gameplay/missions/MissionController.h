#pragma once

#include "gameplay/missions/MissionResult.h"

namespace Game {

/// One bike's missions, at most one of each type. An operation on a type that has none does nothing.
class MissionController : public Object {
public:
    Event<MiniMissionResult> miniMissionResult;
    Event<MissionResult> missionResult;
    Event<MissionType> OnSkipMission;
    Event<MissionType> OnMissionRequest;  ///< a timed mission has been registered

    /// Replaces the mission of the same type.
    void RegisterMission(std::shared_ptr<MissionBase> mission, bool removeOnFinish);
    /// Drops the closed missions and, in `Play`, runs the others.
    void UpdateMission();
    void Clear() { missions.clear(); }
    void ResetMiniMission();
    void SkipMission(MissionType type);

    /// Closes the mission unless it is closed already, and returns it.
    std::shared_ptr<MissionBase> SetMissionResult(MissionType type, MissionStatus status);
    /// Closes it in any case.
    void SummeryMissionResult(MissionType type, int index, MissionStatus status);
    /// Overwrites the status, without a result.
    void SetStatusMission(MissionType type, MissionStatus status);

    void SetMiniMissionValue(MissionType type, float current, float target, int reward);
    /// Sets a target of the timed mission, or adds to it.
    void CollectMissonValue(MissionType type, int index, int value, bool isSet, bool autoCheckComplete);
    bool TryGetCurrentMissionValue(MissionType type, int index, float& currentValue) const;

private:
    template <class T = MissionBase>
    std::shared_ptr<T> Find(MissionType type) const;
    bool Remove(MissionType type);

    std::vector<std::shared_ptr<MissionBase>> missions;
};

}  // namespace Game
