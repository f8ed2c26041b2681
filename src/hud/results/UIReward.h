#pragma once

#include "core/ui/UIAnim.h"
#include "engine/ui/Ui.h"
#include "hud/Payout.h"
#include "hud/results/RewardProgress.h"

namespace Game {

/// The screen after a won mission that fills a bar toward the next prize. A video claims the prize, and another one
/// fills the bar further.
class UIReward : public Component {
public:
    Ref<UIAnim> anim;
    Ref<SceneObject> processReward;   ///< the bar with all that belongs to it
    Ref<Transform> processTransform;  ///< shaken when the bar is full
    Ref<Image> processImageBackround, processImageFill;
    Ref<Text> processPercent;
    Ref<Image> rewardThumbnail;  ///< takes the bar's place once the prize is won
    bool setImageThumb = false;  ///< the bar is the prize's picture, where it has one
    std::shared_ptr<Sprite> defaultThumbnailBackground, defaultThumbnail;

    Ref<Button> claimByAdButton, addProcessByAdButton, noThankButton, selectButton;
    Ref<Text> addProcessByAdButtonContent;
    std::string processPercentFormat = "+{0}%";

    /// Adds `collect` games and shows the bar; with 0 the screen stays away. Either way `onHide` runs once, when the
    /// screen is gone.
    void Show(Action onHide, int collect);
    void Hide();
    UIAnimStatus Status() const { return anim->status(); }

private:
    /// One filling of the bar. A video that ends late settles the one it was asked for.
    struct Fill {
        std::shared_ptr<RewardBase> prize;
        Payout cash;
        bool isClaimed = false;
    };

    void Awake() override;
    void OnDisable() override { rewardThumbnail->sprite = nullptr; }

    void Open(int collect);
    void PrepareBar();
    void HideButtons() const;
    Routine Offer(int collect, bool offerVideo);
    void AddGames(int games);
    void ShowRewardToClaim();
    void RevealPrize();
    void PayInCash(Fill& won) const;

    void AddGamesByVideo();
    void Claim(const std::shared_ptr<Fill>& won);
    void Decline();
    void ResetCollect();

    RewardProgress progress;
    std::shared_ptr<Fill> fill;  ///< while the bar is full
    Action actionOnHide;
};

}  // namespace Game
