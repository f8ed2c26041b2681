/*
 * Plays a gift from closed box to opened reward. Show fills in the popup with its buttons hidden,
 * and Offer then brings up those that the gift calls for, or claims at once. Claim shakes the box,
 * and the end of the shake leads to OpenBox, which reveals the reward, schedules the hide and runs
 * the gift's action. The gift is kept in `given` throughout, since the later steps read it.
 */
#include "hud/results/PopupReward.h"

#include "core/audio/SoundManager.h"
#include "core/ui/OptionalWidgets.h"
#include "core/util/TransformExtend.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "hud/HudAds.h"

namespace Game {

namespace {

constexpr float RiseTime = 0.25f;  ///< seconds
constexpr float ShakeTime = 3.f * RiseTime;
constexpr float RiseHeight = 150.f;  ///< canvas units
constexpr float AdmireTime = 2.5f;   ///< seconds of real time

void ShowText(Ref<Text> label, std::string_view text) {
    SetText(label, text);
    SetShown(label, !text.empty());
}

void ShowPicture(Ref<Image> image, const std::shared_ptr<Sprite>& sprite) {
    SetSprite(image, sprite);
    SetShown(image, sprite != nullptr);
}

}  // namespace

void PopupReward::Awake() {
    instance = this;
    // Read before a Show can replace it. A gift without a box picture hides the box, so one that
    // wants the authored picture has to pass this.
    SpriteBoxDefault = imageBox->sprite;
    SetClick(claimButton, this, [this] { Claim(); });
}

void PopupReward::Show(const ItemData& item, Gift gift) {
    if (!instance) return;
    PopupReward* popup = instance.get();
    ShowText(popup->titleReward, gift.title);
    ShowText(popup->descriptionReward, gift.description);
    ShowPicture(popup->imageReward, gift.spriteReward);
    ShowPicture(popup->imageBox, gift.spriteBox);
    SetShown(popup->giftCanvas, true);
    SetShown(popup->rewardCanvas, false);
    // Moved only now, as the lines above still read the gift.
    popup->given = std::move(gift);
    popup->isClaimed = false;

    SetClick(popup->claimByAdsButton, popup,
             [popup, id = item.id] { ShowVideo(popup->name(), id, Guarded(popup, [popup] { popup->Claim(); })); });
    for (const Ref<Button>& button : {popup->claimButton, popup->claimByAdsButton, popup->closeButton})
        SetShown(button, false);
    popup->anim->Show({}, [popup] { popup->Offer(); });
}

void PopupReward::Hide() {
    if (instance) instance->anim->Hide();
}

void PopupReward::Offer() {
    if (given.autoClaim) return Claim();
    SetShown(claimButton, bool(given.onClamp));
    SetShown(claimByAdsButton, bool(given.onClampByAd));
    SetShown(closeButton, bool(given.onClampByAd));
    if (giftAnimator) giftAnimator->SetTrigger("Highlight");
}

void PopupReward::Claim() {
    // A tap and a finished video can both arrive here; the box opens for the first alone.
    if (std::exchange(isClaimed, true)) return;
    SetShown(claimButton, false);
    SetShown(claimByAdsButton, false);
    Tween::KillByTarget(giftTransform);
    Tween::ShakePosition(giftTransform, ShakeTime, {.strength = {10.f, 10.f, 0.f}, .snapping = true})
        .SetOwner(this)
        .OnComplete([this] { OpenBox(); });
}

void PopupReward::OpenBox() {
    SoundManager::Play("sfx_unlock");
    SetShown(giftCanvas, false);
    SetShown(rewardCanvas, true);
    if (rewardParticle) rewardParticle->Play();

    // Both start values are set afresh, so that repeated openings do not add up: at a scale of 1
    // the reward grows from 0.5 to 1 and rises from 0 to 150.
    TransformExtend::SetScale(*rewardTransform, given.scaleReward * 0.5f);
    TransformExtend::SetLocalY(*rewardTransform, 0.f);
    Tween::Scale(rewardTransform, Vec3{given.scaleReward}, RiseTime);
    Tween::LocalMove(rewardTransform, rewardTransform->localPosition() + Axis::Up * RiseHeight, RiseTime);
    Tween::Call(this, AdmireTime, Hide);
    // Runs a copy, as the action may call Show, which overwrites `given`.
    if (const Action onClamp = given.onClamp) onClamp();
}

}  // namespace Game
