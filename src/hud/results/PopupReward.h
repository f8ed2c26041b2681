#pragma once

#include "core/records/ItemData.h"
#include "core/ui/UIAnim.h"
#include "engine/ui/Ui.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Game {

/// A gift box that shakes and then opens on its reward. The static operations do nothing without a live one.
class PopupReward : public Component {
public:
    /// What is given. Empty texts and missing pictures are hidden.
    struct Gift {
        Action onClamp;      ///< runs when the box opens, whichever way; with it there is a claim button
        Action onClampByAd;  ///< never runs; with it there are a video button and a close button
        std::string title;
        std::string description;
        std::shared_ptr<Sprite> spriteReward;
        std::shared_ptr<Sprite> spriteBox;
        bool autoClaim = false;
        float scaleReward = 1.f;
    };

    static inline Ref<PopupReward> instance;
    static inline std::shared_ptr<Sprite> SpriteBoxDefault;  ///< the box's picture as authored

    Ref<UIAnim> anim;
    Ref<Text> titleReward, descriptionReward;
    Ref<SceneObject> giftCanvas;
    Ref<Transform> giftTransform;
    Ref<Animator> giftAnimator;  ///< optional; with the trigger "Highlight"
    Ref<SceneObject> rewardCanvas;
    Ref<Transform> rewardTransform;
    Ref<ParticleSystem> rewardParticle;  ///< optional
    Ref<Image> imageBox, imageReward;
    Ref<Button> claimButton, claimByAdsButton;
    Ref<Button> closeButton;  ///< optional

    static void Show(const ItemData& item, Gift gift);
    static void Hide();
    static Ref<Transform> GiftTransform() { return instance ? instance->giftTransform : nullptr; }
    static Ref<Transform> RewardTransform() { return instance ? instance->rewardTransform : nullptr; }
    static UIAnimStatus animStatus() { return instance ? instance->anim->status() : UIAnimStatus::IsHide; }

private:
    void Awake() override;

    void Offer();
    void Claim();
    void OpenBox();

    Gift given;
    bool isClaimed = false;
};

}  // namespace Game
