/*
 * Turns targets and results into text for a reader, with a timed mission's text built up from that
 * of its targets.
 */
#include "gameplay/missions/MissionResult.h"

namespace Game {

std::string MissionTarget::ToString() const {
    return ToText(value) + "/" + ToText(target);
}

std::string MissionResult::ToString() const {
    std::string text =
        fmt::format("[MISSION] {}: {}| Result: {} | Rank: {} | Time: {}", id, type, status, rank, ToText(missionTime));
    // Targets are numbered from zero in list order: a first target at 3 of 10 adds "T0 : 3/10".
    for (size_t i = 0; i < result.size(); ++i) text += fmt::format("T{} : {}", i, result[i].ToString());
    return text;
}

std::string MiniMissionResult::ToString() const {
    return fmt::format("[MINIMISSION] {} | result: {} | missionValue: {}{} | reward: {}", type, status,
                       ToText(missionValue), missionUnit, reward);
}

}  // namespace Game
