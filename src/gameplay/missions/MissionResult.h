#pragma once

#include "gameplay/missions/MissionBase.h"

namespace Game {

struct MissionTarget {
    float value = 0.f;
    float target = 0.f;

    /// "3/10".
    std::string ToString() const;
};

/// How a timed mission ended; the payload of `Complete` and `GameOver`.
struct MissionResult {
    std::string id;
    std::string missionTitle;
    MissionStatus status = MissionStatus::Undefined;
    MissionType type = MissionType::DriftTime;  ///< `Unknow` when there was no timed mission to ask
    int reward = 0;                             ///< cash
    int bonus = 0;                              ///< cash
    std::vector<MissionTarget> result;
    float missionTime = 0.f;  ///< seconds
    int rank = 0;             ///< 0 is best; up to 2 wins
    float playerHP = 0.f;

    bool isOnPodium() const { return rank <= 2; }
    std::string ToString() const;
};

/// How one stunt ended.
struct MiniMissionResult {
    MissionType type = MissionType::DriftTime;
    MissionStatus status = MissionStatus::Undefined;
    int reward = 0;  ///< cash
    float missionValue = 0.f;
    std::string missionUnit;

    std::string ToString() const;
};

}  // namespace Game
