#pragma once

#include <algorithm>
#include <string>

#include "core/records/CurrencyType.h"
#include "engine/storage/nrbf/Records.h"

namespace Base {

/// The points that a level takes to finish: a base, and a scaled step for each level.
float PointsToComplete(int level, int base, int step, float scale);

/// A level with the points collected toward the next.
class LevelData {
public:
    float process = 0.f;       ///< points
    int levelMax = 10;         ///< highest level shown
    int processBase = 1000;    ///< points needed at every level
    int processStep = 0;       ///< extra points per level
    float processScale = 1.f;  ///< factor on the extra points

    int level() const { return std::min(_level, levelMax); }
    void setLevel(int value) { _level = value; }

    /// Points needed to finish the current level.
    float processComplete() const { return PointsToComplete(level(), processBase, processStep, processScale); }
    float currentProcessPercent() const { return process / processComplete(); }
    bool isLevelUp() const { return currentProcessPercent() >= 1.f; }

    /// Trades points for one level, if there are enough.
    void LevelUp();

    static constexpr std::string_view recordName = "LevelData";
    void Describe(Nrbf::Fields& fields);

private:
    int _level = 1;
};

/// The player's part of an upgrade line.
struct UpgradeItemSave {
    std::string name;
    std::string id;
    int currentLevel = 0;

    static constexpr std::string_view recordName = "UpgradeItemSave";
    void Describe(Nrbf::Fields& fields);
};

/// One stat of a bike that can be raised level by level, at a rising price.
class UpgradeItem : public UpgradeItemSave {
public:
    int maxLevel = 10;
    CurrencyType updateType = CurrencyType::Soft;
    int priceBase = 1000;    ///< price at level 0
    int priceStep = 100;     ///< price added per level
    float priceScale = 1.f;  ///< factor on the added price
    int pay = 1;
    CurrencyType currencyType = CurrencyType::Soft;
    float valueBase = 250.f;  ///< the stat at level 0
    float valueMax = 270.f;   ///< the stat at `maxLevel`
    int rewardPointBase = 50;

    /// The price of the next level.
    int price() const;

    float valueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }
    float currentValue() const { return ValueAt(currentLevel); }
    float nextValue() const { return ValueAt(SaturatingSum(currentLevel, 1)); }
    float maxValue() const { return ValueAt(maxLevel); }
    float changedValue() const { return nextValue() - currentValue(); }
    bool isMax() const { return currentLevel >= maxLevel; }

    static constexpr std::string_view recordName = "UpgradeItem";
    void Describe(Nrbf::Fields& fields);

private:
    float ValueAt(int level) const { return valueBase + valueStep() * static_cast<float>(level); }

    mutable int _price = 0;  ///< the last price asked for
};

/// Who a player is.
struct PlayerDataBase {
    std::string id;
    std::string name;
    std::string countryCode;

    void Describe(Nrbf::Fields& fields);
};

/// One of a bike's option slots.
struct SpecialItem {
    std::string id;          ///< the slot's key
    std::string prefabName;  ///< the id of the look chosen for it

    static constexpr std::string_view recordName = "SpecialItem";
    void Describe(Nrbf::Fields& fields);
};

}  // namespace Base
