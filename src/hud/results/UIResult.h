#pragma once

#include "hud/Payout.h"
#include "hud/results/UIResultBase.h"

namespace Game {

/// The result of a mission. It reveals the place and the pay, moves the rating and the next level on, and pays as the
/// player leaves: the plain total, or a multiple of it for a video.
class UIResult : public UIResultBase {
public:
    struct TitleResultData {
        std::string title;
        std::string rank;
        Color color;  ///< of the badge
    };

    static inline Ref<UIResult> instance;

    /// First place first. The first three are wins, and the last is the loss.
    std::vector<TitleResultData> titleDatas;
    int scaleRewardValue = 3;  ///< what a video multiplies the total by

    Ref<Image> rankImage;
    Ref<Text> rankText;
    Ref<Text> titleText;  ///< like `levelName`, it needs a parent of its own, which is scaled
    // These six labels are optional.
    Ref<Text> levelReward, bounusReward, totalReward;
    Ref<Text> scaleReward, totalRewardScaledByAds, totalRewardScaledFTUE;
    Ref<Button> buttonScaleRewardByAds;
    Ref<Button> buttonScaleRewardFTUE;  ///< the multiple for free, after the first run ever
    Ref<Button> buttonNoScale;

    /// `rank` counts from 0, and is clamped to the rows.
    virtual void Show(std::string_view title, int rank, float hp, int reward, int bonus, Action onShowDone);
    void Show(Action onShowStart, Action onShowDone) override;
    void Restart() override;
    void Next() override;
    /// Asks for the video that raises the pay to `value`.
    void ScaleEarned(int value, int scale, Ref<Transform> from);

private:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    bool isWon() const { return playerRank >= 0 && playerRank <= 2; }
    int totalRewardValue() const { return SaturatingSum(levelRewardValue, bounusRewardValue); }
    int totalRewardScaledValue() const { return SaturatingSum(0, int64_t{scaleRewardValue} * totalRewardValue()); }

    void ComputeAmounts(int reward, int bonus);
    Routine Reveal();
    void RateRace() const;
    void ShowAmounts(bool shown) const;
    Routine OfferWaysOut();

    int playerRank = -1;
    int levelRewardValue = 0;
    int bounusRewardValue = 0;
    std::shared_ptr<Payout> payout = std::make_shared<Payout>();  ///< a new one for each result
};

}  // namespace Game
