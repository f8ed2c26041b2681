/*
 * Walks the stages and their levels to find, select, unlock, number and save them. Neighbours are
 * found by level index, which UpdateThumb makes run on across stages, while saved records are
 * matched by id. Saving copies progress into separate records; loading copies it back and works
 * out each restored level's lock from the rank of the level before it. Several lookups fall back
 * to the first level of the first stage instead of failing.
 */
#include "data/catalogues/StageDatas.h"

#include "core/util/StringExtend.h"

namespace Game {
namespace {

bool Fits(const StageLevel& level, GameMode mode) {
    return mode == GameMode::All || level.mode == mode;
}

/// A test for stages: one of their levels fits the mode and passes `test`.
auto HavingLevel(GameMode mode, auto test) {
    // Captures by value, because the returned test outlives this call's parameters; the inner
    // lambda is used at once and may borrow.
    return [=](const Stage& stage) {
        return FirstOf(stage.levels, [&](const StageLevel& level) { return Fits(level, mode) && test(level); }) !=
               nullptr;
    };
}

auto IndexIs(int index) {
    return [=](const StageLevel& level) { return level.index == index; };
}

auto IndexFrom(int index) {
    // With indexes 0 to 4 in one stage and 5 to 9 in the next, 7 picks the second stage, as no
    // level of the first reaches it.
    return [=](const StageLevel& level) { return level.index >= index; };
}

}  // namespace

StageDatas::Level StageDatas::currentLevel() {
    const auto stage = current();
    return stage ? stage->currentLevel() : nullptr;
}

void StageDatas::setCurrentLevel(Level value) {
    // Choosing the current level again changes nothing, ownership included.
    if (!value || value == currentLevel()) return;
    // The stage is found by index, not by looking for the pointer in its levels. When none reaches
    // that index, the old choice stays.
    const auto stage = FirstOf(list, HavingLevel(GameMode::All, IndexFrom(value->index)));
    if (!stage) return;
    setCurrent(stage);
    stage->isOwner = true;
    stage->setCurrentLevel(value);
    value->isOwner = true;
}

int StageDatas::totalLevel() const {
    size_t total = 0;
    for (const auto& stage : list) total += stage->levels.size();
    return static_cast<int>(total);
}

// Looks only inside the stage that holds the index. With stages 0 to 4 and 5 to 9, the level
// before 7 is 6, but 5 has none and gives null.
StageDatas::Level StageDatas::GetPrevLevel(const StageLevel& current, GameMode mode) const {
    const auto stage = LastOf(list, HavingLevel(mode, IndexIs(current.index)));
    if (!stage) return nullptr;
    return LastOf(stage->levels,
                  [&](const StageLevel& level) { return level.index < current.index && Fits(level, mode); });
}

StageDatas::Level StageDatas::GetNextLevel(const StageLevel& current, GameMode mode) const {
    const int total = totalLevel();
    if (total == 0) return nullptr;
    // Wraps round: with ten levels, index 9 leads to 0.
    const int next = (current.index + 1) % total;
    const auto stage = FirstOf(list, HavingLevel(mode, IndexFrom(next)));
    // The stage may qualify by a later level only; then the exact index is not in it and the first
    // level is returned.
    const Level level = stage ? FirstOf(stage->levels, IndexIs(next)) : nullptr;
    return level ? level : FirstLevel();
}

StageDatas::Level StageDatas::GetLevelById(std::string_view id, GameMode mode) const {
    const auto stage = FirstOf(list, HavingLevel(mode, [=](const StageLevel& level) { return level.id == id; }));
    // An unknown id, or one whose level is of another mode, gives the first level.
    return stage ? FindById(stage->levels, id) : FirstLevel();
}

StageDatas::Level StageDatas::GetCurrentLevelByGameMode(GameMode mode) const {
    const auto stage = mode == GameMode::All ? first() : GetStage(mode);
    // The read marks the level as selected, so even this const lookup can change a flag.
    return stage ? stage->currentLevel() : nullptr;
}

std::shared_ptr<Stage> StageDatas::GetStage(GameMode gameMode) const {
    // The test for levels matters for Free, which GetLevelMode also reports for a stage without
    // any.
    return FirstOf(list, [&](const Stage& stage) { return !stage.levels.empty() && stage.GetLevelMode() == gameMode; });
}

bool StageDatas::IsEarned(const StageLevel& level, GameMode mode) const {
    const Level previous = GetPrevLevel(level, mode);
    // A level with no predecessor of its mode in its stage is open from the start; others need a
    // rank on the one before.
    return !previous || level.index == 0 || previous->currentRank != 0;
}

ListOf<StageData> StageDatas::saveDataList() const {
    ListOf<StageData> records;
    for (const auto& stage : list) {
        // Fresh records, so later play does not alter a list already taken.
        StageData& record = *records.emplace_back(std::make_shared<StageData>());
        record.id = stage->id;
        record.CopyProgress(*stage);
        for (const Level& level : stage->levels) {
            StageLevelData& saved = *record.saveLevels.emplace_back(std::make_shared<StageLevelData>());
            saved.id = level->id;
            saved.CopyResults(*level);
        }
    }
    return records;
}

void StageDatas::UpdateFromSaveData(const ListOf<StageData>& saved) {
    for (const auto& record : saved) {
        const auto stage = FindById(list, record->id);
        if (!stage) continue;
        stage->isOwnerBy = record->isOwnerBy;
        stage->CopyProgress(*record);
        for (const auto& savedLevel : record->saveLevels) {
            const Level level = FindById(stage->levels, savedLevel->id);
            // Records whose stage or level is no longer in the table are dropped.
            if (!level) continue;
            level->isOwnerBy = savedLevel->isOwnerBy;
            level->CopyResults(*savedLevel);
            // Worked out, not restored. It reads the predecessor's rank as it is now, so records
            // must come in list order, as saveDataList writes them: rank 2 on level 0 opens level
            // 1, and rank 0 on level 1 keeps level 2 shut.
            level->isUnlocked = IsEarned(*level, level->mode);
        }
    }
}

void StageDatas::UnlockAll() {
    for (const auto& stage : list) {
        stage->isUnlocked = stage->isOwner = true;
        for (const Level& level : stage->levels) {
            // Any rank but 0 opens the next level, and 3 is the lowest place, so a later win of 1
            // or 2 still replaces it.
            level->currentRank = 3;
            level->isUnlocked = true;
        }
    }
}

void StageDatas::UpdateThumb() {
    // Has to run first: it numbers levels stage by stage, and the loop below replaces those
    // numbers with the running ones.
    UpdateIndex();
    size_t running = 0;
    for (const auto& stage : list) {
        for (const Level& level : stage->levels) {
            level->index = static_cast<int>(running);
            // Pictures repeat when there are fewer than levels: with four, running number 5 takes
            // picture 1.
            if (!thumbSprites.empty()) level->thumbnail = thumbSprites[running % thumbSprites.size()];
            ++running;
        }
    }
}

void StageDatas::UpdateIndex() {
    NumberAll(list);
    for (const auto& stage : list) {
        NumberAll(stage->levels);
        for (const Level& level : stage->levels) NumberAll(level->missions);
    }
}

void StageDatas::UpdateIdByName() {
    for (const auto& stage : list) {
        // Needs the stage indexes to be set; index 0 becomes STAGE 1.
        stage->name = fmt::format("STAGE {}", stage->index + 1);
        stage->id = StringExtend::RegexToId(stage->name);
        int number = 1;
        for (const Level& level : stage->levels) {
            // Numbers restart at 001 in each stage. The level's own id is left alone.
            level->description = fmt::format("{} {:03}", stage->description, number++);
            for (const auto& mission : level->missions) mission->id = StringExtend::RegexToId(mission->name);
        }
    }
}

void StageDatas::ResetData() {
    ItemDatas::ResetData();
    UpdateIndex();
    for (const auto& stage : list) {
        for (const Level& level : stage->levels) {
            level->count = 0;
            level->isUnlocked = level->isOwner = false;
        }
    }
    // Comes after UpdateIndex, because stage names and ids are built from the index.
    UpdateIdByName();
}

StageDatas::Level StageDatas::FirstLevel() const {
    // Looks at the first stage only, so an empty one gives null even if later stages have levels.
    return list.empty() || list.front()->levels.empty() ? nullptr : list.front()->levels.front();
}

}  // namespace Game
