#pragma once

#include "core/records/ProgressRecords.h"

namespace Engine {
struct Sprite;
}

namespace Game {

/// A named reward.
struct RewardData {
    std::string name;
    bool isClaimed = false;

    std::string id() const;
};

/// An amount of one currency.
struct Reward : RewardData {
    std::shared_ptr<Sprite> thumbnail;
    CurrencyType type = CurrencyType::Soft;
    float value = 1000.f;

    Reward() = default;
    Reward(CurrencyType type, float value) : type(type), value(value) {}
};

/// A levelled achievement whose target and reward grow.
class AchievementData {
public:
    using AchievementDelegate = Event<AchievementData*>;
    static inline AchievementDelegate OnAchievementChanged;

    std::string name;
    std::string id;
    int levelMax = 10;
    int processBase = 1000;    ///< points needed at every level
    int processStep = 0;       ///< extra points per level
    float processScale = 1.f;  ///< factor on the extra points
    Reward rewardBase;
    float scaleRewardOnNextLevel = 2.f;

    float process() const { return _process; }
    void setProcess(float value);
    int level() const { return std::min(_level, levelMax); }
    void setLevel(int value) { _level = value; }

    float processComplete() const { return PointsToComplete(level(), processBase, processStep, processScale); }
    float currentProcessPercent() const { return _process / processComplete(); }
    bool canClaimp() const { return currentProcessPercent() >= 1.f; }
    /// The last level can be claimed again and again.
    bool isLevelMax() const { return false; }
    Reward reward() const;

    /// Trades the points for the reward and the next level, if there are enough.
    std::optional<Reward> Claim();

private:
    float _process = 0.f;
    int _level = 1;
};

}  // namespace Game
