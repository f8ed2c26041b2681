#pragma once

#include "core/records/ItemDatas.h"
#include "data/catalogues/Stage.h"

namespace Game {

/// The stage catalogue. `DataManager::ForceLevelVarial` replaces the live one, so do not keep it or its stages.
class StageDatas : public ItemDatas<Stage> {
public:
    using Level = std::shared_ptr<StageLevel>;

    std::vector<std::shared_ptr<Sprite>> thumbSprites;  ///< dealt out by `UpdateThumb`

    /// The current stage's current level. Setting it makes its stage current.
    Level currentLevel();
    void setCurrentLevel(Level value);

    int totalLevel() const;

    /// The level before `current` in its stage, or null.
    Level GetPrevLevel(const StageLevel& current, GameMode mode) const;
    /// These two fall back to the very first level.
    Level GetNextLevel(const StageLevel& current, GameMode mode) const;
    Level GetLevelById(std::string_view id, GameMode mode) const;
    Level GetCurrentLevelByGameMode(GameMode mode) const;
    /// The first stage whose first level has the mode, or null.
    std::shared_ptr<Stage> GetStage(GameMode gameMode) const;

    /// Whether the level is open by the results so far: it is the first of its `mode`, or the one before has a rank.
    bool IsEarned(const StageLevel& level, GameMode mode) const;

    ListOf<StageData> saveDataList() const;
    void UpdateFromSaveData(const ListOf<StageData>& saved);
    void UnlockAll();

    /// Authoring tools. Only `UpdateThumb` numbers the levels as the lookups above need.
    void UpdateThumb();
    void UpdateIndex() override;
    void UpdateIdByName() override;
    void ResetData() override;

private:
    Level FirstLevel() const;
};

}  // namespace Game
