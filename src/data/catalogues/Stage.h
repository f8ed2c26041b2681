#pragma once

#include "core/records/ItemData.h"
#include "data/records/GameMode.h"
#include "data/records/Rewards.h"

namespace Game {

/// One goal of a level.
struct MissionData {
    std::string name;
    std::string id;
    std::shared_ptr<Sprite> thumbnail;
    int index = 0;
    int target = 1;
    std::vector<Reward> rewards = {{CurrencyType::Soft, 1000.f}, {CurrencyType::Level, 100.f}};
};

/// The saved part of a level.
class StageLevelData : public ItemData {
public:
    int currentRank = 0;  ///< the best place won, from 1; any but 0 opens the next level
    float bestRecord = 0.f;
    int totalLose = 0;
    int totalWin = 0;
    int totalPlay = 0;
    int totalComplete = 0;

    /// Keeps the place of a win, 1 to 3, unless a better one is stored.
    void RecordWin(int place);

    /// Takes over what the player has done with `other`, the trial end included. Set `id` first: it keys the trial.
    void CopyResults(const StageLevelData& other);

    static constexpr std::string_view recordName = "StageLevelData";
    void Describe(Nrbf::Fields& fields);
};

/// The saved part of a stage.
class StageData : public ItemData {
public:
    ListOf<StageLevelData> saveLevels;

    static constexpr std::string_view recordName = "StageData";
    void Describe(Nrbf::Fields& fields);
};

/// A place to ride. Its `index` runs on over all stages.
class StageLevel : public StageLevelData {
public:
    GameMode mode = GameMode::Time;
    std::shared_ptr<Sprite> thumbnail;
    float timeOut = 60.f;  ///< seconds
    ListOf<MissionData> missions;
    std::string stageID;

    /// The template that has the level's id as its resource name, or null.
    Template prefab() const;

    void Unshare() override { UnshareAll(missions); }
};

/// The levels of one game mode. Its `description` is the title of their missions.
class Stage : public StageData {
public:
    std::shared_ptr<Sprite> thumbnail;
    std::shared_ptr<Sprite> icon;
    ListOf<StageLevel> levels;

    /// Null only in a stage without levels. Reading it marks it selected.
    std::shared_ptr<StageLevel> currentLevel();
    void setCurrentLevel(std::shared_ptr<StageLevel> value);
    std::shared_ptr<StageLevel> GetCurrentOrNextLevel() { return currentLevel(); }

    /// Unlocks and returns the level after the current one, wrapping round. The current level stays.
    std::shared_ptr<StageLevel> UnLockNextLevel();

    GameMode GetLevelMode() const { return levels.empty() ? GameMode::Free : levels.front()->mode; }

    void Unshare() override;

private:
    std::shared_ptr<StageLevel> _currentLevel;
};

}  // namespace Game
