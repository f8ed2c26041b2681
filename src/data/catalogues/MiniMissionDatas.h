#pragma once

#include "core/records/ItemData.h"
#include "data/records/GameMode.h"

namespace Game {

enum class MissionRewardType { SoftCurrency = 0, HardCurrency = 1, LevelPoint = 2 };

/// What completing a stunt row pays.
struct MissionReward {
    MissionRewardType type = MissionRewardType::SoftCurrency;
    int reward = 0;

    static std::shared_ptr<MissionReward> DefaultReward();

    static constexpr std::string_view recordName = "MissionReward";
    void Describe(Nrbf::Fields& fields);
};

/// A stunt target with its rewards.
struct MiniMissionData {
    std::string name;
    std::string id;
    MissionType mode = MissionType::DriftTime;
    float target = 0.f;  ///< seconds of a timed stunt; km/h of a speed trap
    int totalCompleted = 0;
    ListOf<MissionReward> rewards = {MissionReward::DefaultReward()};

    void Complete() { totalCompleted = SaturatingSum(totalCompleted, 1); }
    void Unshare() { UnshareAll(rewards); }

    static constexpr std::string_view recordName = "MiniMissionData";
    void Describe(Nrbf::Fields& fields);
};

/// The stunt rows. Those of one kind form a ladder of rising targets.
struct MiniMissionDatas {
    ListOf<MiniMissionData> list;

    /// The kind's first row that is still open, else its last; null when it has none.
    std::shared_ptr<MiniMissionData> GetCurrentMission(MissionType mode) const;

    /// Restores only the completion counts: targets and rewards always come from the table.
    void UpdateFromSaveData(const ListOf<MiniMissionData>& saved);

    /// An authoring tool: gives every named row the id that its name implies.
    void UpdateIdByName();

    void Unshare() { UnshareAll(list); }
};

}  // namespace Game
