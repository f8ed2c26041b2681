/*
 * Works out level and upgrade costs from plain numbers, and lists each record's fields for storage
 * under names that need not match the members. Costs are recomputed on demand from the current
 * level, so changing a level changes the next cost at once.
 */
#include "core/records/ProgressRecords.h"

#include <cmath>

namespace Base {

float PointsToComplete(int level, int base, int step, float scale) {
    // The product is taken in 64 bits so a large step and level cannot overflow. Only the scaled
    // part is floored: level 3, base 1000, step 25, scale 0.5 gives 37.5, then 37, so 1037.
    return static_cast<float>(base) + std::floor(scale * static_cast<float>(int64_t{step} * level));
}

void LevelData::LevelUp() {
    if (!isLevelUp()) return;
    // The cost depends on the level, so it must be taken off before the level rises. One call
    // trades one level; surplus points stay.
    process -= processComplete();
    _level = SaturatingSum(level(), 1);
}

void LevelData::Describe(Nrbf::Fields& fields) {
    fields("_process", process);
    fields("_level", _level);
    fields("levelMax", levelMax);
    fields("processBase", processBase);
    fields("processStep", processStep);
    fields("processScale", processScale);
}

void UpgradeItemSave::Describe(Nrbf::Fields& fields) {
    fields("name", name);
    fields("id", id);
    fields("_currentLevel", currentLevel);
}

int UpgradeItem::price() const {
    const float added = priceScale * static_cast<float>(int64_t{currentLevel} * priceStep);
    // Floors the whole sum: level 3 with step 100, scale 1.5 and base 1000 costs 1450. The stored
    // copy is never read back here.
    _price = FloorToInt(added + static_cast<float>(priceBase));
    return _price;
}

void UpgradeItem::Describe(Nrbf::Fields& fields) {
    UpgradeItemSave::Describe(fields);
    fields("maxLevel", maxLevel);
    fields("updateType", updateType, "CurrencyType");
    fields("priceBase", priceBase);
    fields("priceStep", priceStep);
    fields("priceScale", priceScale);
    fields("_price", _price);
    fields("pay", pay);
    fields("currencyType", currencyType, "CurrencyType");
    fields("valueBase", valueBase);
    fields("valueMax", valueMax);
    fields("rewardPointBase", rewardPointBase);
}

void PlayerDataBase::Describe(Nrbf::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("countryCode", countryCode);
}

void SpecialItem::Describe(Nrbf::Fields& fields) {
    fields("id", id);
    fields("prefabName", prefabName);
}

}  // namespace Base
