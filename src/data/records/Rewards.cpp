/*
 * Computes what an achievement pays and moves its points and level on when it is claimed.
 */
#include "data/records/Rewards.h"

namespace Game {

std::string RewardData::id() const {
    std::string text = ToLower(name);
    std::ranges::replace(text, ' ', '_');
    return text;
}

void AchievementData::setProcess(float value) {
    if (value == _process) return;
    _process = value;
    OnAchievementChanged.Raise(this);
}

Reward AchievementData::reward() const {
    return {rewardBase.type, rewardBase.value * scaleRewardOnNextLevel * static_cast<float>(level())};
}

std::optional<Reward> AchievementData::Claim() {
    if (!canClaimp()) return std::nullopt;
    // Reward and cost both depend on the level, so it rises last. With 1200 points and a target of
    // 1000, 200 remain.
    const Reward earned = reward();
    setProcess(_process - processComplete());
    _level = level() + 1;
    return earned;
}

}  // namespace Game
