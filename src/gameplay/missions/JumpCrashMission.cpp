/*
 * Turns a count of hits into a rank, where 0 means the goal was reached.
 */
#include "gameplay/missions/JumpCrashMission.h"

#include "data/catalogues/Stage.h"

namespace Game {

JumpCrashMission::JumpCrashMission(MissionType type, Ref<ICharacterController> watched, float timeOut,
                                   const MissionData& goal, std::string title)
    : TimeLimitedMission(type, watched, timeOut, std::move(title)),
      minimumTarget(goal.target / 2),
      maximumTarget(goal.target) {
    AddTarget({.target = float(goal.target)});
}

int JumpCrashMission::GetRank() const {
    constexpr int Unplaced = 99;
    const int hits = int(targets.front().value);
    const int missed = std::max(maximumTarget - hits, 0);
    // Tested before the minimum, so with a goal of 2 even no hits rank 2. With a goal of 10, 6
    // hits rank 2 and 4 are unplaced.
    if (missed <= 2) return missed;
    return hits < minimumTarget ? Unplaced : 2;
}

}  // namespace Game
