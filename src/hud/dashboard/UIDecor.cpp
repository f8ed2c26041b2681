/*
 * Starts decorative tweens when the decor is enabled and puts the objects back when it is
 * disabled.
 */
#include "hud/dashboard/UIDecor.h"

namespace Game {

void TweenAnimation::Play() {
    // Without this, a second Play would save a pose from the middle of the tween as the resting
    // one.
    Rewind();
    position = transform().localPosition();
    rotation = transform().localRotation();
    scale = transform().localScale();
    tween = build(transform());
    hasPlayed = true;
}

void TweenAnimation::Rewind() {
    if (!std::exchange(hasPlayed, false)) return;
    tween.Kill();
    transform().SetLocalPose(position, rotation);
    transform().setLocalScale(scale);
}

void UIDecor::OnEnable() {
    for (const Ref<TweenAnimation>& anim : anims)
        if (anim) anim->Play();
}

void UIDecor::OnDisable() {
    for (const Ref<TweenAnimation>& anim : anims)
        if (anim) anim->Rewind();
}

}  // namespace Game
