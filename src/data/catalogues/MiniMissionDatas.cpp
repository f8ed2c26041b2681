/*
 * Finds the stunt row a player is working on, merges saved completion counts into the table's rows
 * by id, and lists the fields to be stored.
 */
#include "data/catalogues/MiniMissionDatas.h"

#include "core/util/StringExtend.h"

namespace Game {

std::shared_ptr<MissionReward> MissionReward::DefaultReward() {
    // A new object on each call, so default rows do not share one reward.
    return std::make_shared<MissionReward>(MissionRewardType::SoftCurrency, 100);
}

void MissionReward::Describe(Nrbf::Fields& fields) {
    fields("type", type, "MissionRewardType");
    fields("reward", reward);
}

void MiniMissionData::Describe(Nrbf::Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("mode", mode, "MissionType");
    fields("target", target);
    fields("totalCompleted", totalCompleted);
    fields("rewards", rewards);
}

// List order decides: counts 1, 0, 0 give the second row, and 1, 1, 1 the third.
std::shared_ptr<MiniMissionData> MiniMissionDatas::GetCurrentMission(MissionType mode) const {
    std::shared_ptr<MiniMissionData> last;
    for (const auto& row : list) {
        if (row->mode != mode) continue;
        if (row->totalCompleted == 0) return row;
        last = row;
    }
    return last;
}

void MiniMissionDatas::UpdateFromSaveData(const ListOf<MiniMissionData>& saved) {
    for (const auto& record : saved) {
        // A saved id without a row is skipped; a row without a record keeps its count.
        if (const auto row = FindById(list, record->id)) row->totalCompleted = record->totalCompleted;
    }
}

void MiniMissionDatas::UpdateIdByName() {
    for (const auto& row : list) {
        if (!row->name.empty()) row->id = StringExtend::RegexToId(row->name);
    }
}

}  // namespace Game
