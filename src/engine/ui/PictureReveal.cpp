/*
 * Update compares the image's sprite with the one last seen, holds an unpainted newcomer in
 * `waiting` behind its painted predecessor, and otherwise keeps the image disabled until its
 * texture is painted and a fade can start.
 */
#include "engine/ui/PictureReveal.h"

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiTween.h"

namespace Engine {

void PictureReveal::Awake() {
    image = GetComponent<Image>();
    if (image) shownAlpha = image->color.a;
}

namespace {

bool IsPainted(const std::shared_ptr<Sprite>& sprite) {
    return !sprite || !sprite->texture || sprite->texture->isPainted();
}

}  // namespace

void PictureReveal::Ask(const std::shared_ptr<Texture>& texture) {
    // Remembered only once Prepare accepts it, so a refused texture is tried again in a later
    // frame and an accepted one is not handed over twice in a row.
    if (asked != texture.get() && texture->canPaintNow() && Graphics::Prepare(texture)) asked = texture.get();
}

void PictureReveal::Update() {
    if (!image) return;
    if (image->sprite != shown) {
        const bool keepsOld = shown && !hidden && IsPainted(shown) && !IsPainted(image->sprite);
        waiting = keepsOld ? std::exchange(image->sprite, shown) : nullptr;
        shown = image->sprite;
    }
    if (waiting) {
        if (!IsPainted(waiting)) return Ask(waiting->texture);
        image->sprite = shown = std::exchange(waiting, nullptr);
    }

    const std::shared_ptr<Texture> texture = image->sprite ? image->sprite->texture : nullptr;
    if (!texture || texture->isPainted()) {
        // Only the first frame after hiding gets past this, so the fade starts once.
        if (!std::exchange(hidden, false)) return;
        image->setEnabled(true);
        image->color.a = 0.f;
        fade = UiTween::FadeGraphic(image, shownAlpha, fadeTime).SetClock(Clock::Real).SetOwner(this);
        return;
    }
    if (!std::exchange(hidden, true)) {
        std::exchange(fade, {}).Kill();
        // The killed fade may have left the alpha partway.
        image->color.a = shownAlpha;
        image->setEnabled(false);
    }
    Ask(texture);
}

}  // namespace Engine
