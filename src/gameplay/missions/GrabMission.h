#pragma once

#include "gameplay/missions/TimeLimitedMission.h"

namespace Game {

/// A delivery: passengers are carried along a chain of zones. Each stop adds the whole time limit, and a crash ends it.
class GrabMission : public TimeLimitedMission {
public:
    using TimeLimitedMission::TimeLimitedMission;

    void BonusTime() { missionTimeout += missionTime; }

    void MissionUpdate() override;
    Ref<MissionDataComponent> CreateInstance(Ref<Transform> parent) override;
    /// Facing the first pick-up.
    Vec3 GetPlayerPosition(const MissionDataComponent& currentMissionObject, Vec3 playerPosition, Quat rot,
                           Quat& rotation) const override;

private:
    Ref<Transform> startPickup;
    bool isStart = false;  ///< the guide has been pointed at it
};

}  // namespace Game
