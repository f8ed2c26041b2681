#pragma once

#include <optional>
#include "data/catalogues/LookItems.h"

namespace Game {

/// The way to the next prize: which bike or tyre look it is, and how many won games have gone toward it. It lives in
/// the preferences, not in the save file.
class RewardProgress {
public:
    /// The prize once there is nothing left to win: a little cash.
    static constexpr char idDefault[] = "default";

    /// The current prize, chosen when there is none or it is owned. It is a copy of the catalogue's item as it was
    /// then.
    std::shared_ptr<RewardBase> reward();
    /// Leaves the current prize, claimed or not, for the next one, at no games. Returns the games that were left over.
    int MoveOn();

    /// Never below 0.
    static int totalClaim();
    static void CountClaim();
    /// Games that the prize takes.
    static int collectToClaim() { return Clamp(SaturatingSum(2 * int64_t{totalClaim()}, 2), 2, 5); }
    /// Games that a video stands for.
    static int gamesForVideo() { return CeilToInt(Clamp(float(collectToClaim()) * 0.5f, 1.f, 5.f)); }

    /// Never below 0.
    int collected();
    void setCollected(int value);
    bool isCanClamp() { return collected() >= collectToClaim(); }
    /// 0..1
    float share() { return Clamp01(float(collected()) / float(collectToClaim())); }

    /// The preference that holds the games, and the item of the screen's videos.
    static std::string CollectedKey();

private:
    void UpdateRewardList();
    std::shared_ptr<RewardBase> FirstUnownedAfter(int index) const;
    std::shared_ptr<RewardBase> PassOwned() const;

    ListOf<RewardBase> rewardList;
    std::shared_ptr<RewardBase> current;
    std::optional<int> games;
    int collectOver = 0;
};

}  // namespace Game
