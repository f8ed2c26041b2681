#pragma once

#include "gameplay/missions/TimeLimitedMission.h"

namespace Game {

struct MissionData;

/// Counts hits against one goal, and ranks by how near the count came.
class JumpCrashMission : public TimeLimitedMission {
public:
    JumpCrashMission(MissionType type, Ref<ICharacterController> watched, float timeOut, const MissionData& goal,
                     std::string title);

    int minimumTarget;  ///< fewer hits lose, unless they are within two of the goal
    int maximumTarget;

    int GetRank() const override;
};

}  // namespace Game
