/*
 * Keeps the results of a level and the choice of a level within its stage. The choice lives twice,
 * as a cached pointer and as the isSelected flag on the levels; reading the current level rebuilds
 * the pointer from the flags, and setting it brings both into line.
 */
#include "data/catalogues/Stage.h"

namespace Game {

void StageLevelData::RecordWin(int place) {
    place = std::clamp(place, 1, 3);
    // Rank 0 means no win yet, so any place replaces it. After that only a lower number does: a
    // stored 2 survives a 3 and gives way to a 1.
    if (currentRank <= 0 || place < currentRank) currentRank = place;
}

void StageLevelData::CopyResults(const StageLevelData& other) {
    CopyProgress(other);
    currentRank = other.currentRank;
    bestRecord = other.bestRecord;
    setTimeTrial(other.timeTrial());
    totalLose = other.totalLose;
    totalWin = other.totalWin;
    totalPlay = other.totalPlay;
    totalComplete = other.totalComplete;
}

void StageLevelData::Describe(Nrbf::Fields& fields) {
    ItemData::Describe(fields);
    fields("_currentRank", currentRank);
    fields("bestRecord", bestRecord);
    fields("totalLose", totalLose);
    fields("totalWin", totalWin);
    fields("totalPlay", totalPlay);
    fields("totalComplete", totalComplete);
}

void StageData::Describe(Nrbf::Fields& fields) {
    ItemData::Describe(fields);
    fields("saveLevels", saveLevels);
}

Template StageLevel::prefab() const {
    return Resources::LoadTemplate(id);
}

std::shared_ptr<StageLevel> Stage::currentLevel() {
    // A level with an empty id counts as missing too, so the flags are searched again.
    const auto isMissing = [this] { return !_currentLevel || _currentLevel->id.empty(); };
    const auto isChosen = [](const StageLevel& level) { return level.isSelected; };
    if (isMissing()) _currentLevel = FirstOf(levels, isChosen);
    if (isMissing()) _currentLevel = LastOf(levels, isChosen);
    if (!_currentLevel && !levels.empty()) _currentLevel = levels.front();
    if (_currentLevel) _currentLevel->isSelected = true;
    return _currentLevel;
}

void Stage::setCurrentLevel(std::shared_ptr<StageLevel> value) {
    if (!value) return;
    // A selection restored from a save is only a flag until it is first read, and must not outlive this one.
    for (const auto& level : levels) level->isSelected = false;
    _currentLevel = std::move(value);
    // Must follow the loop, which clears this level's flag as well.
    _currentLevel->isSelected = true;
    Log::Info("StageLevelData Changed: {} - {}", id, _currentLevel->id);
}

std::shared_ptr<StageLevel> Stage::UnLockNextLevel() {
    if (levels.empty()) return nullptr;
    auto next = std::ranges::find(levels, _currentLevel);
    // The iterator advances only if the current level was found. After the last of three levels
    // comes the first, which is also the answer when no level is cached yet.
    if (next == levels.end() || ++next == levels.end()) next = levels.begin();
    (*next)->isUnlocked = true;
    return *next;
}

void Stage::Unshare() {
    UnshareAll(levels);
    UnshareAll(saveLevels);
    // The cached pointer may still name a level from before the copy; the next read finds the
    // level again by its flag.
    _currentLevel = nullptr;
}

}  // namespace Game
